#pragma once
// The one body of the bare loops, a template over the vector type and the
// unit's sine and sine-and-cosine: SLEEF's vector functions over phases
// already reduced, nothing else. Whole vectors go straight from and into the
// arrays and a last vector that is not whole through a small padded copy, as
// in the engine's loops, so both take the same number of vector calls. Only
// the files built for a unit include it, and it has internal linkage, so each
// gets its own copy built for its unit.

#include <cstring>

namespace {

template <typename Vector, auto Sine, auto SineCosine>
void BareLanes(const double* from, double* sineTo, double* cosineTo)
{
    Vector phi;
    std::memcpy(&phi, from, sizeof phi);
    if (cosineTo) {
        const auto both = SineCosine(phi);
        std::memcpy(sineTo, &both.x, sizeof phi);
        std::memcpy(cosineTo, &both.y, sizeof phi);
    } else {
        const Vector sine = Sine(phi);
        std::memcpy(sineTo, &sine, sizeof phi);
    }
}

// Returns count.
template <typename Vector, auto Sine, auto SineCosine>
unsigned BareSinesOver(const double* phases, double* sines, double* cosines, unsigned count)
{
    constexpr unsigned lanes = sizeof(Vector) / sizeof(double);
    unsigned i = 0;
    for (; i + lanes <= count; i += lanes)
        BareLanes<Vector, Sine, SineCosine>(phases + i, sines + i, cosines ? cosines + i : nullptr);
    if (const unsigned rest = count - i) {
        double in[lanes] = {};
        double outSines[lanes];
        double outCosines[lanes];
        std::memcpy(in, phases + i, rest * sizeof(double));
        BareLanes<Vector, Sine, SineCosine>(in, outSines, cosines ? outCosines : nullptr);
        std::memcpy(sines + i, outSines, rest * sizeof(double));
        if (cosines)
            std::memcpy(cosines + i, outCosines, rest * sizeof(double));
    }
    return count;
}

} // namespace
