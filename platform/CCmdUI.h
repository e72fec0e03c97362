#pragma once
// The state of one command's user interface (its menu item and toolbar
// button share one QAction), handed to update handlers.

class QAction;

class CCmdUI {
public:
    CCmdUI(unsigned id, QAction& action) : m_nID(id), m_action(action) {}

    void Enable(bool enabled = true);
    void SetCheck(int check = 1);

    const unsigned m_nID;

private:
    QAction& m_action;
};
