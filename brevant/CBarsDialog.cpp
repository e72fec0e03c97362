#include "brevant/CBarsDialog.h"

#include "platform/Ids.h"

#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace {

const CommandEntry<CBarsDialog> kCommands[] = {
    {.id = ID_VIEW_TOOLBAR, .handler = &CBarsDialog::OnViewToolbar, .update = &CBarsDialog::OnUpdateViewToolbar},
    {.id = ID_VIEW_STATUS_BAR, .handler = &CBarsDialog::OnViewStatusBar, .update = &CBarsDialog::OnUpdateViewStatusBar},
};

// Shows a hidden bar, hides a shown one.
void ToggleBar(QWidget* bar)
{
    if (bar)
        bar->setVisible(bar->isHidden());
}

// Enabled when the window has the bar, checked while it is shown.
void UpdateBarUI(const QWidget* bar, CCmdUI* ui)
{
    ui->Enable(bar != nullptr);
    ui->SetCheck(bar && !bar->isHidden());
}

}  // namespace

CBarsDialog::CBarsDialog(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

void CBarsDialog::SetBars(std::span<const unsigned> indicators, std::span<const unsigned> buttons, int bitmapId)
{
    m_bars.Set(indicators, buttons, bitmapId);
}

void CBarsDialog::OnCreateBars(int menuId)
{
    m_bars.Create(*this, menuId);
}

void CBarsDialog::OnViewToolbar()
{
    ToggleBar(m_bars.ToolBar());
}

void CBarsDialog::OnUpdateViewToolbar(CCmdUI* ui)
{
    UpdateBarUI(m_bars.ToolBar(), ui);
}

void CBarsDialog::OnViewStatusBar()
{
    ToggleBar(m_bars.StatusBar());
}

void CBarsDialog::OnUpdateViewStatusBar(CCmdUI* ui)
{
    UpdateBarUI(m_bars.StatusBar(), ui);
}

bool CBarsDialog::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    return Dispatch(this, kCommands, id, request, ui) || CDialog::OnCmdMsg(id, request, ui);
}

bool CBarsDialog::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        if (QStatusBar* bar = m_bars.StatusBar()) {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            bar->showMessage(tip.isEmpty() ? DialogBars::IdleMessage() : tip);
        }
        return true;
    }
    return CDialog::event(event);
}
