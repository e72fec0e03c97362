#pragma once
// A read-only table of text cells with a heading row, for showing computed
// values: the harmonics table of the spectrum window.
//
// Cells are addressed (column, row) from 0; row -1 is the heading row above
// the data rows. Every operation that refuses its arguments returns false and
// leaves the grid as it was.
//
// Printing lays the grid out with QPainter on the application-wide printer
// (CWinApp::Printer), the one that printer setup edits, so that the print
// dialog opens on the printer the user chose there and not on the system's
// default. Column widths and row heights are the screen's, scaled from screen
// to printer resolution (and shrunk further when the columns would not fit
// the page's width); the margins are the printer's page layout. The pages go
// out as one print job (PrintJob.h): a printer or a PDF file, with a
// progress dialog that can stop it, and every failure told to the user.

#include "platform/PrintJob.h"

#include <QTableWidget>

#include <functional>
#include <vector>

class CDialog;
class CFont;
class QPainter;
class QPrinter;

class CGridCtrl : public QTableWidget {
    Q_OBJECT
public:
    // Print options.
    static constexpr int PrintTopHeading = 1;  // 1: the heading row on every page; 0: first page only

    explicit CGridCtrl(QWidget* parent = nullptr);

    // Takes the place, size, parent and tab position of control
    // `placeholderId` of `dialog`, which must have created its controls.
    bool AttachGrid(CDialog* dialog, int placeholderId);

    // Columns and rows beyond the new counts are dropped with their texts.
    // `redraw` asks for a full repaint at once.
    bool SetNumberCols(int count, bool redraw = true);
    bool SetNumberRows(long count, bool redraw = true);
    int GetNumberCols() const { return columnCount(); }
    long GetNumberRows() const { return rowCount(); }

    // Copies `text` into the cell; row -1 is the heading row.
    bool QuickSetText(int col, long row, const QString& text);
    // The cell's text; empty for a cell that was never set or does not exist.
    QString QuickGetText(int col, long row) const;

    // The font of the data cells, on screen and on paper. The grid keeps the
    // pointer: the font must outlive it. nullptr or a font never created is
    // refused.
    bool SetDefFont(const CFont* font);

    bool SetPrintOption(int option, int value);

    // Prints every column and row of the grid on the application-wide
    // printer, as a document called `documentName` (the name the print queue
    // shows, and the title of a PDF). With `ask` the print dialog comes
    // first; when it is cancelled nothing is printed and nothing is said.
    // A job that cannot start or finish has been reported to the user when
    // this returns.
    PrintResult PrintGrid(const QString& documentName, bool ask);

    // Something printed above the rows of the first page (a plot): its
    // height for a page's printable area, and its painting into that area,
    // both in the printer's device pixels with the origin at the area's top
    // left. The rows of the first page start below it.
    struct PrintHeader {
        std::function<double(const QRectF& page)> height;
        std::function<void(QPainter& painter, const QRectF& page)> paint;
    };
    PrintResult PrintGrid(const QString& documentName, bool ask, const PrintHeader& header);

    // Asks for a full repaint of the cells.
    void Invalidate();

private:
    struct PageRows {
        long first;
        long end;  // one past the last row of the page
        bool heading;
    };

    void ApplyRowHeight();
    QFont CellFont() const;
    // firstTop: where the rows of the first page start.
    std::vector<PageRows> PaginateRows(double pageHeight, double headingHeight, double scale,
                                       double firstTop) const;
    void PaintPage(QPainter& painter, const PageRows& page, const std::vector<double>& columnWidths,
                   double top, double headingHeight, double scale, const QFont& headingFont,
                   const QFont& cellFont) const;

    const CFont* m_defFont = nullptr;
    bool m_headingOnEveryPage = false;
};
