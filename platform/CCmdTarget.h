#pragma once
// Command routing. Each window class keeps a static table of
//   { command id, handler, update handler }
// and overrides OnCmdMsg to search it before its base's table:
//
//   bool CMyDlg::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
//   {
//       return Dispatch(this, kCommands, id, request, ui)
//           || CDialog::OnCmdMsg(id, request, ui);
//   }
//
// A command is executed by the first table that has a handler for it. Its
// user interface is updated by the first table with an update handler; a
// command with a handler but no update handler anywhere is enabled, and one
// with no handler in any table is disabled.

#include "platform/CCmdUI.h"

#include <span>
#include <type_traits>

enum class CmdRequest {
    Execute,     // run the handler
    Update,      // run the update handler
    HasHandler,  // only tell whether a handler exists
};

template <class T>
struct CommandEntry {
    unsigned id;
    void (T::*handler)() = nullptr;
    void (T::*update)(CCmdUI*) = nullptr;
    void (T::*rangeHandler)(unsigned id) = nullptr;  // one handler for several ids
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // True when this target (or its bases) answered the request.
    virtual bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui);

    // Updates `ui` as the rule above says.
    void UpdateCommandUI(CCmdUI& ui);

protected:
    template <class T>
    static bool Dispatch(T* self, std::span<const CommandEntry<std::type_identity_t<T>>> table,
                         unsigned id, CmdRequest request, CCmdUI* ui);
};

template <class T>
bool CCmdTarget::Dispatch(T* self, std::span<const CommandEntry<std::type_identity_t<T>>> table,
                          unsigned id, CmdRequest request, CCmdUI* ui)
{
    for (const CommandEntry<T>& entry : table) {
        if (entry.id != id)
            continue;
        switch (request) {
        case CmdRequest::Execute:
            if (entry.handler) {
                (self->*entry.handler)();
                return true;
            }
            if (entry.rangeHandler) {
                (self->*entry.rangeHandler)(id);
                return true;
            }
            break;
        case CmdRequest::Update:
            if (entry.update) {
                (self->*entry.update)(ui);
                return true;
            }
            break;
        case CmdRequest::HasHandler:
            if (entry.handler || entry.rangeHandler)
                return true;
            break;
        }
    }
    return false;
}
