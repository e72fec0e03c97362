#include "pictures/PictureFile.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace {

// The logical pixel of pictures: 96 to the inch, as on an ordinary screen.
constexpr int kLogicalDpi = 96;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString CannotWrite(const QString& path, const QString& reason)
{
    return Resources::LoadString(IDS_PICTURE_CANNOT_WRITE).arg(Native(path), reason);
}

// Paints the picture as vectors onto `device`; false when painting could not start.
bool PaintVectors(QPaintDevice& device, const Picture& picture)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintPicture(painter, picture);
    return painter.end();
}

bool WriteSvg(QIODevice& out, const Picture& picture)
{
    const QSizeF size = PictureSize(picture);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setResolution(kLogicalDpi);
    svg.setTitle(picture.title);
    svg.setDescription(picture.notes.join(QLatin1Char('\n')));
    return PaintVectors(svg, picture);
}

bool WritePdf(QIODevice& out, const Picture& picture)
{
    // One page exactly the picture's size: 96 logical pixels to the inch,
    // 72 points to the inch.
    const QSizeF size = PictureSize(picture);
    QPdfWriter pdf(&out);
    pdf.setResolution(kLogicalDpi);
    pdf.setTitle(picture.title);
    pdf.setCreator(QStringLiteral("Quendra"));
    const QPageSize page(size * 72.0 / kLogicalDpi, QPageSize::Point, QString(), QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    return PaintVectors(pdf, picture);
}

// Writes on after a short write, so that the write that cannot go on says
// why (a full disk, a file-size limit) instead of leaving no reason.
bool WriteAll(QSaveFile& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

std::optional<PictureFormat> FormatOfName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

QString ExtensionOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Svg: return QStringLiteral(".svg");
    case PictureFormat::Pdf: return QStringLiteral(".pdf");
    default: return QStringLiteral(".png");
    }
}

PictureFormat FormatOfFilter(PictureFilter filter)
{
    switch (filter) {
    case PictureFilter::Svg: return PictureFormat::Svg;
    case PictureFilter::Pdf: return PictureFormat::Pdf;
    default: return PictureFormat::Png;
    }
}

QImage PictureImage(const Picture& picture, double scale)
{
    const QSizeF size = PictureSize(picture);
    const QSize pixels(std::max(1, int(std::lround(size.width() * scale))),
                       std::max(1, int(std::lround(size.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // The device pixel ratio lets the widgets paint in their own logical
    // coordinates with the detail of the larger image, as on a dense screen.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPicture(painter, picture);
    painter.end();
    image.setDevicePixelRatio(1.0);
    return image;
}

QString WritePictureFile(const Picture& picture, const QString& path, const PictureRequest& request)
{
    if (QFileInfo(path).isDir())
        return Resources::LoadString(IDS_PICTURE_CANNOT_CREATE)
            .arg(Native(path), QCoreApplication::translate("PictureFile", "il nome è quello di una cartella"));
    // The whole file is made in memory first and written in one checked
    // write: the SVG and PNG writers do not all report a failed write of
    // their device, and a file cut short must never take the name.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool encoded = false;
    switch (request.format) {
    case PictureFormat::Png: {
        const QImage image = PictureImage(picture, request.scale);
        if (image.isNull()) {
            const QSizeF size = PictureSize(picture) * request.scale;
            return Resources::LoadString(IDS_PICTURE_TOO_LARGE)
                .arg(std::lround(size.width()))
                .arg(std::lround(size.height()));
        }
        encoded = image.save(&buffer, "PNG");
        break;
    }
    case PictureFormat::Svg: encoded = WriteSvg(buffer, picture); break;
    case PictureFormat::Pdf: encoded = WritePdf(buffer, picture); break;
    }
    buffer.close();
    if (!encoded || bytes.isEmpty())
        return CannotWrite(path, QCoreApplication::translate("PictureFile", "il disegno dell'immagine non è riuscito"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Resources::LoadString(IDS_PICTURE_CANNOT_CREATE).arg(Native(path), file.errorString());
    // A write error that stayed in the file's buffer only shows in flush();
    // commit() would not see it and would give the cut-short file its name.
    if (!WriteAll(file, bytes) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return CannotWrite(path, reason);
    }
    if (!file.commit())
        return CannotWrite(path, file.errorString());
    return QString();
}
