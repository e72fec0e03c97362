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
//
// Beyond that: the window is resizable, the plot and the table sharing the
// growth (SpectrumLayout.h), and opens at the size it last had. Visualizza
// switches the plot's x axis to hertz and its amplitudes to decibels, and
// Spettro > Portante e bande laterali sets the count to twice the carrier's
// harmonic number and recomputes; the view choices and the size are
// remembered across runs (SpectrumSettings.h). These members live in
// SpectrumDlgView.cpp.

#include "brevant/CTBBDialog.h"
#include "platform/CFont.h"
#include "platform/CGridCtrl.h"
#include "spectrum/SpectrumScope.h"
#include "spectrum/SpectrumSettings.h"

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

    // The view choices (SpectrumDlgView.cpp).
    void OnViewHertz();
    void OnUpdateViewHertz(CCmdUI* ui);
    void OnViewDecibel();
    void OnUpdateViewDecibel(CCmdUI* ui);
    // Sets the count to cover the carrier and its sidebands and recomputes;
    // disabled when the record has no carrier frequency to go by.
    void OnCarrierCount();
    void OnUpdateCarrierCount(CCmdUI* ui);
    // The count that OnCarrierCount sets (0: none).
    unsigned CarrierCount() const;
    // The frequency of harmonic 1 of the analysed window, in Hz.
    double FirstHarmonicFrequency() const;

    // Read access for tests.
    const CSpectrumScope& Scope() const { return m_scope; }
    const CGridCtrl& Grid() const { return m_grid; }
    unsigned NumHarmonics() const { return m_nNumHarmonics; }
    const QString& FileName() const { return m_strFileName; }

    // Longest and shortest count the spin steps to; a typed count may go up
    // to MAX_HARMONICS.
    static constexpr unsigned kSpinMaximum = 200;
    static constexpr unsigned kSpinMinimum = 1;

protected:
    std::vector<QRect> ControlRects(QSize client) const override;
    // Remembers the size of the window as it closes (or is minimised).
    void hideEvent(QHideEvent* event) override;
    void OnLanguageChanged() override;

private:
    // Minimum size, and the size remembered from the last run.
    void RestoreSize();
    // The view choices with what the analysis was made of, for the plot.
    spectrum::SpectrumView PlotView() const;
    void ConnectSpin();
    // The caption, the names of the plot, the table and the count field, the
    // info line and the table's headings: the texts the window composes.
    void ShowOwnTexts();
    // The window's title in the installed language.
    QString ShownTitle() const;
    void ShowHeadings();
    void FillTable(const double* amplitudes, const double* phases, unsigned count);
    QString InfoLine() const;
    Picture PlotPicture();

    CSpectrumScope m_scope;
    unsigned m_nNumHarmonics;
    CSignal* m_pSignal;
    QString m_strTitle;
    CFont m_font;
    ModParams* m_pParams;
    QString m_strFileName;
    CGridCtrl m_grid;
    spectrum::ViewChoices m_view;
};
