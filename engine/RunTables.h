#pragma once
// What the signals of one run share, each taken once per run: the bit of every
// sample and the carrier's sines. The owner of a run's signals keeps one, so
// that repeated runs reuse its storage.

#include "engine/BitTimeline.h"
#include "engine/CarrierSines.h"

namespace engine {

struct RunTables {
    BitTimeline bits;
    CarrierSines carrier;
};

} // namespace engine
