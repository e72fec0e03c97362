/*
 * Measures the dialog font and scales template units by it, x over 4 and y over 8, through one
 * rounding helper.
 */
#include "platform/DialogUnits.h"

namespace {

// a * b / c rounded to nearest, as the dialog-unit conversion has always done.
int MulDivRound(int a, int b, int c)
{
    // Widened before multiplying so that the product cannot overflow int. Half is added away from
    // zero: 7 * 3 / 4 gives 23 / 4 = 5, and -7 gives -5.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits DialogBaseUnits::FromFont(const QFontMetrics& metrics)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = metrics.horizontalAdvance(alphabet);
    // Rounds the width over 52: 330 / 26 = 12, then 13 / 2 = 6.
    return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

int DialogBaseUnits::ToPixelsX(int units) const
{
    return MulDivRound(units, x, 4);
}

int DialogBaseUnits::ToPixelsY(int units) const
{
    return MulDivRound(units, y, 8);
}

QRect DialogBaseUnits::ToPixels(int left, int top, int cx, int cy) const
{
    const int l = ToPixelsX(left);
    const int t = ToPixelsY(top);
    // Sizes are differences of converted edges, so controls that meet in units also meet in
    // pixels.
    return QRect(l, t, ToPixelsX(left + cx) - l, ToPixelsY(top + cy) - t);
}

QPoint CentredIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight)
{
    return QPoint((clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2);
}
