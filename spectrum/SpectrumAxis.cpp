/*
 * Computes what a spectrum plot shows around its lines: decibel levels, the start of the alias
 * region, frequency texts, axis ticks and the choice of lines to label. Both axes place their
 * ticks in harmonic numbers, so switching to hertz changes the labels and tick spacing but not the
 * coordinates. StrongestLineLabels takes its candidates, strongest first, from LabelCandidates and
 * keeps those whose boxes have room. The functions hold no state between calls.
 */
#include "spectrum/SpectrumAxis.h"

#include "brevant/ScopeScale.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace spectrum {

namespace {

constexpr int kSignificantDigits = 4;

bool IsPositiveFinite(double value)
{
    return std::isfinite(value) && value > 0.0;
}

struct FrequencyUnit {
    double hertz;  // hertz per unit
    const char* name;
};

// The unit in which `hz` reads between 1 and 1000 (Hz below 1 kHz).
FrequencyUnit UnitFor(double hz)
{
    const double magnitude = std::fabs(hz);
    if (magnitude >= 1e6)
        return {1e6, "MHz"};
    if (magnitude >= 1e3)
        return {1e3, "kHz"};
    return {1.0, "Hz"};
}

// `value` rounded to four significant digits, so that 999.96 Hz reads
// "1 kHz" and not "1000 Hz".
double Rounded(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    return QLocale::c().toString(value, 'g', kSignificantDigits).toDouble();
}

}  // namespace

double HarmonicHz(double k, double firstHarmonicHz)
{
    return k * firstHarmonicHz;
}

double AmplitudeDb(double amplitude, double strongest)
{
    // The negated comparison sends a NaN amplitude to the floor, along with zero and negative
    // ones.
    if (!IsPositiveFinite(strongest) || !(amplitude > 0.0))
        return kDbFloor;
    // A tenth of the strongest amplitude gives -20 dB. The ratio can still underflow to 0 or
    // overflow, hence the finite check that follows.
    const double db = 20.0 * std::log10(amplitude / strongest);
    return std::isfinite(db) ? std::max(db, kDbFloor) : kDbFloor;
}

double Strongest(std::span<const double> amplitudes)
{
    // Stays 0 for an empty span or one without positive finite values, which AmplitudeDb answers
    // with the floor.
    double strongest = 0.0;
    for (const double a : amplitudes) {
        if (std::isfinite(a))
            strongest = std::max(strongest, a);
    }
    return strongest;
}

unsigned FirstAliasHarmonic(unsigned points)
{
    if (points < 2)
        return 0;
    const unsigned intervals = points - 1;
    // Half the intervals, rounded up without the overflow that adding 1 first could cause: 1001
    // points give 500, and 1000 points give 499 + 1 = 500.
    return intervals / 2 + intervals % 2;
}

double AliasShadeStart(unsigned points)
{
    if (points < 2)
        return -1.0;
    // Half a harmonic earlier, so that the first alias line lies inside the shade: 1001 points
    // give 499.5. The -1 above stands for no shade.
    return static_cast<double>(FirstAliasHarmonic(points)) - 0.5;
}

QString FrequencyText(double hz)
{
    if (!std::isfinite(hz))
        return QStringLiteral("-");
    // The unit is chosen from the rounded value, or 999.96 would still be given in Hz.
    const double rounded = Rounded(hz);
    // Very large values stay in Hz with an exponent: 2.5e9 reads "2.5e+09 Hz".
    if (std::fabs(rounded) >= 1e9)
        return QLocale::c().toString(rounded, 'g', kSignificantDigits) + QStringLiteral(" Hz");
    const FrequencyUnit unit = UnitFor(rounded);
    return QLocale::c().toString(rounded / unit.hertz, 'g', kSignificantDigits) + u' '
           + QString::fromLatin1(unit.name);
}

FrequencyAxis HarmonicNumberAxis(double lo, double hi, double divisions)
{
    FrequencyAxis axis{{}, Resources::LoadString(IDS_SPECTRUM_AXIS_HARMONIC)};
    const ValueRange range{std::max(lo, 0.0), hi};
    // Also true for a NaN span; the axis then has its title but no ticks.
    if (!(range.Span() > 0.0))
        return axis;
    // Harmonic numbers are whole, so a step below 1 would give neighbouring ticks the same rounded
    // label.
    const double step = std::max(1.0, NiceStepAtMost(range.Span(), std::max(divisions, 1.0)));
    for (const double k : TickValues(range, step))
        axis.ticks.push_back({k, QString::number(static_cast<long long>(std::llround(k)))});
    return axis;
}

FrequencyAxis HertzAxis(double lo, double hi, double firstHarmonicHz, double divisions)
{
    if (!IsPositiveFinite(firstHarmonicHz))
        return HarmonicNumberAxis(lo, hi, divisions);
    // Ticks are chosen in hertz, to fall on round frequencies rather than on whole harmonics.
    const ValueRange hertz{HarmonicHz(std::max(lo, 0.0), firstHarmonicHz), HarmonicHz(hi, firstHarmonicHz)};
    const double step = NiceStepAtMost(hertz.Span(), std::max(divisions, 1.0));
    const std::vector<double> values = TickValues(hertz, step);
    // One unit serves the whole axis, taken from the last tick, since the title names it once.
    const FrequencyUnit unit = UnitFor(values.empty() ? hertz.hi : values.back());
    FrequencyAxis axis{{}, Resources::LoadString(IDS_SPECTRUM_AXIS_HERTZ).arg(QString::fromLatin1(unit.name))};
    const TickFormat format(ValueRange{hertz.lo / unit.hertz, hertz.hi / unit.hertz}, step / unit.hertz);
    // Positions go back to harmonic numbers: with a first harmonic of 500 Hz and kHz as unit, the
    // tick at 2000 Hz sits at 4 and is labelled from the value 2.
    for (const double f : values)
        axis.ticks.push_back({f / firstHarmonicHz, format.Label(f / unit.hertz)});
    return axis;
}

std::vector<unsigned> LabelCandidates(std::span<const double> amplitudes, unsigned firstAlias, double minAmplitude)
{
    // A firstAlias of 0 sets no limit. Otherwise the alias harmonics are left out, and the loop
    // also skips entry 0.
    const std::size_t end = firstAlias > 0 ? std::min<std::size_t>(amplitudes.size(), firstAlias) : amplitudes.size();
    std::vector<unsigned> candidates;
    for (std::size_t k = 1; k < end; ++k) {
        if (std::isfinite(amplitudes[k]) && amplitudes[k] >= minAmplitude)
            candidates.push_back(static_cast<unsigned>(k));
    }
    // Only the strongest are sorted, so that 100000 harmonics cost no
    // full sort on every repaint.
    const auto stronger = [&](unsigned a, unsigned b) {
        // Equal amplitudes go to the lower number, so the choice doesn't vary between repaints.
        return amplitudes[a] != amplitudes[b] ? amplitudes[a] > amplitudes[b] : a < b;
    };
    // Caps the search: when these are used up, fewer than maxLabels labels may result even if
    // weaker lines had room.
    const std::size_t looked = std::min(candidates.size(), kLabelCandidates);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(looked),
                      candidates.end(), stronger);
    candidates.resize(looked);
    return candidates;
}

std::vector<unsigned> StrongestLineLabels(std::span<const double> amplitudes, std::span<const QRectF> boxes,
                                          std::span<const QPointF> tops, double gap, unsigned firstAlias,
                                          double minAmplitude, unsigned maxLabels)
{
    // Cut to the shortest span, so that each candidate index is valid in all three.
    const std::size_t count = std::min({amplitudes.size(), boxes.size(), tops.size()});
    const std::vector<unsigned> candidates = LabelCandidates(amplitudes.first(count), firstAlias, minAmplitude);

    std::vector<unsigned> chosen;
    for (std::size_t i = 0; i < candidates.size() && chosen.size() < maxLabels; ++i) {
        const unsigned k = candidates[i];
        const QRectF room = boxes[k].adjusted(-gap, -gap, gap, gap);
        const bool touches = std::any_of(chosen.begin(), chosen.end(),
                                         [&](unsigned other) { return room.intersects(boxes[other]); });
        // Lines of stronger harmonics rise higher; one that passes through
        // the box would cross out the text.
        const bool crossed = std::any_of(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(i),
                                         [&](unsigned other) {
                                             // Tests every stronger candidate, labelled or not. Y
                                             // grows downwards: for a room with its bottom at 50,
                                             // a line topping out at 40 crosses it and one at 60
                                             // stays below.
                                             return tops[other].x() >= room.left() && tops[other].x() <= room.right()
                                                 && tops[other].y() < room.bottom();
                                         });
        if (!touches && !crossed)
            chosen.push_back(k);
    }
    // Returned in order of harmonic number, not of strength.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

unsigned CarrierSidebandCount(double carrierHz, double firstHarmonicHz, unsigned maxCount)
{
    if (!IsPositiveFinite(carrierHz) || !IsPositiveFinite(firstHarmonicHz))
        return 0;
    // A carrier of 1000 Hz over a first harmonic of 100 Hz gives 20.
    const double twice = std::round(2.0 * carrierHz / firstHarmonicHz);
    // Checked before the cast, as an infinite or too large double has no valid unsigned value.
    if (!std::isfinite(twice) || twice >= static_cast<double>(maxCount))
        return maxCount;
    return std::max(1u, static_cast<unsigned>(twice));
}

}  // namespace spectrum
