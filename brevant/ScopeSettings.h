#pragma once

// The codes a scope pane understands (their meaning is written out in
// CEditScope.h) and the settings they live in. Plain data, shared by the
// widget, the painter and the tests.
namespace ScopeCode {
inline constexpr int XLabelled = 1;     // x labels at the grid steps
inline constexpr int XMinorTicks = 3;   // as XLabelled, plus minor ticks
inline constexpr int YFromZero = 4;     // span rising from just below the data and zero
inline constexpr int YAuto = 5;         // bipolar data centred on zero, else anchored at zero
inline constexpr int PlayLine = 0;      // polyline
inline constexpr int PlayStems = 2;     // stems with dots (harmonics)
inline constexpr int PlaySteps = 3;     // sample-and-hold steps (pulse train)
inline constexpr int AxisHidden = 0;    // graticule only
inline constexpr int AxisShown = 1;     // frame, ticks and labels
} // namespace ScopeCode

struct ScopeSettings {
    double xFullScale = 2.0;  // span shown from x = 0, in x units
    double yFullScale = 2.0;  // vertical span shown, in y units
    double xGrid = 5.0;       // at least this many graticule divisions; 0 = none
    double yGrid = 5.0;
    int xType = ScopeCode::XLabelled;
    int yType = ScopeCode::YAuto;
    int playMode = ScopeCode::PlayLine;
    int axisMode = ScopeCode::AxisShown;
};
