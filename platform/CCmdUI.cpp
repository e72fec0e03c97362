#include "platform/CCmdUI.h"

#include <QAction>

void CCmdUI::Enable(bool enabled)
{
    m_bEnabled = enabled;
    if (m_pAction)
        m_pAction->setEnabled(enabled);
}

void CCmdUI::SetCheck(int check)
{
    m_bChecked = check != 0;
    if (m_pAction) {
        m_pAction->setCheckable(true);
        m_pAction->setChecked(m_bChecked);
    }
}
