#pragma once
// The vector loops of ReducedSines, each in a file of its own that is
// compiled for its vector unit alone (see CMakeLists.txt); ReducedSines calls
// one only once the processor has said it has that unit. Each does all
// `count` entries, a last vector that is not whole with its missing lanes
// masked off, and returns count.

namespace engine {

unsigned ReducedSinesAvx512(const double* phases, double scale, double* sines, double* cosines, unsigned count);
unsigned ReducedSinesAvx(const double* phases, double scale, double* sines, double* cosines, unsigned count);

} // namespace engine
