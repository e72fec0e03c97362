/*
 * Connects a dialog's View commands, status tips and language changes to the bars held in m_bars.
 * SetBars hands over the description of the bars and OnCreateBars builds them, so SetBars has to
 * come first. Commands and their update requests enter through OnCmdMsg, which tries kCommands and
 * then CDialog; events enter through event and changeEvent.
 */
#include "brevant/CBarsDialog.h"

#include "platform/Ids.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "res/resource.h"

#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace {

// Both language entries share one handler, set as rangeHandler because that form receives the
// command id, which tells the two apart.
const CommandEntry<CBarsDialog> kCommands[] = {
    {.id = ID_VIEW_TOOLBAR, .handler = &CBarsDialog::OnViewToolbar, .update = &CBarsDialog::OnUpdateViewToolbar},
    {.id = ID_VIEW_STATUS_BAR, .handler = &CBarsDialog::OnViewStatusBar, .update = &CBarsDialog::OnUpdateViewStatusBar},
    {.id = ID_VIEW_LANGUAGE_ITALIAN, .update = &CBarsDialog::OnUpdateViewLanguage, .rangeHandler = &CBarsDialog::OnViewLanguage},
    {.id = ID_VIEW_LANGUAGE_ENGLISH, .update = &CBarsDialog::OnUpdateViewLanguage, .rangeHandler = &CBarsDialog::OnViewLanguage},
};

UiLanguage LanguageOf(unsigned command)
{
    // Every id but the English one maps to Italian, so a further language needs its own case here
    // as well as a table entry.
    return command == ID_VIEW_LANGUAGE_ENGLISH ? UiLanguage::English : UiLanguage::Italian;
}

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
    // isHidden is the bar's own state: a bar that was not hidden stays checked even while the
    // dialog is off screen, when isVisible would be false.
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

void CBarsDialog::OnViewLanguage(unsigned id)
{
    const UiLanguage language = LanguageOf(id);
    if (language == CurrentLanguage())
        return;
    // Saved only once applied, so a language that fails to apply is not remembered.
    if (ApplyLanguage(language))
        SaveLanguage(language);
    else
        AfxMessageBox(IDS_LANGUAGE_NOT_FOUND, MB_OK | MB_ICONSTOP);
}

void CBarsDialog::OnUpdateViewLanguage(CCmdUI* ui)
{
    ui->Enable(true);
    ui->SetCheck(LanguageOf(ui->m_nID) == CurrentLanguage());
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
        // Handled even without a status bar, so CDialog never sees a status tip.
        return true;
    }
    return CDialog::event(event);
}

void CBarsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_bars.Retranslate();
    CDialog::changeEvent(event);
}
