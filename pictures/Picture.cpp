/*
 * Lays a picture out as one column and paints it: title, notes, then each part's caption and
 * widget. PictureSize measures the column, and PaintPicture walks it again with the same fonts and
 * gaps, so a change to one must be made in the other or the content no longer fits the white
 * background. PaintPictureFitted only sets up a transform and leaves the drawing to PaintPicture.
 * Nothing is kept between calls: sizes are read from the live widgets each time.
 */
#include "pictures/Picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMargin = 12.0;
constexpr double kGap = 4.0;        // between a caption and its widget, and after the notes
constexpr double kPartGap = 10.0;   // between two parts

// Fonts in pixels, so that they come out the same size on every device the
// picture goes to (the devices differ in resolution, not in logical size).
QFont TitleFont()
{
    QFont font;
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

QFont NoteFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

QFont CaptionFont()
{
    QFont font;
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

double LineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

double TextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

Picture PictureOf(QWidget* widget, const QString& title, const QStringList& notes)
{
    return {title, notes, {{QString(), widget}}};
}

// The widest line or widget sets the width, and heights add up. A 300 by 200 widget with no
// caption or notes, under a narrower title 20 high, gives 300 + 24 = 324 wide and 12 + 20 + 4 +
// 200 + 12 = 248 high.
QSizeF PictureSize(const Picture& picture)
{
    double width = TextWidth(TitleFont(), picture.title);
    double height = kMargin + LineHeight(TitleFont());
    for (const QString& note : picture.notes) {
        width = std::max(width, TextWidth(NoteFont(), note));
        height += LineHeight(NoteFont());
    }
    height += kGap;
    for (const PicturePart& part : picture.parts) {
        width = std::max(width, double(part.widget->width()));
        if (!part.caption.isEmpty()) {
            width = std::max(width, TextWidth(CaptionFont(), part.caption));
            height += LineHeight(CaptionFont()) + kGap;
        }
        height += part.widget->height() + kPartGap;
    }
    // The loop added a part gap below the last widget too; this turns it into the bottom margin.
    height += kMargin - kPartGap;
    return {std::ceil(width + 2.0 * kMargin), std::ceil(height)};
}

void PaintPicture(QPainter& painter, const Picture& picture)
{
    const QSizeF size = PictureSize(picture);
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    double y = kMargin;
    // Moves y down by the same line height that PictureSize counted.
    const auto textLine = [&](const QFont& font, const QString& text) {
        painter.setFont(font);
        const double height = LineHeight(font);
        painter.drawText(QRectF(kMargin, y, size.width() - 2.0 * kMargin, height),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        y += height;
    };
    textLine(TitleFont(), picture.title);
    for (const QString& note : picture.notes)
        textLine(NoteFont(), note);
    y += kGap;
    for (const PicturePart& part : picture.parts) {
        if (!part.caption.isEmpty()) {
            textLine(CaptionFont(), part.caption);
            y += kGap;
        }
        // render() paints at the painter's transform plus the offset; the
        // widget's paint code sees its own coordinates, as on screen.
        painter.save();
        // Undone by the inner restore, so y stays measured from the picture's top for the next
        // part.
        painter.translate(kMargin, y);
        part.widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
        y += part.widget->height() + kPartGap;
    }
    painter.restore();
}

double PaintPictureFitted(QPainter& painter, const Picture& picture, const QRectF& area)
{
    const QSizeF size = PictureSize(picture);
    // An empty size would be a divisor below.
    if (size.isEmpty() || area.isEmpty())
        return 0.0;
    // The smaller ratio keeps both sides inside: 400 by 200 into 800 by 300 gives min(2, 1.5) =
    // 1.5, and 300 is returned.
    const double scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    PaintPicture(painter, picture);
    painter.restore();
    return size.height() * scale;
}
