#pragma once
// The one body of ReducedSines's vector loops, a template over the vector
// type and the unit's own truncation, sine and sine-and-cosine. Only the
// files built for a unit include it (VectorSinesAvx.cpp, VectorSinesAvx512.cpp),
// and everything here has internal linkage: each of them gets its own copy,
// built for its unit, and no copy built for a wider unit can be picked by the
// linker for code that runs on a narrower one.
//
// The arithmetic is GCC's and Clang's vector arithmetic on the unit's vector
// type, lane by lane with the same products and the same truncation as
// ReducePhase; a scalar in an operation stands for a vector of copies of it.

#include "engine/EngineConstants.h"

#include <cstring>

namespace engine {
namespace {

template <typename Vector>
constexpr unsigned LANES = sizeof(Vector) / sizeof(double);

template <typename Vector>
Vector LoadLanes(const double* from)
{
    Vector lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <typename Vector>
void StoreLanes(double* to, Vector lanes)
{
    std::memcpy(to, &lanes, sizeof lanes);
}

template <typename Vector, auto Truncate>
Vector ReducedLanes(const double* from)
{
    const Vector theta = LoadLanes<Vector>(from);
    const Vector turns = Truncate(theta * INV_PHASE_PERIOD);
    return theta - turns * PHASE_PERIOD;
}

// The sines (and cosines, where cosineTo is not null) of one vector of
// reduced phases, scaled, stored.
template <typename Vector, auto Sine, auto SineCosine>
void StoreSines(Vector phi, double scale, double* sineTo, double* cosineTo)
{
    if (cosineTo) {
        const auto both = SineCosine(phi);
        StoreLanes(sineTo, both.x * scale);
        StoreLanes(cosineTo, both.y * scale);
    } else {
        StoreLanes(sineTo, Sine(phi) * scale);
    }
}

// The whole vectors of the arrays, straight from and into them. Each
// vector's phases are reduced before the sines of the one before are taken,
// so that the sine need not wait for its reduction (a fifth of the loop's
// time otherwise). Returns how many entries it did.
template <typename Vector, auto Truncate, auto Sine, auto SineCosine, bool withCosines>
unsigned WholeVectors(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    constexpr unsigned lanes = LANES<Vector>;
    if (count < lanes)
        return 0;
    Vector phi = ReducedLanes<Vector, Truncate>(phases);
    unsigned i = 0;
    for (; i + 2 * lanes <= count; i += lanes) {
        const Vector next = ReducedLanes<Vector, Truncate>(phases + i + lanes);
        StoreSines<Vector, Sine, SineCosine>(phi, scale, sines + i, withCosines ? cosines + i : nullptr);
        phi = next;
    }
    StoreSines<Vector, Sine, SineCosine>(phi, scale, sines + i, withCosines ? cosines + i : nullptr);
    return i + lanes;
}

// All `count` entries: the whole vectors, then a last vector that is not
// whole through a small padded copy, so that no entry is left to a scalar
// sine and no store is masked (a masked store costs several times a plain
// one on some processors). Returns count.
template <typename Vector, auto Truncate, auto Sine, auto SineCosine>
unsigned ReducedSinesOver(const double* phases, double scale, double* sines, double* cosines, unsigned count)
{
    constexpr unsigned lanes = LANES<Vector>;
    const unsigned whole = cosines ? WholeVectors<Vector, Truncate, Sine, SineCosine, true>(phases, scale, sines, cosines, count)
                                   : WholeVectors<Vector, Truncate, Sine, SineCosine, false>(phases, scale, sines, nullptr, count);
    if (const unsigned rest = count - whole) {
        double in[lanes] = {};
        double outSines[lanes];
        double outCosines[lanes];
        std::memcpy(in, phases + whole, rest * sizeof(double));
        StoreSines<Vector, Sine, SineCosine>(ReducedLanes<Vector, Truncate>(in), scale, outSines,
                                             cosines ? outCosines : nullptr);
        std::memcpy(sines + whole, outSines, rest * sizeof(double));
        if (cosines)
            std::memcpy(cosines + whole, outCosines, rest * sizeof(double));
    }
    return count;
}

} // namespace
} // namespace engine
