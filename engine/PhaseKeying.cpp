#include "engine/PhaseKeying.h"

#include "engine/LevelRuns.h"
#include "engine/PulseTrain.h"
#include "engine/TimeAxis.h"
#include "engine/VectorLoops.h"
#include "engine/VectorSines.h"

namespace engine {

QString DifferentialSequence(QStringView sequence)
{
    QString differential(sequence.size(), u'0');
    for (qsizetype j = 0; j < sequence.size(); ++j) {
        if (j == 0)
            differential[j] = sequence[j];
        else if (sequence[j] == u'1')
            differential[j] = differential[j - 1] == u'1' ? u'0' : u'1';
        else
            differential[j] = differential[j - 1];
    }
    return differential;
}

QUENDRA_VECTOR_LOOPS
void BuildPsk(const ModParams& params, double carrierPeriod, const double* levels,
              double* x, double* y, unsigned count)
{
    const double frequency = params.carrierFrequency;
    const double shift = params.phaseShift;
    FillTimeAxis(x, count);
    for (unsigned i = 0; i < count; ++i)
        y[i] = x[i] * carrierPeriod * frequency + levels[i] * shift;
    ReducedSines(y, params.carrierAmplitude, y, nullptr, count);
}

QUENDRA_VECTOR_LOOPS
void BuildDpsk(const ModParams& params, double carrierPeriod, double* x, double* y, unsigned count)
{
    FillPulseLevels(DifferentialSequence(params.sequence), params.simTime, carrierPeriod, x, y, count);
    if (count == 0)
        return;
    const double frequency = params.carrierFrequency;
    const double shift = params.phaseShift;
    // The offset grows by the shift wherever the differential train changes
    // level; y holds that train's levels until the run's phases replace them.
    double offset = 0.0;
    double previous = y[0];
    for (unsigned first = 0; first < count;) {
        const unsigned end = LastOfRun(y, first, count) + 1;
        if (previous != y[first])
            offset = shift + offset;
        previous = y[first];
        for (unsigned i = first; i < end; ++i)
            y[i] = x[i] * carrierPeriod * frequency + offset;
        first = end;
    }
    ReducedSines(y, params.carrierAmplitude, y, nullptr, count);
}

} // namespace engine
