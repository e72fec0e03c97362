#pragma once
// Writing a picture to a file: PNG (at a scale of the picture's logical
// size), SVG or PDF (vectors, one page the picture's size). The file is
// written through QSaveFile: it takes its name only once it is complete, so
// a failed write leaves no file behind and an earlier file of that name as
// it was.

#include "pictures/Picture.h"

#include <QImage>
#include <QString>

#include <optional>

enum class PictureFormat { Png, Svg, Pdf };

// What the save dialog's filter (IDS_PICTURE_FILTER, in its order) asks for.
enum class PictureFilter { Png1x, Png2x, PngWidth, Svg, Pdf };

struct PictureRequest {
    PictureFormat format = PictureFormat::Png;
    double scale = 1.0;  // PNG only: device pixels per logical pixel
};

// The format a file name's extension names (case-insensitive), if it is one
// of the three.
std::optional<PictureFormat> FormatOfName(const QString& path);
// The extension of a format, with its dot.
QString ExtensionOf(PictureFormat format);
PictureFormat FormatOfFilter(PictureFilter filter);

// The image of the picture at `scale` (1: its logical size; the image is
// round(size * scale) pixels); a null image when it cannot be allocated.
QImage PictureImage(const Picture& picture, double scale);

// Writes the picture into `path`; returns the message that tells the user
// why it could not (empty when it was written).
QString WritePictureFile(const Picture& picture, const QString& path, const PictureRequest& request);
