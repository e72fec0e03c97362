#pragma once
// A dialog with a menu bar and a toolbar, without a status bar: the base of
// the spectrum window. The toolbar's View command keeps its check mark.

#include "brevant/DialogBars.h"
#include "platform/CDialog.h"

class CTBBDialog : public CDialog {
    Q_OBJECT
public:
    CTBBDialog(int templateId, QWidget* parent = nullptr);

    int Set(const unsigned* buttons, int buttonCount, int bitmapId);

    bool OnInitDialog() override;

    void OnViewToolbar();
    void OnUpdateViewToolbar(CCmdUI* ui);

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

    const DialogBars& Bars() const { return m_bars; }

protected:
    void OnCreateBars(int menuId) override;

private:
    DialogBars m_bars;
};
