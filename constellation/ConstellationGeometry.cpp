#include "constellation/ConstellationGeometry.h"

#include "engine/BitClock.h"
#include "engine/PhaseKeying.h"
#include "engine/PulseTrain.h"
#include "engine/Qam.h"
#include "engine/TimeAxis.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace constellation {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// Two points closer than this fraction of the constellation's reach are
// one point on the screen: a phase shift of 360 degrees, or a DPSK phase
// that came back round a turn. The shift typed in degrees reaches the
// record a few parts in 1e9 away from its exact value, and a DPSK phase
// adds it up once per bit (some hundred bits fit in a signal).
constexpr double kSamePoint = 1e-5;

// Adds the point unless one already lies there; its index either way. A
// point that lands on another with a different label takes both labels.
std::size_t AddPoint(std::vector<ConstellationPoint>& points, const ConstellationPoint& point, double reach)
{
    for (std::size_t k = 0; k < points.size(); ++k) {
        ConstellationPoint& known = points[k];
        if (std::hypot(known.inPhase - point.inPhase, known.quadrature - point.quadrature) <= kSamePoint * reach) {
            if (!known.label.split(QStringLiteral(" / ")).contains(point.label))
                known.label += QStringLiteral(" / ") + point.label;
            return k;
        }
    }
    points.push_back(point);
    return points.size() - 1;
}

ConstellationPoint Phasor(double amplitude, double phase, const QString& label)
{
    return {amplitude * std::cos(phase), amplitude * std::sin(phase), label};
}

Constellation Psk(const ModParams& params, qsizetype bits)
{
    const double a = params.carrierAmplitude;
    Constellation c;
    const std::size_t zero = AddPoint(c.points, Phasor(a, 0.0, QStringLiteral("0")), a);
    const std::size_t one = AddPoint(c.points, Phasor(a, params.phaseShift, QStringLiteral("1")), a);
    for (qsizetype j = 0; j < bits; ++j)
        c.sent.push_back(params.sequence[j] == u'1' ? one : zero);
    return c;
}

// The offset during bit j is the shift times the ones among bits 1..j, as
// the engine keys it; only the states the bits reached are points.
Constellation Dpsk(const ModParams& params, qsizetype bits)
{
    const double a = params.carrierAmplitude;
    Constellation c;
    double offset = 0.0;
    for (qsizetype j = 0; j < bits; ++j) {
        if (j > 0 && params.sequence[j] == u'1')
            offset = params.phaseShift + offset;
        c.sent.push_back(AddPoint(c.points, Phasor(a, offset, PhaseLabel(offset)), a));
    }
    return c;
}

// Every symbol of the mapping, in the order of its bits read as a binary
// number, through the engine's own mapping function.
Constellation Qam(const ModParams& params, qsizetype bits)
{
    const bool sixteen = params.scheme == SCHEME_QAM16;
    const int width = sixteen ? 4 : 2;
    const auto map = sixteen ? engine::MapQam16 : engine::MapQam4;
    Constellation c;
    for (int code = 0; code < (1 << width); ++code) {
        const QString label = QString::number(code, 2).rightJustified(width, u'0');
        const engine::QamSymbols symbol = map(label);
        c.points.push_back({symbol.inPhase[0], symbol.quadrature[0], label});
    }
    // Symbol k is sent during bit period k: the symbols that fit in the
    // transmitted bits, each found by its bits.
    const qsizetype symbols = std::min(params.sequence.size() / width, bits);
    for (qsizetype k = 0; k < symbols; ++k)
        c.sent.push_back(params.sequence.sliced(k * width, width).toUInt(nullptr, 2));
    return c;
}

} // namespace

double Constellation::Reach() const
{
    double reach = 0.0;
    for (const ConstellationPoint& p : points)
        reach = std::max({reach, std::abs(p.inPhase), std::abs(p.quadrature)});
    return reach;
}

bool HasConstellation(ModScheme scheme)
{
    return scheme == SCHEME_PSK || scheme == SCHEME_DPSK || scheme == SCHEME_QAM4 || scheme == SCHEME_QAM16;
}

qsizetype BitsTransmitted(const ModParams& params)
{
    const qsizetype length = params.sequence.size();
    if (length == 0 || !(params.carrierFrequency > 0.0))
        return 0;
    const double period = 1.0 / params.carrierFrequency;
    const unsigned count = engine::CountSamples(params.sequence, params.simTime, period);
    if (count == 0)
        return 0;
    std::vector<double> t(count);
    engine::FillTimeAxis(t.data(), count);
    engine::BitClock clock(length, params.simTime, period, t.data(), count);
    qsizetype bits = 1;
    while (bits < length && clock.NextBitStart() < count)
        ++bits;
    return bits;
}

Constellation ConstellationOf(const ModParams& params)
{
    if (!HasConstellation(params.scheme))
        return {};
    const qsizetype bits = BitsTransmitted(params);
    switch (params.scheme) {
    case SCHEME_PSK:
        return Psk(params, bits);
    case SCHEME_DPSK:
        return Dpsk(params, bits);
    default:
        return Qam(params, bits);
    }
}

QString PhaseLabel(double radians)
{
    double degrees = std::fmod(radians, kTurn) * (360.0 / kTurn);
    if (degrees < 0.0)
        degrees += 360.0;
    degrees = std::round(degrees * 100.0) / 100.0;
    if (degrees >= 360.0)
        degrees = 0.0;
    return QLocale::c().toString(degrees, 'g', 15) + QChar(0x00B0);
}

} // namespace constellation
