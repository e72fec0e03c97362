/*
 * Gives a dialog a toolbar that a menu command can show or hide. Set hands the button list to
 * m_bars, and OnCreateBars has m_bars build the bars on this dialog. The toolbar command then
 * comes in through OnCmdMsg and the table.
 */
#include "brevant/CTBBDialog.h"

#include "platform/Ids.h"

#include <QToolBar>

namespace {

const CommandEntry<CTBBDialog> kCommands[] = {
    {.id = ID_VIEW_TOOLBAR, .handler = &CTBBDialog::OnViewToolbar, .update = &CTBBDialog::OnUpdateViewToolbar},
};

}  // namespace

CTBBDialog::CTBBDialog(int templateId, QWidget* parent) : CDialog(templateId, parent) {}

int CTBBDialog::Set(const unsigned* buttons, int buttonCount, int bitmapId)
{
    m_bars.SetButtons(buttons, buttonCount, bitmapId);
    return 1;
}

void CTBBDialog::OnCreateBars(int menuId)
{
    m_bars.Create(*this, menuId, false);
}

bool CTBBDialog::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CTBBDialog::OnViewToolbar()
{
    DialogBars::ToggleBar(m_bars.ToolBar());
}

void CTBBDialog::OnUpdateViewToolbar(CCmdUI* ui)
{
    DialogBars::UpdateBarUI(m_bars.ToolBar(), ui);
}

bool CTBBDialog::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    // The base class sees a command only when the table has not handled it.
    return Dispatch(this, kCommands, id, request, ui) || CDialog::OnCmdMsg(id, request, ui);
}
