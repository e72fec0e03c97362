/*
 * Shows a read-only table of texts on screen and prints the same cells on as many pages as they
 * need. Row -1 stands for the heading in both the text methods and the painting, so one routine
 * draws heading and data rows. Printing takes the column widths and row heights of the screen,
 * multiplies them by a single scale, splits the rows into pages and then paints each page from
 * that split. The font given to SetDefFont is shared state: it sets the row height on screen, and
 * through it the rows that fit on a page.
 */
#include "platform/CGridCtrl.h"

#include "platform/CDialog.h"
#include "platform/CFont.h"
#include "platform/CPrintDialog.h"
#include "platform/CWinApp.h"
#include "platform/Ids.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Space between a cell's text and its frame, in screen pixels.
constexpr int kCellPadding = 4;

constexpr Qt::Alignment kCellAlignment = Qt::AlignRight | Qt::AlignVCenter;

// `font` in device pixels of a device `scale` times denser than the screen,
// whose resolution is `screenDpi`. Fonts sized in points are converted too,
// so that a grid shrunk to the page's width shrinks its texts alike.
QFont ScaledFont(const QFont& font, double screenDpi, double scale)
{
    // pixelSize() is -1 for a font sized in points, which is then converted: 12 points at 96 dpi
    // are 16 pixels, and a scale of 6.25 makes them 100 device pixels.
    const double screenPixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * screenDpi / 72.0;
    QFont scaled(font);
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(screenPixels * scale))));
    return scaled;
}

}  // namespace

CGridCtrl::CGridCtrl(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab leaves the table for the dialog's next control
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed rows keep a long table cheap: no row is measured.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Stretched columns share the width of the view, so the widths PrintGrid reads follow the
    // window's size at that moment.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    ApplyRowHeight();
}

bool CGridCtrl::AttachGrid(CDialog* dialog, int placeholderId)
{
    if (!dialog || !dialog->GetDlgItem(placeholderId))
        return false;
    // The grid becomes a child of the dialog's client area, and GetDlgItem(placeholderId) returns
    // it from here on.
    dialog->ReplaceControl(placeholderId, this);
    return true;
}

bool CGridCtrl::SetNumberCols(int count, bool redraw)
{
    if (count < 0)
        return false;
    setColumnCount(count);
    if (redraw)
        Invalidate();
    return true;
}

bool CGridCtrl::SetNumberRows(long count, bool redraw)
{
    // A long can be wider than the int in which Qt counts rows, so a larger count is refused
    // before the cast could cut it.
    if (count < 0 || count > std::numeric_limits<int>::max())
        return false;
    setRowCount(static_cast<int>(count));
    if (redraw)
        Invalidate();
    return true;
}

// Cells are created on their first text, so a row that was just added holds no items. A later call
// changes the text alone and keeps the cell's flags and alignment.
bool CGridCtrl::QuickSetText(int col, long row, const QString& text)
{
    if (col < 0 || col >= columnCount() || row < -1 || row >= rowCount())
        return false;
    if (row == -1) {
        // The table takes ownership of the new item and deletes the heading item it replaces.
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return true;
    }
    const int r = static_cast<int>(row);
    if (QTableWidgetItem* cell = item(r, col)) {
        cell->setText(text);
        return true;
    }
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(kCellAlignment);
    setItem(r, col, cell);
    return true;
}

QString CGridCtrl::QuickGetText(int col, long row) const
{
    // An index out of range and a cell that was never filled both give an empty string, so
    // PaintPage can ask for every cell without checking.
    if (col < 0 || col >= columnCount() || row < -1 || row >= rowCount())
        return QString();
    const QTableWidgetItem* cell =
        row == -1 ? horizontalHeaderItem(col) : item(static_cast<int>(row), col);
    return cell ? cell->text() : QString();
}

bool CGridCtrl::SetDefFont(const CFont* font)
{
    if (!font || !font->IsCreated())
        return false;
    // The pointer is kept, not a copy: the CFont must outlive its use here, because CellFont()
    // reads it again at each print.
    m_defFont = font;
    // The cells take the font; the heading row keeps the window's own.
    const QFont heading = horizontalHeader()->font();
    setFont(font->Font());
    // A table's font passes down to its child widgets, headers included. The heading's font is
    // therefore read before setFont() and set explicitly after it.
    horizontalHeader()->setFont(heading);
    ApplyRowHeight();
    Invalidate();
    return true;
}

bool CGridCtrl::SetPrintOption(int option, int value)
{
    if (option != PrintTopHeading || (value != 0 && value != 1))
        return false;
    m_headingOnEveryPage = value == 1;
    return true;
}

void CGridCtrl::Invalidate()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void CGridCtrl::ApplyRowHeight()
{
    // Depends on the cell font, so it must run again whenever that changes. A font 16 pixels high
    // gives rows of 20.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(CellFont()).height() + kCellPadding);
}

QFont CGridCtrl::CellFont() const
{
    return m_defFont ? m_defFont->Font() : font();
}

PrintResult CGridCtrl::PrintGrid(const QString& documentName, bool ask)
{
    return PrintGrid(documentName, ask, PrintHeader{});
}

PrintResult CGridCtrl::PrintGrid(const QString& documentName, bool ask, const PrintHeader& header)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return {PrintOutcome::NoPrinter, 0, QString()};
    QPrinter& printer = app->Printer();
    printer.setDocName(documentName);
    if (ask) {
        CPrintDialog dialog(false, window());
        if (dialog.DoModal(printer) != IDOK)
            return {PrintOutcome::Cancelled, 0, QString()};
    }

    const double screenDpi = logicalDpiY();
    // Read after the print dialog, where the user may have changed the paper or its orientation.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    std::vector<double> widths(static_cast<std::size_t>(columnCount()));
    for (int c = 0; c < columnCount(); ++c)
        widths[static_cast<std::size_t>(c)] = columnWidth(c);
    const double screenWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
    double scale = printer.logicalDpiY() / screenDpi;
    // Example: 600 dpi against 96 gives a scale of 6.25, and columns 1000 pixels wide would take
    // 6250 dots. On a page of 4800 the scale drops to 4.8, for heights and fonts too. Without
    // columns the sum is 0 and the division is not reached.
    if (screenWidth * scale > page.width())
        scale = page.width() / screenWidth;
    for (double& w : widths)
        w *= scale;
    const double headingHeight = horizontalHeader()->sizeHint().height() * scale;

    const QRectF area(QPointF(0, 0), page.size());
    // Held to half the page at most, so that a tall header leaves room for rows under it on the
    // first page.
    const double firstTop = header.height ? std::clamp(header.height(area), 0.0, page.height() / 2.0) : 0.0;
    const std::vector<PageRows> pages =
        columnCount() > 0 ? PaginateRows(page.height(), headingHeight, scale, firstTop) : std::vector<PageRows>();
    const QFont headingFont = ScaledFont(horizontalHeader()->font(), screenDpi, scale);
    const QFont cellFont = ScaledFont(CellFont(), screenDpi, scale);
    return RunPrintJob(printer, static_cast<int>(pages.size()), [&](QPainter& painter, int index) {
        const bool first = index == 0;
        if (first && header.paint) {
            // The callback may change pen, font or transformation; restoring them keeps its
            // settings out of the rows. It is given the whole page area, not just the strip
            // reserved for it.
            painter.save();
            header.paint(painter, area);
            painter.restore();
        }
        PaintPage(painter, pages[static_cast<std::size_t>(index)], widths, first ? firstTop : 0.0, headingHeight,
                  scale, headingFont, cellFont);
    }, window());
}

std::vector<CGridCtrl::PageRows> CGridCtrl::PaginateRows(double pageHeight, double headingHeight,
                                                         double scale, double firstTop) const
{
    // Each entry covers the rows from first up to, but not including, end, and the next page
    // starts at that end. A table without rows gives no pages, not even one with the heading.
    std::vector<PageRows> pages;
    long row = 0;
    while (row < rowCount()) {
        PageRows page{row, row, pages.empty() || m_headingOnEveryPage};
        double used = (pages.empty() ? firstTop : 0.0) + (page.heading ? headingHeight : 0.0);
        // At least one row per page, however tall, so that printing ends.
        do {
            used += rowHeight(static_cast<int>(page.end)) * scale;
            // Example: on a page 100 high with a heading of 20 and rows of 30, two rows bring used
            // to 80; a third would make 110, so it opens the next page.
            ++page.end;
        } while (page.end < rowCount() && used + rowHeight(static_cast<int>(page.end)) * scale <= pageHeight);
        pages.push_back(page);
        row = page.end;
    }
    return pages;
}

void CGridCtrl::PaintPage(QPainter& painter, const PageRows& page, const std::vector<double>& columnWidths,
                          double top, double headingHeight, double scale, const QFont& headingFont,
                          const QFont& cellFont) const
{
    // The frame thickens with the scale but stays at least one device pixel wide when the grid is
    // shrunk below screen density.
    const QPen framePen(Qt::darkGray, std::max(1.0, scale));
    const QPen textPen(Qt::black);
    const double padding = kCellPadding * scale;
    const auto paintRow = [&](double y, double height, long row, Qt::Alignment alignment) {
        // Measured with the painter's current font on its own device, so the caller must set the
        // font before calling paintRow. Metrics of the screen would shorten texts at the wrong
        // width.
        const QFontMetricsF metrics(painter.font(), painter.device());
        double x = 0.0;
        for (int c = 0; c < columnCount(); ++c) {
            const QRectF cell(x, y, columnWidths[static_cast<std::size_t>(c)], height);
            // The grey goes down before the frame and the text, which it would otherwise cover.
            if (row == -1)
                painter.fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
            painter.setPen(framePen);
            painter.drawRect(cell);
            const QRectF inside = cell.adjusted(padding, 0, -padding, 0);
            painter.setPen(textPen);
            painter.drawText(inside, alignment, metrics.elidedText(QuickGetText(c, row), Qt::ElideRight, inside.width()));
            x += cell.width();
        }
    };

    double y = top;
    if (page.heading) {
        painter.setFont(headingFont);
        paintRow(y, headingHeight, -1, Qt::AlignCenter);
        y += headingHeight;
    }
    painter.setFont(cellFont);
    for (long r = page.first; r < page.end; ++r) {
        // Must stay the same product that PaginateRows adds up; a different height here would push
        // the last rows off the page or leave a gap.
        const double height = rowHeight(static_cast<int>(r)) * scale;
        paintRow(y, height, r, kCellAlignment);
        y += height;
    }
}
