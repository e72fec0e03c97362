#include "brevant/BitMarkers.h"

#include <algorithm>
#include <limits>

namespace {

// The x where bit k ends: the next start, or the end of the signal for the
// last one.
double BitEnd(const BitMarks& marks, std::size_t k)
{
    return k + 1 < marks.starts.size() ? marks.starts[k + 1] : marks.end;
}

// The narrowest bit, in x units; a bit cut short by the end of the signal
// counts only when it is the only one.
double NarrowestBit(const BitMarks& marks)
{
    double narrowest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k + 1 < marks.starts.size(); ++k)
        narrowest = std::min(narrowest, marks.starts[k + 1] - marks.starts[k]);
    if (marks.starts.size() == 1)
        narrowest = marks.end - marks.starts[0];
    return narrowest;
}

} // namespace

BitMarkLayout LayOutBitMarks(const BitMarks& marks, const ScopeMapping& map, double unit)
{
    BitMarkLayout layout;
    const double narrowest = NarrowestBit(marks) * map.XScale();
    if (marks.starts.empty() || !(narrowest >= kMinMarkedBitPixels * unit))
        return layout;
    const ValueRange& shown = map.X();
    for (const double start : marks.starts) {
        if (shown.Contains(start))
            layout.lines.push_back(map.XToPixel(start));
    }
    // A hair of slack: 16 pixels reached through a division are 16 pixels.
    const double least = kMinLabelledBitPixels * unit * (1.0 - 1e-9);
    if (narrowest < least)
        return layout;
    const std::size_t labelled = std::min(marks.starts.size(), static_cast<std::size_t>(marks.values.size()));
    for (std::size_t k = 0; k < labelled; ++k) {
        const double from = std::max(marks.starts[k], shown.lo);
        const double to = std::min(BitEnd(marks, k), shown.hi);
        if ((to - from) * map.XScale() >= least)
            layout.labels.push_back({ map.XToPixel((from + to) / 2.0), marks.values[static_cast<qsizetype>(k)] });
    }
    return layout;
}
