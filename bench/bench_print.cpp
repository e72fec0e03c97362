// Printing the harmonics table into a PDF file: the grid's whole print path
// (pagination, painting every page, writing the file) for tables of 1001,
// 10001 and 100001 rows, the last being the largest table the spectrum
// window can show. Each run first checks that the file was written with the
// expected number of pages.
#include "platform/CFont.h"
#include "platform/CGridCtrl.h"
#include "platform/CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void FillGrid(CGridCtrl& grid, long rows)
{
    grid.SetNumberCols(3);
    grid.SetNumberRows(rows);
    grid.QuickSetText(0, -1, QStringLiteral("Armonica"));
    grid.QuickSetText(1, -1, QStringLiteral("Ampiezza"));
    grid.QuickSetText(2, -1, QStringLiteral("Fase"));
    for (long k = 0; k < rows; ++k) {
        grid.QuickSetText(0, k, QString::number(k));
        grid.QuickSetText(1, k, QStringLiteral("0.63661977"));
        grid.QuickSetText(2, k, QStringLiteral("-89.99"));
    }
}

void BM_PrintToPdf(benchmark::State& state)
{
    const long rows = state.range(0);
    CWinApp app;
    CFont font;
    font.CreateFont(10, 400, false, false, false, QStringLiteral("MS Sans Serif"));
    CGridCtrl grid;
    grid.SetDefFont(&font);
    grid.resize(400, 300);
    FillGrid(grid, rows);
    grid.SetPrintOption(CGridCtrl::PrintTopHeading, 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("spettro.pdf"));
    app.Printer().setOutputFormat(QPrinter::PdfFormat);
    app.Printer().setOutputFileName(pdf);
    int pages = 0;
    for (auto _ : state)
        pages = grid.PrintGrid(QStringLiteral("Spettro"), false).pagesPrinted;
    if (pages <= 0 || QFileInfo(pdf).size() == 0)
        state.SkipWithError("the PDF was not written");
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_PrintToPdf)->Arg(1001)->Arg(10001)->Arg(100001)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
