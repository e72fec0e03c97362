// The spectrum window's picture of its plot, and its print of the plot above
// the table.
#include "spectrum/SpectrumDlg.h"

#include "pictures/ParameterLine.h"
#include "pictures/Picture.h"
#include "pictures/PictureExport.h"
#include "platform/CGridCtrl.h"

#include <QPainter>

namespace {

// The plot takes at most this part of the first page's height, so that the
// first rows of the table are on the same page.
constexpr double kPlotShareOfPage = 0.45;

}  // namespace

Picture CSpectrumDlg::PlotPicture()
{
    return PictureOf(&m_scope, ShownTitle(), {DescribeRecord(*m_pParams).Joined(), InfoLine()});
}

void CSpectrumDlg::OnExportPicture()
{
    ExportPicture(PlotPicture(), tr("spettro"), this);
}

void CSpectrumDlg::OnCopyPicture()
{
    CopyPicture(PlotPicture());
}

void CSpectrumDlg::OnPrintWithPlot()
{
    Picture picture = PlotPicture();
    picture.notes << PrintedOnNote();
    CGridCtrl::PrintHeader header;
    // The plot as wide as the page, no taller than its share; a gap of a
    // fortieth of the page below it.
    const auto fitted = [picture](const QRectF& page) {
        const QSizeF size = PictureSize(picture);
        const double scale = std::min(page.width() / size.width(), kPlotShareOfPage * page.height() / size.height());
        return QRectF(page.topLeft(), size * scale);
    };
    header.height = [fitted](const QRectF& page) { return fitted(page).height() + page.height() / 40.0; };
    header.paint = [fitted, picture](QPainter& painter, const QRectF& page) {
        PaintPictureFitted(painter, picture, fitted(page));
    };
    m_grid.SetPrintOption(CGridCtrl::PrintTopHeading, 1);
    m_grid.PrintGrid(ShownTitle(), true, header);
}
