#pragma once

#include "brevant/ScopeScale.h"

#include <QString>

#include <vector>

// Where a pane marks the bits of a run: a thin line at each bit boundary
// and, on the pulse train, each bit's value written in its period. Pure
// arithmetic on the pane's mapping, for any visible range of x.

// The bits of a run, in the pane's x units. Bit k runs from starts[k] to
// starts[k + 1]; the last start may close the last bit (the sample that
// opens the period after it) or open a bit the signal was cut in, which then
// runs to `end`, the x of the last sample shown. values[k] is written in bit
// k when `values` is not empty; a start without a value gets no label.
struct BitMarks {
    std::vector<double> starts;
    QString values;
    double end = 0.0;

    bool operator==(const BitMarks& other) const = default;
};

// Pixel columns and label centres of the marks for one mapping.
struct BitMarkLayout {
    struct Label {
        double centre;  // pixel column of the middle of the bit's shown part
        QChar value;
    };
    std::vector<double> lines;  // pixel columns of the boundaries shown
    std::vector<Label> labels;
};

// The least width of a bit, in screen pixels, for its value to be written:
// below it the digits would crowd each other and are left out.
inline constexpr double kMinLabelledBitPixels = 16.0;
// Below this many pixels per bit the lines would fill the pane: none.
inline constexpr double kMinMarkedBitPixels = 3.0;

// Lines at the starts inside the visible x range. Labels when the narrowest
// bit of the run spans at least kMinLabelledBitPixels * unit (unit: device
// pixels per screen pixel), each for a bit whose part inside the visible
// range is that wide too, centred on that part.
BitMarkLayout LayOutBitMarks(const BitMarks& marks, const ScopeMapping& map, double unit = 1.0);
