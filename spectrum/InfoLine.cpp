#include "spectrum/InfoLine.h"

#include "brevant/CSignal.h"
#include "engine/EngineConstants.h"

#include <QCoreApplication>

#include <cmath>

double FirstHarmonicHz(unsigned points, double carrierFrequency)
{
    if (points < 2)
        return 0.0;
    // The engine's time axis is in radians of carrier phase: one sample is
    // SAMPLE_STEP of them, and PHASE_PERIOD of them last one carrier period.
    const double secondsPerSample = engine::SAMPLE_STEP / engine::PHASE_PERIOD / carrierFrequency;
    const double window = static_cast<double>(points - 1) * secondsPerSample;
    return 1.0 / window;
}

QString InfoNumber(double value)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || value == 0.0 || (magnitude >= 1e-3 && magnitude < 1e7))
        return CSignal::Convert(value, 5);
    return QString::number(value, 'g', 6);
}

QString SpectrumInfoLine(double simTime, double firstHarmonicHz)
{
    return QCoreApplication::translate("InfoLine", "Tempo di Simulazione: %1[s]   -   Frequenza prima Armonica %2[Hz]")
        .arg(InfoNumber(simTime), InfoNumber(firstHarmonicHz));
}
