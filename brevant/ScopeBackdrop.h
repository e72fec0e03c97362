#pragma once

#include "brevant/ScopeScale.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

class QPainter;

// An on-screen pane without the marks of its cursors (margin, screen,
// graticule, zero line, frame, ticks, labels and trace), painted once into
// an opaque image and copied on every repaint: moving a cursor or
// uncovering the window then costs one copy and the marks. The pane keeps
// it only while it is zoomed or shows marks, the times a repaint is
// frequent; otherwise it paints directly and holds no image.
//
// Rule: the picture stays valid while its key is unchanged: the version of
// the pane's points and settings (visible range included), the mapping
// (which holds the shared left edge), the size in pixels, the device pixel
// ratio, the logical dots per inch (which size the labels and marks) and
// the label font. Picture() compares the key and paints again on any
// difference; that comparison is its one invalidation path.
class ScopeBackdrop {
public:
    struct Key {
        unsigned version = 0;
        ScopeMapping mapping;
        QSize size;
        double pixelRatio = 1.0;
        int dpiX = 96, dpiY = 96;
        QFont font;
        bool operator==(const Key& other) const = default;
    };

    // `paint` draws the picture, in the pane's coordinates, on an image of
    // key.size logical pixels at key.pixelRatio and key's dots per inch.
    const QImage& Picture(const Key& key, const std::function<void(QPainter&)>& paint);
    // Gives the picture's memory back; the next Picture() paints again.
    void Drop();

private:
    std::optional<Key> m_key;
    QImage m_image;
};
