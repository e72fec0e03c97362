#pragma once

#include "brevant/ScopeRange.h"

#include <QString>

#include <vector>

// Tick and graticule arithmetic on the 1-2-5 sequence, free of painting.

// The largest step of the form {1, 2, 5} x 10^e that cuts `span` into at
// least `divisions` parts. span > 0 and divisions > 0, both finite; other
// input gives 0.
double NiceStepAtMost(double span, double divisions);

// The step for `pixels` of screen along `range`: at least `divisions` parts
// when divisions > 0, else about one part per `pixelsPerStep`; never finer
// than one part per 4 pixels, so a huge division count cannot flood a pane.
double ChooseStep(const ValueRange& range, double divisions, double pixels, double pixelsPerStep);

// The whole multiples of `step` inside `range`, from the low end up; empty
// for a step that is not positive or would give more than 2000 ticks.
std::vector<double> TickValues(const ValueRange& range, double step);

// Label of a tick: fixed-point with as many decimals as the step needs
// (step 0.2 -> "0.4", step 20 -> "40"), locale-independent, never "-0".
QString TickLabel(double value, double step);
