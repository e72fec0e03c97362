#pragma once
// Dialog units: templates are laid out in units of the dialog font, so that
// a window keeps its proportions whatever font and screen density it meets.
// One horizontal unit is a quarter of the font's average character width
// (the width of "A".."Z" "a".."z" over 52, rounded), one vertical unit an
// eighth of its line height.

#include <QFontMetrics>
#include <QRect>

struct DialogBaseUnits {
    int x = 0;  // average character width, pixels
    int y = 0;  // line height, pixels

    static DialogBaseUnits FromFont(const QFontMetrics& metrics);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;
};

// Where a minimised window draws its icon: centred, the odd pixel going to the
// left and top margin. Both coordinates halve with truncation toward zero.
QPoint CentredIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight);
