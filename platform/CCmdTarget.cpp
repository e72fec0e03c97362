/*
 * Ends the routing chain: the base answers false, so an unhandled command becomes disabled.
 */
#include "platform/CCmdTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned, CmdRequest, CCmdUI*)
{
    return false;
}

void CCmdTarget::UpdateCommandUI(CCmdUI& ui)
{
    if (!OnCmdMsg(ui.m_nID, CmdRequest::Update, &ui))
        ui.Enable(OnCmdMsg(ui.m_nID, CmdRequest::HasHandler, nullptr));
}
