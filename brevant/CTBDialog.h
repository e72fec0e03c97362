#pragma once
// A dialog with a menu bar, a toolbar and a status bar: the base of the main
// window. The View commands show and hide the bars and keep their check
// marks; a highlighted command shows its prompt in the status bar.

#include "brevant/DialogBars.h"
#include "platform/CDialog.h"

class CTBDialog : public CDialog {
    Q_OBJECT
public:
    CTBDialog(int templateId, QWidget* parent = nullptr);

    // Indicators of the status bar, toolbar buttons (0 a separator) and the
    // picture strip of their images. Call it in the constructor.
    int Set(const unsigned* indicators, int indicatorCount, const unsigned* buttons, int buttonCount,
            int bitmapId);

    bool OnInitDialog() override;
    virtual void OnPaint() {}

    void OnViewToolbar();
    void OnUpdateViewToolbar(CCmdUI* ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

    const DialogBars& Bars() const { return m_bars; }

protected:
    void OnCreateBars(int menuId) override;
    bool event(QEvent* event) override;

private:
    DialogBars m_bars;
};
