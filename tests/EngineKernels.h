#pragma once
// The engine's functions called in the order of the main window's run, into
// vectors instead of the window's signals and with no panes: for the tests,
// fuzz targets and benchmarks that link the engine alone. Each signal reuses
// the storage the run already has, as the window's signals do.

#include "engine/AmplitudeKeying.h"
#include "engine/Carrier.h"
#include "engine/FrequencyKeying.h"
#include "engine/PhaseKeying.h"
#include "engine/PulseTrain.h"
#include "engine/Qam.h"
#include "params/ModParams.h"

#include <vector>

struct SampledSignal {
    std::vector<double> x;  // time axis, radians of carrier phase
    std::vector<double> y;
};

struct KernelRun {
    SampledSignal modulating;  // pulse train, levels 0.0 and 1.0
    SampledSignal carrier;
    SampledSignal modulated;
    double modulatedYScale = 0.0;  // the bottom pane's vertical full scale
};

// params: a record the parameter dialog accepts, scheme one of the eight codes.
inline void RunKernels(const ModParams& params, KernelRun& run)
{
    const double period = 1.0 / params.carrierFrequency;
    const unsigned n = engine::CountSamples(params.sequence, params.simTime, period);
    for (SampledSignal* signal : {&run.modulating, &run.carrier, &run.modulated}) {
        signal->x.resize(n);
        signal->y.resize(n);
    }
    engine::FillPulseLevels(params.sequence, params.simTime, period, run.modulating.x.data(),
                            run.modulating.y.data(), n);
    engine::FillCarrier(params, period, run.carrier.x.data(), run.carrier.y.data(), n);
    const double* levels = run.modulating.y.data();
    double* x = run.modulated.x.data();
    double* y = run.modulated.y.data();
    run.modulatedYScale = params.carrierAmplitude * 2.2;
    switch (params.scheme) {
    case SCHEME_ASK:
    case SCHEME_OOK:
        engine::KeyAmplitude(params, period, levels, x, y, n);
        break;
    case SCHEME_FSK:
    case SCHEME_CPFSK:
        engine::KeyFrequency(params, period, levels, x, y, n);
        break;
    case SCHEME_PSK:
        engine::BuildPsk(params, period, levels, x, y, n);
        break;
    case SCHEME_DPSK:
        engine::BuildDpsk(params, period, x, y, n);
        break;
    default: {
        if (n == 0)
            break;
        const engine::QamSymbols symbols = params.scheme == SCHEME_QAM4 ? engine::MapQam4(params.sequence)
                                                                        : engine::MapQam16(params.sequence);
        const double peak = engine::SynthesizeQam(symbols, params, period, x, y, n);
        run.modulatedYScale = engine::QamVerticalScale(peak, params.carrierAmplitude);
        break;
    }
    }
}
