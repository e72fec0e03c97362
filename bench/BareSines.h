#pragma once
// The floor of the engine's sines: SLEEF's 1-ulp vector sine (or sine and
// cosine) of phases already reduced, on the same vector unit the engine picks,
// with nothing else in the loop.

void BareVectorSines(const double* phases, double* sines, double* cosines, unsigned count);
