#pragma once
// The state of one command's user interface (its menu item and toolbar
// button share one QAction), handed to update handlers.

class QAction;

class CCmdUI {
public:
    explicit CCmdUI(unsigned id, QAction* action = nullptr) : m_nID(id), m_pAction(action) {}

    void Enable(bool enabled = true);
    void SetCheck(int check = 1);

    unsigned m_nID;
    bool m_bEnabled = false;
    bool m_bChecked = false;

private:
    QAction* m_pAction;
};
