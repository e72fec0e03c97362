/*
 * Carries a picture from the user's choices to a file, the clipboard or the printer. ExportPicture
 * settles path, format and scale in that order, and any refusal on the way returns false before
 * WritePictureFile is called. CopyPicture and PrintPicture skip those choices and go straight to
 * an image or a print job. The last filter and PNG width live in the settings, and both are
 * clamped when read back because a stored value may be out of range.
 */
#include "pictures/PictureExport.h"

#include "pictures/PictureFile.h"
#include "platform/CFileDialog.h"
#include "platform/CPrintDialog.h"
#include "platform/CWinApp.h"
#include "platform/DialogHost.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QWidget>

#include <cmath>

namespace {

const QString kFilterKey = QStringLiteral("immagini/filtro");
const QString kWidthKey = QStringLiteral("immagini/larghezza");

// QSettings cannot be copied; returning the temporary directly builds it in the caller's place.
QSettings Settings()
{
    return QSettings(QStringLiteral("Quendra"), QStringLiteral("Quendra"));
}

// Asks only about an existing file. A folder passes without a question because WritePictureFile
// refuses it with its own message.
bool MayReplace(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return true;
    const QString question = Resources::LoadString(IDS_OVERWRITE_APPENDED).arg(QDir::toNativeSeparators(path));
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The scale of a PNG of the chosen width, asked for; nothing when cancelled.
std::optional<double> AskedScale(const Picture& picture, QWidget* parent)
{
    const double logicalWidth = PictureSize(picture).width();
    int width = Settings().value(kWidthKey, int(2.0 * logicalWidth)).toInt();
    // The default of twice the logical width can itself be out of range: a picture 5000 wide would
    // propose 10000 and offers 8000.
    width = std::clamp(width, kPictureMinWidth, kPictureMaxWidth);
    const QString label =
        Resources::LoadString(IDS_PICTURE_WIDTH_LABEL).arg(kPictureMinWidth).arg(kPictureMaxWidth);
    if (DialogHost::Current().AskInteger(parent, Resources::LoadString(IDS_PICTURE_WIDTH_CAPTION), label, width,
                                         kPictureMinWidth, kPictureMaxWidth) != IDOK)
        return std::nullopt;
    Settings().setValue(kWidthKey, width);
    // For a picture 800 wide, a chosen 1600 gives a scale of 2.0.
    return width / logicalWidth;
}

}  // namespace

bool ExportPicture(const Picture& picture, const QString& baseName, QWidget* parent)
{
    CFileDialog dialog(baseName, Resources::LoadString(IDS_PICTURE_FILTER), parent);
    const int lastFilter = Settings().value(kFilterKey, 0).toInt();
    dialog.SetSelectedFilter(std::clamp(lastFilter, 0, int(PictureFilter::Pdf)));
    if (dialog.DoModal() != IDOK || dialog.GetPathName().isEmpty())
        return false;
    const auto filter = PictureFilter(std::clamp(dialog.SelectedFilter(), 0, int(PictureFilter::Pdf)));
    // Stored as soon as the dialog is accepted, so the choice is remembered even if a later step
    // is cancelled or fails.
    Settings().setValue(kFilterKey, int(filter));

    QString path = dialog.GetPathName();
    PictureRequest request;
    if (const std::optional<PictureFormat> typed = FormatOfName(path)) {
        request.format = *typed;
    } else {
        request.format = FormatOfFilter(filter);
        // The longer name is not the one the dialog returned, so a file already there has to be
        // asked about here.
        path += ExtensionOf(request.format);
        if (!MayReplace(path))
            return false;
    }
    // The filter still sets the scale when .png was typed; with the SVG or PDF filter selected,
    // such a file keeps the default scale of 1.0.
    if (request.format == PictureFormat::Png) {
        if (filter == PictureFilter::Png2x) {
            request.scale = 2.0;
        } else if (filter == PictureFilter::PngWidth) {
            const std::optional<double> scale = AskedScale(picture, parent);
            if (!scale)
                return false;
            request.scale = *scale;
        }
    }
    const QString failure = WritePictureFile(picture, path, request);
    if (!failure.isEmpty()) {
        AfxMessageBox(failure, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

bool CopyPicture(const Picture& picture)
{
    const QImage image = PictureImage(picture, 2.0);
    if (image.isNull()) {
        // The same factor as the attempted image, so the message names the pixel size that could
        // not be made.
        const QSizeF size = PictureSize(picture) * 2.0;
        AfxMessageBox(Resources::LoadString(IDS_PICTURE_TOO_LARGE)
                          .arg(std::lround(size.width()))
                          .arg(std::lround(size.height())),
                      MB_OK | MB_ICONSTOP);
        return false;
    }
    QApplication::clipboard()->setImage(image);
    return true;
}

QString PrintedOnNote()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The date pattern is translated too; its text in single quotes comes out literally.
    return Resources::LoadString(IDS_PICTURE_PRINTED_ON)
        .arg(now.toString(QCoreApplication::translate("PictureExport", "dd/MM/yyyy 'alle' HH:mm")));
}

PrintResult PrintPicture(const Picture& picture, const QString& documentName, QWidget* parent)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return {PrintOutcome::NoPrinter, 0, QString()};
    QPrinter& printer = app->Printer();
    printer.setDocName(documentName);
    CPrintDialog dialog(false, parent ? parent->window() : nullptr);
    if (dialog.DoModal(printer) != IDOK)
        return {PrintOutcome::Cancelled, 0, QString()};
    // Read after the dialog, where the user may have changed paper, orientation or resolution. The
    // callback below holds references to page and picture, so it must not be kept beyond this
    // call.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    return RunPrintJob(printer, 1, [&](QPainter& painter, int) { PaintPictureFitted(painter, picture, page); },
                       parent);
}
