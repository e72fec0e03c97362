/*
 * Gives a dialog a toolbar and a status bar, both held by m_bars, and lets commands toggle them.
 * Set supplies the indicators and buttons, and OnCreateBars builds the bars. Commands go through
 * the table in OnCmdMsg, while status tips arrive as Qt events and are written to the status bar.
 */
#include "brevant/CTBDialog.h"

#include "platform/Ids.h"

#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace {

const CommandEntry<CTBDialog> kCommands[] = {
    {.id = ID_VIEW_TOOLBAR, .handler = &CTBDialog::OnViewToolbar, .update = &CTBDialog::OnUpdateViewToolbar},
    {.id = ID_VIEW_STATUS_BAR, .handler = &CTBDialog::OnViewStatusBar, .update = &CTBDialog::OnUpdateViewStatusBar},
};

}  // namespace

CTBDialog::CTBDialog(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

int CTBDialog::Set(const unsigned* indicators, int indicatorCount, const unsigned* buttons, int buttonCount,
                   int bitmapId)
{
    m_bars.SetIndicators(indicators, indicatorCount);
    m_bars.SetButtons(buttons, buttonCount, bitmapId);
    return 1;
}

void CTBDialog::OnCreateBars(int menuId)
{
    m_bars.Create(*this, menuId, true);
}

bool CTBDialog::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CTBDialog::OnViewToolbar()
{
    DialogBars::ToggleBar(m_bars.ToolBar());
}

void CTBDialog::OnUpdateViewToolbar(CCmdUI* ui)
{
    DialogBars::UpdateBarUI(m_bars.ToolBar(), ui);
}

void CTBDialog::OnViewStatusBar()
{
    DialogBars::ToggleBar(m_bars.StatusBar());
}

void CTBDialog::OnUpdateViewStatusBar(CCmdUI* ui)
{
    DialogBars::UpdateBarUI(m_bars.StatusBar(), ui);
}

bool CTBDialog::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    // Dispatch runs first, so an entry in the table takes precedence over the base class's
    // handling of the same id.
    return Dispatch(this, kCommands, id, request, ui) || CDialog::OnCmdMsg(id, request, ui);
}

bool CTBDialog::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        if (QStatusBar* bar = m_bars.StatusBar()) {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            // An empty tip means that nothing is pointed at any more, so the idle text replaces
            // the last tip.
            bar->showMessage(tip.isEmpty() ? DialogBars::IdleMessage() : tip);
        }
        // The tip counts as handled even without a status bar, so CDialog::event does not receive
        // it.
        return true;
    }
    return CDialog::event(event);
}
