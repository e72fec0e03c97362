#pragma once
// The spectrum window: the harmonics of one of the main window's signals,
// plotted on a scope pane and listed in a table, with the number of
// harmonics N that the user may change (count field, spin, Refresh), the
// simulation time and the first harmonic's frequency on an info line, and
// printing of the table and saving of the signal.
//
// A modal window, built by its opener as a local object for one run. It asks
// the signal for N + 1 harmonic entries (harmonics 0 to N) and has the signal
// compute them; the computed harmonics stay in the signal when the window
// closes, which is how the opener learns whether their number changed.
//
// Esci (IDOK) takes the OK path with data exchange and stays open when the
// count field cannot be read; the close box closes without data exchange.
// Enter runs Refresh, the template's default button.

#include "brevant/CEditScope.h"
#include "brevant/CTBBDialog.h"
#include "platform/CFont.h"
#include "platform/CGridCtrl.h"

class CArchive;
struct Picture;
class CSignal;
struct ModParams;

class CSpectrumDlg : public CTBBDialog {
    Q_OBJECT
public:
    // `title` is the caption's source text, marked for lupdate in this
    // class's context and shown in the installed language.
    // `params` and `signal` belong to the opener and outlive the window;
    // only the simulation time and the carrier frequency of params are read
    // (the info line), and they must be those the signal was made with.
    CSpectrumDlg(const QString& title, ModParams* params, CSignal* signal, QWidget* parent = nullptr);

    // Writes the analysed signal, harmonics included, with the record
    // (signal file format).
    void Serialize(CArchive& ar);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

    void OnRefresh();
    void OnPrint();
    void OnPrintSetup();
    void OnSave();
    void OnSaveAs();
    // The plot as a picture, and the print of the plot above the table
    // (spectrum/SpectrumPictures.cpp).
    void OnExportPicture();
    void OnCopyPicture();
    void OnPrintWithPlot();
    void OnExportCsv();
    // A proposed change of the spin: up proposes a negative one, down a
    // positive one; only its sign counts.
    void OnDeltaposHarmonicsSpin(int delta);

    // Has the signal compute its m_nArmoniche harmonics and shows them.
    void UpdateSpectrum();
    // Fills the table and the plot with `count` harmonics (0 empties both);
    // the peak that scales the plot and decides the table's suppression is
    // the signal's. The pane keeps its own copy of the points.
    void ShowSpectrum(const double* amplitudes, const double* phases, unsigned count);

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

    // Read access for tests.
    const CEditScope& Scope() const { return m_scope; }
    const CGridCtrl& Grid() const { return m_grid; }
    unsigned NumHarmonics() const { return m_nNumHarmonics; }
    const QString& FileName() const { return m_strFileName; }

    // Longest and shortest count the spin steps to; a typed count may go up
    // to MAX_HARMONICS.
    static constexpr unsigned kSpinMaximum = 200;
    static constexpr unsigned kSpinMinimum = 1;

protected:
    void OnLanguageChanged() override;

private:
    void ConnectSpin();
    // The caption, the names of the plot, the table and the count field, the
    // info line and the table's headings: the texts the window composes.
    void ShowOwnTexts();
    void ShowHeadings();
    void FillTable(const double* amplitudes, const double* phases, unsigned count);
    QString InfoLine() const;
    Picture PlotPicture();

    CEditScope m_scope;
    unsigned m_nNumHarmonics;
    CSignal* m_pSignal;
    QString m_strTitle;
    CFont m_font;
    ModParams* m_pParams;
    QString m_strFileName;
    CGridCtrl m_grid;
};
