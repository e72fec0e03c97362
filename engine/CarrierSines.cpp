#include "engine/CarrierSines.h"

#include "engine/EngineConstants.h"
#include "engine/PhaseReduction.h"

#include <cmath>

namespace engine {

void CarrierSines::Fill(double frequency, double carrierPeriod, unsigned count)
{
    m_phases.resize(count);
    m_sines.resize(count);
    // Phases first, then the sines in a loop of their own: kept apart, the
    // two loops run faster than one that alternates them.
    double t = 0.0;
    for (unsigned j = 0; j < count; ++j) {
        m_phases[j] = ReducePhase(t * frequency * carrierPeriod);
        t = t + SAMPLE_STEP;
    }
    for (unsigned j = 0; j < count; ++j)
        m_sines[j] = std::sin(m_phases[j]);
}

} // namespace engine
