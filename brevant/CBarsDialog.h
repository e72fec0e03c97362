#pragma once
// A dialog with the bars its resources and its Set call give it: the menu
// bar of its template's menu, a toolbar, and a status bar when it is given
// indicators. It is the common base of CTBDialog (the main window's, with a
// status bar) and CTBBDialog (the spectrum window's, without one).
//
// The View commands show and hide the bars and keep their check marks; a
// bar the window does not have disables its command. A highlighted command
// shows the status part of its prompt in the status bar, "Pronto" when none
// is highlighted.
//
// Visualizza > Lingua installs the interface's language at once, for every
// open window (Language.h), and remembers it for the next start. When the
// language changes, the bars show their texts again before the template's.

#include "brevant/DialogBars.h"
#include "platform/CDialog.h"

#include <span>

class CBarsDialog : public CDialog {
    Q_OBJECT
public:
    CBarsDialog(int templateId, QWidget* parent = nullptr);

    void OnViewToolbar();
    void OnUpdateViewToolbar(CCmdUI* ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);
    void OnViewLanguage(unsigned id);
    void OnUpdateViewLanguage(CCmdUI* ui);

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

    const DialogBars& Bars() const { return m_bars; }

protected:
    // The panes of the status bar (none: no status bar), the toolbar buttons
    // and the picture strip of their images (DialogBars.h). Called in the
    // constructor; the bars are built with the controls.
    void SetBars(std::span<const unsigned> indicators, std::span<const unsigned> buttons, int bitmapId);

    void OnCreateBars(int menuId) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DialogBars m_bars;
};
