#pragma once
// The bars of a toolbar dialog: a menu bar built from a menu template, a
// toolbar built from a button list (0 is a separator) with 16 x 15 images
// cut in order from a picture strip, and optionally a status bar. Every menu
// item and toolbar button is a QAction carrying its command id; one action
// serves a command's menu item and its button. The status-bar part of the
// command's prompt becomes the action's status tip, the part after "\n" the
// button's tool tip and the name screen readers give the button.

#include <QSize>

#include <map>
#include <vector>

class CCmdUI;
class CDialog;
class QWidget;
class QAction;
class QIcon;
class QMenuBar;
class QStatusBar;
class QToolBar;
struct MenuItemTemplate;

class DialogBars {
public:
    static constexpr QSize kButtonImageSize{16, 15};

    void SetButtons(const unsigned* buttons, int count, int bitmapId);
    void SetIndicators(const unsigned* indicators, int count);

    // Builds the bars into the dialog's frame (called once, while the
    // dialog creates its controls).
    void Create(CDialog& dialog, int menuId, bool withStatusBar);

    QMenuBar* MenuBar() const { return m_menuBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QStatusBar* StatusBar() const { return m_statusBar; }
    QAction* ActionFor(unsigned id) const;

    // The View commands of both toolbar dialogs: show a hidden bar, hide a
    // shown one; enabled when the window has the bar, checked while shown.
    static void ToggleBar(QWidget* bar);
    static void UpdateBarUI(const QWidget* bar, CCmdUI* ui);

    // The message the status bar shows when no command is highlighted.
    static QString IdleMessage();

    // Image `index` of strip `bitmapId`, with its double-density version.
    static QIcon StripImage(int bitmapId, int index);

private:
    QAction* Action(CDialog& dialog, unsigned id, const QString& text);
    void AddMenuItems(CDialog& dialog, class QMenu* menu, const std::vector<MenuItemTemplate>& items);

    std::vector<unsigned> m_buttons;
    std::vector<unsigned> m_indicators;
    int m_bitmapId = 0;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    std::map<unsigned, QAction*> m_actions;
};
