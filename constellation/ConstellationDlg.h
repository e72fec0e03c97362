#pragma once
// The "Costellazione" window: the constellation of the main window's run in
// one resizable pane, closed with Chiudi, Escape or the close box. A modal
// window, built by its opener as a local object for one run; it copies what
// it shows from the record when it is built.

#include "constellation/ConstellationView.h"

#include <functional>
#include "params/ModParams.h"
#include "platform/CDialog.h"

namespace constellation {

// The line above the plot: the scheme, its amplitude and phase shift where
// they place the points, and how the axes are read.
QString ConstellationCaption(const ModParams& params);

class ConstellationDlg : public CDialog {
    Q_OBJECT
public:
    explicit ConstellationDlg(const ModParams& params, QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnLanguageChanged() override;

    // The plot, for tests and for pictures of it.
    ConstellationView& View() { return m_view; }
    const ConstellationView& View() const { return m_view; }

    // What the buttons "Esporta immagine..." and "Copia immagine" do with the
    // plot: the opener knows pictures, this window does not. Without one the
    // button is disabled.
    void SetPictureActions(std::function<void()> exportPicture, std::function<void()> copyPicture);

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;
    void OnExportPicture();
    void OnCopyPicture();

private:
    ModParams m_params;  // the run's record, as the window was opened on it
    ConstellationView m_view;
    std::function<void()> m_exportPicture;
    std::function<void()> m_copyPicture;
};

} // namespace constellation
