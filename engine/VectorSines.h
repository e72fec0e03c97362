#pragma once
// The sines of a signal, all in one call: each phase goes through the phase
// reduction (PhaseReduction.h) and then SLEEF's vector sine and cosine, which
// are within 1 ulp of the exact values, on the widest vector unit the
// processor has. The reduced phases are bit for bit those of ReducePhase;
// only the last digit of a sine may differ from another maths library's.

namespace engine {

// sines[i] = sin(ReducePhase(phases[i])) * scale and, unless cosines is
// null, cosines[i] = cos(ReducePhase(phases[i])) * scale, for i < count: the
// scale is the amplitude a signal multiplies its sines by, 1.0 for none.
// sines may be the phases array itself (the phases are then overwritten);
// cosines must be another array.
void ReducedSines(const double* phases, double scale, double* sines, double* cosines, unsigned count);

} // namespace engine
