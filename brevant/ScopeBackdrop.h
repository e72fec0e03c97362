#pragma once

#include "brevant/ScopeMapping.h"
#include "brevant/ScopeRange.h"
#include "brevant/ScopeSettings.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;
class ScopePainter;

// The backdrop of one on-screen pane (everything but the trace), kept as an
// image so that a repaint costs one blit plus the trace.
//
// Rule: the image and its mapping stay valid while the key is unchanged.
// The key is everything the backdrop shows or is laid out from: the size in
// device pixels, the device's pixel ratio and dots per inch, the font, every
// setting, the fitted x and y windows and, for stems, the x of every point
// (their index labels follow them). Any difference rebuilds both, so the
// key comparison is the cache's one invalidation path. New points that
// leave the windows as they were reuse the image.
class ScopeBackdrop {
public:
    // Draws the pane into `painter` over (0, 0, size): the cached backdrop,
    // rebuilt first when its key changed, then the trace.
    void Paint(QPainter& painter, const ScopePainter& scope, const QSize& size);

private:
    struct Key {
        QSize pixels;
        double pixelRatio = 1.0;
        int dpiX = 0, dpiY = 0;
        QFont font;
        ScopeSettings settings;
        ValueRange x, y;
        std::vector<double> stemXs;

        bool operator==(const Key& other) const;
    };

    static Key KeyFor(const ScopePainter& scope, const QSize& size, const QPaintDevice* device);
    void Rebuild(const ScopePainter& scope, const QSize& size, Key key);

    std::optional<Key> m_key;
    QImage m_image;
    std::optional<ScopeMapping> m_mapping;
};
