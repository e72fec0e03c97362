/*
 * Turns a pane's settings and data extent into value windows, round tick steps and label texts.
 * The extent feeds FitXRange() and FitYRange(); ChooseStep() cuts a window into steps,
 * TickValues() lists the multiples inside it, PeakTick() and LabelStride() thin out the labels,
 * and TickFormat writes them. The free functions share no state. A step of 0 stands for "no step":
 * NiceStepAtMost() gives it for unusable input, and TickValues() answers it with an empty list.
 */
#include "brevant/ScopeScale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr double kEdgeGap = 0.02;   // least gap between data and the far edge
constexpr double kAnchorGap = 0.05; // gap between zero and the near edge, per span
constexpr double kFallbackPad = 1.1;
constexpr double kMaxTicks = 2000.0;
constexpr double kFinestPixelsPerStep = 4.0;
constexpr double kPeakTolerance = 0.01; // a sampled sine's peak is within 0.2 % of A
// Bounds both the index PeakTick() may return and the divisor search in LabelStride().
constexpr long long kMaxAnchor = 1000;
constexpr qsizetype kMaxFixedChars = 6; // digits and point of the largest label
constexpr int kMaxMantissaDigits = 3;

bool IsUsableScale(double scale)
{
    return std::isfinite(scale) && scale > 0.0;
}

// A range must be finite and non-empty before it reaches the mapping.
ValueRange Sanitised(ValueRange range)
{
    if (!std::isfinite(range.lo) || !std::isfinite(range.hi) || !std::isfinite(range.Span())
        || range.Span() <= 0.0)
        return ValueRange { -1.0, 1.0 };
    return range;
}

// std::to_chars ignores the locale, so the decimal point is a point everywhere.
QString Chars(double value, std::chars_format format, int precision)
{
    // Sign, 309 integer digits of the largest double, point, decimals.
    std::array<char, 416> buffer {};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    // A small negative value can round to zero: -0.04 with one decimal comes out as "-0.0" and
    // loses its minus here.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
        text.remove_prefix(1);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DataExtent DataExtent::Of(const std::vector<QPointF>& points)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    double minX = kInf, maxX = -kInf, minY = kInf, maxY = -kInf;
    int count = 0;
    for (const QPointF& p : points) {
        const double x = p.x(), y = p.y();
        if (std::isfinite(x) && std::isfinite(y)) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            ++count;
        }
    }
    // Without a finite point the bounds are still infinite, so the default zeros are returned
    // instead.
    if (count == 0)
        return {};
    return { minX, maxX, minY, maxY, count };
}

ValueRange FitXRange(const ScopeSettings& settings, const DataExtent& data)
{
    const bool hasData = data.finiteCount > 0;
    double scale = settings.xFullScale;
    if (!IsUsableScale(scale))
        scale = hasData && data.maxX > 0.0 ? data.maxX * kFallbackPad : 1.0;

    ValueRange range { 0.0, scale };
    if (!hasData)
        return Sanitised(range);
    range.lo = std::min(range.lo, data.minX);
    range.hi = std::max(range.hi, data.maxX);

    if (settings.playMode == ScopeCode::PlayStems) {
        double room = data.finiteCount > 1 ? (data.maxX - data.minX) / (data.finiteCount - 1) / 2.0 : 0.0;
        // Written as a negated test so that a zero spacing, from one stem or several at the same
        // x, takes the fallback too.
        if (!(room > 0.0))
            room = range.Span() * 0.05;
        range.lo = std::min(range.lo, data.minX - room);
        range.hi = std::max(range.hi, data.maxX + room);
    }
    return Sanitised(range);
}

ValueRange FitYRange(const ScopeSettings& settings, const DataExtent& data)
{
    const double lo = data.finiteCount > 0 ? std::min(0.0, data.minY) : 0.0;
    const double hi = data.finiteCount > 0 ? std::max(0.0, data.maxY) : 0.0;
    const double extent = hi - lo;

    double scale = settings.yFullScale;
    if (!IsUsableScale(scale))
        scale = extent > 0.0 ? extent * kFallbackPad : 2.0;
    if (!(extent > 0.0))
        return Sanitised(ValueRange { -scale / 2.0, scale / 2.0 });

    const bool twoSigned = lo < 0.0 && hi > 0.0;
    if (settings.yType != ScopeCode::YFromZero && twoSigned) {
        const double reach = std::max(-lo, hi);
        const double half = std::max(scale / 2.0, reach + extent * kEdgeGap);
        return Sanitised(ValueRange { -half, half });
    }
    // Anchored: a small gap below the lowest of data and zero, the rest of
    // the span above; negative-only data hangs from the top the same way.
    const double span = std::max(scale, extent / (1.0 - kAnchorGap - kEdgeGap));
    // Data from 0 to 1 with full scale 1 needs a span of 1 / 0.93, about 1.075; the gap is then
    // about 0.054 and the window about -0.054 to 1.022.
    const double gap = span * kAnchorGap;
    // hi is 0 only when no data lies above zero: data from -1 to 0 with full scale 2 has gap 0.1
    // and window -1.9 to 0.1.
    if (hi == 0.0 && settings.yType != ScopeCode::YFromZero)
        return Sanitised(ValueRange { hi + gap - span, hi + gap });
    return Sanitised(ValueRange { lo - gap, lo - gap + span });
}

double NiceStepAtMost(double span, double divisions)
{
    if (!std::isfinite(span) || !std::isfinite(divisions) || span <= 0.0 || divisions <= 0.0)
        return 0.0;
    const double raw = span / divisions;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    // Largest mantissa first, so the first that fits is the coarsest step: span 2 in 5 divisions
    // gives raw 0.4 and decade 0.1, 0.5 is too large, and 0.2 is returned.
    for (const double mantissa : { 5.0, 2.0, 1.0 }) {
        if (mantissa * decade <= raw)
            return mantissa * decade;
    }
    return decade / 2.0; // log10 rounding put raw just under the decade
}

double ChooseStep(const ValueRange& range, double divisions, double pixels, double pixelsPerStep)
{
    const double span = range.Span();
    if (!(pixels > 0.0))
        return NiceStepAtMost(span, divisions > 0.0 ? divisions : 1.0);
    const double wanted = divisions > 0.0 ? divisions : pixels / pixelsPerStep;
    // At least 1, because std::clamp needs its upper bound not below its lower one, and a pane
    // under 4 pixels would break that.
    const double finest = std::max(1.0, pixels / kFinestPixelsPerStep);
    return NiceStepAtMost(span, std::clamp(wanted, 1.0, finest));
}

std::vector<double> TickValues(const ValueRange& range, double step)
{
    std::vector<double> ticks;
    if (!(step > 0.0) || !std::isfinite(step))
        return ticks;
    const double first = std::ceil(range.lo / step);
    const double last = std::floor(range.hi / step);
    // The count is checked before the loop, so a tiny step in a wide window costs no memory.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first + 1.0 > kMaxTicks)
        return ticks;
    // Each tick is index times step rather than a running sum, so rounding errors do not add up
    // along the axis.
    for (double k = first; k <= last; k += 1.0)
        ticks.push_back(k * step);
    return ticks;
}

int LabelStride(double pixelsPerTick, double needed, long long anchor)
{
    if (!(pixelsPerTick > 0.0) || pixelsPerTick >= needed)
        return 1;
    // Only divisors of the anchor put a label on it. With 10 pixels per tick, 18 needed and anchor
    // 5, strides 2 to 4 do not divide 5, so 5 is taken; without an anchor the result would be 2.
    // An anchor of 0 skips this loop.
    for (long long stride = 2; stride <= std::min(anchor, kMaxAnchor); ++stride) {
        if (anchor % stride == 0 && static_cast<double>(stride) * pixelsPerTick >= needed)
            return static_cast<int>(stride);
    }
    // The cap keeps the result within int, and the search below finite.
    const double wanted = std::min(needed / pixelsPerTick, 1e9);
    double decade = 1.0;
    while (true) {
        for (const double mantissa : { 1.0, 2.0, 5.0 }) {
            if (mantissa * decade >= wanted)
                return static_cast<int>(mantissa * decade);
        }
        decade *= 10.0;
    }
}

long long PeakTick(double peak, double step)
{
    if (!(step > 0.0) || !std::isfinite(step) || !std::isfinite(peak))
        return 0;
    // The sign is dropped here and the caller puts it back. Peak 0.998 in steps of 0.2 rounds to
    // index 5, whose tick 1.0 is within 1 %; peak 0.95 also rounds to 5 but is 5 % off, giving 0.
    const double index = std::round(std::fabs(peak) / step);
    if (index < 1.0 || index > static_cast<double>(kMaxAnchor))
        return 0;
    const double tick = index * step;
    return std::fabs(std::fabs(peak) - tick) <= kPeakTolerance * tick ? static_cast<long long>(index) : 0;
}

TickFormat::TickFormat(const ValueRange& range, double step)
    : m_step(step)
{
    // Step 0.05 needs ceil(1.301) = 2 decimals. The 1e-9 stops rounding in log10 from adding a
    // needless decimal at exact powers of ten.
    if (step > 0.0 && std::isfinite(step) && step < 1.0)
        m_decimals = std::min(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 20);
    const double reach = std::max(std::fabs(range.lo), std::fabs(range.hi));
    // The largest tick rather than the window's end decides the form: a reach of 3.08 in steps of
    // 0.5 gives 3.
    const double largest = step > 0.0 ? std::floor(reach / step) * step : reach;
    // The negated comparison also sends NaN to the scientific form, and huge values get there
    // without being written out in full.
    m_scientific = !(largest < 1e15) || Chars(largest, std::chars_format::fixed, m_decimals).size() > kMaxFixedChars;
}

QString TickFormat::Label(double value) const
{
    // Sums of steps leave rounding noise where the tick is zero.
    if (std::fabs(value) < m_step * 1e-9)
        value = 0.0;
    if (!m_scientific)
        return Chars(value, std::chars_format::fixed, m_decimals);
    if (value == 0.0)
        return QStringLiteral("0");
    QString text;
    // Adds digits until the text reads back as the tick itself: 2.5e300 fails with none and passes
    // with one. If no try passes, the text with the most digits stands.
    for (int digits = 0; digits <= kMaxMantissaDigits; ++digits) {
        text = Chars(value, std::chars_format::scientific, digits);
        const QByteArray latin = text.toLatin1();
        double back = 0.0;
        std::from_chars(latin.data(), latin.data() + latin.size(), back);
        if (std::fabs(back - value) <= m_step * 1e-6)
            break;
    }
    return text;
}
