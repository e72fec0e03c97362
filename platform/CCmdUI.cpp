/*
 * Applies command state to the QAction, made checkable first because setChecked needs it.
 */
#include "platform/CCmdUI.h"

#include <QAction>

void CCmdUI::Enable(bool enabled)
{
    m_action.setEnabled(enabled);
}

void CCmdUI::SetCheck(int check)
{
    m_action.setCheckable(true);
    m_action.setChecked(check != 0);
}
