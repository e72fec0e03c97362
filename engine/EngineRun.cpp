/*
 * Builds a run in dependency order: the bit timeline fixes the sample count, the pulse levels and
 * carrier table are filled from it, and the modulated signal is formed last because the keyings
 * read those results. The tables stay in the run, so the scheme's kernel borrows them instead of
 * repeating the work.
 */
#include "engine/EngineRun.h"

#include "engine/AmplitudeKeying.h"
#include "engine/Carrier.h"
#include "engine/FrequencyKeying.h"
#include "engine/PhaseKeying.h"
#include "engine/PulseTrain.h"
#include "engine/Qam.h"

#include <algorithm>

namespace engine {

namespace {

void Resize(SampledSignal& signal, unsigned count)
{
    signal.x.resize(count);
    signal.y.resize(count);
}

// Samples of run.modulated for the scheme, and the vertical scale of its pane.
void Modulate(const ModParams& params, double carrierPeriod, EngineRun& run)
{
    // The count comes from the vector's size, so run.modulated must be resized before this call.
    const unsigned count = unsigned(run.modulated.x.size());
    const double* levels = run.modulating.y.data();
    double* x = run.modulated.x.data();
    double* y = run.modulated.y.data();
    // Default for every scheme, 11 for an amplitude of 5; only QAM replaces it, with a scale from
    // its measured peak.
    run.modulatedYScale = params.carrierAmplitude * 2.2;
    switch (params.scheme) {
    case SCHEME_ASK:
    case SCHEME_OOK:
        KeyAmplitude(params, carrierPeriod, run.tables.carrier, levels, x, y, count);
        break;
    case SCHEME_FSK:
    case SCHEME_CPFSK:
        KeyFrequency(params, carrierPeriod, levels, x, y, count);
        break;
    case SCHEME_PSK:
        BuildPsk(params, carrierPeriod, run.tables.carrier, levels, x, y, count);
        break;
    case SCHEME_DPSK:
        BuildDpsk(params, carrierPeriod, run.tables.bits, run.tables.carrier, x, y, count);
        break;
    case SCHEME_QAM4:
    case SCHEME_QAM16: {
        // An empty run skips the symbol mapping and keeps the default scale.
        if (count == 0)
            break;
        const QamSymbols symbols = params.scheme == SCHEME_QAM4 ? MapQam4(params.sequence)
                                                                : MapQam16(params.sequence);
        const double peak = SynthesizeQam(symbols, params, carrierPeriod, run.tables.bits, x, y, count);
        run.modulatedYScale = QamVerticalScale(peak, params.carrierAmplitude);
        break;
    }
    default:
        // The time axis is still copied, so an unknown code gives a flat line over the full width.
        std::copy(run.modulating.x.begin(), run.modulating.x.end(), run.modulated.x.begin());
        std::fill(run.modulated.y.begin(), run.modulated.y.end(), 0.0);
        break;
    }
}

} // namespace

void RunEngine(const ModParams& params, EngineRun& run)
{
    const double carrierPeriod = 1.0 / params.carrierFrequency;
    run.tables.bits.Run(params.sequence.size(), params.simTime, carrierPeriod);
    const unsigned count = run.tables.bits.Count();

    Resize(run.modulating, count);
    FillPulseLevels(params.sequence, run.tables.bits, run.modulating.x.data(), run.modulating.y.data(), count);

    Resize(run.carrier, count);
    // Must precede FillCarrier and Modulate, which both read this table.
    run.tables.carrier.Fill(params.carrierFrequency, carrierPeriod, count);
    FillCarrier(params, run.tables.carrier, run.carrier.x.data(), run.carrier.y.data(), count);

    Resize(run.modulated, count);
    Modulate(params, carrierPeriod, run);
}

} // namespace engine
