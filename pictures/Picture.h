#pragma once
// A picture of what a window shows: a title, lines of notes under it (the
// parameter line, a date), and one or more widgets stacked from top to
// bottom, each under its caption. The widgets paint themselves into the
// picture through their own paint code (QWidget::render), at the size they
// have on screen, so a picture holds exactly the axes, traces and labels the
// window draws, as vectors on an SVG or PDF painter.
//
// Sizes are in logical pixels (1/96 inch): a picture is PictureSize() big
// at scale 1; a painter with another scale draws it larger or smaller.

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QRectF;
class QWidget;

struct PicturePart {
    QString caption;  // above the widget; empty for none
    QWidget* widget;  // not owned; must outlive the picture
};

struct Picture {
    QString title;
    QStringList notes;
    std::vector<PicturePart> parts;
};

// A picture of one widget: the title above it, the notes under the title.
// Any window's plot becomes a picture this way.
Picture PictureOf(QWidget* widget, const QString& title, const QStringList& notes = {});

QSizeF PictureSize(const Picture& picture);

// Paints the picture at the painter's origin, PictureSize() big in the
// painter's coordinates, on a white background.
void PaintPicture(QPainter& painter, const Picture& picture);

// Paints the picture scaled down or up to fit `area` (keeping its aspect),
// at the area's top left; returns the height it took, in the painter's
// coordinates.
double PaintPictureFitted(QPainter& painter, const Picture& picture, const QRectF& area);
