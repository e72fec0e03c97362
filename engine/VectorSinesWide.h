#pragma once
// The vector loops of ReducedSines, each in a file of its own that is
// compiled for its vector unit alone (see CMakeLists.txt); ReducedSines calls
// one only once the processor has said it has that unit. Each takes whole
// vectors from the start and returns how many entries it did, leaving the
// rest to the scalar tail.

namespace engine {

unsigned ReducedSinesAvx512(const double* phases, double* sines, double* cosines, unsigned count);
unsigned ReducedSinesAvx(const double* phases, double* sines, double* cosines, unsigned count);

} // namespace engine
