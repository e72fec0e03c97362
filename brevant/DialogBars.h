#pragma once
// The bars of a toolbar dialog: a menu bar built from a menu template, a
// toolbar built from a button list (0 is a separator) with 16 x 15 images
// cut in order from a picture strip, and a status bar built from a list of
// indicators: 0 is the pane of the command prompts, any other id a pane
// that shows that id's string; no indicators, no status bar. Every menu
// item and toolbar button is a QAction carrying its command id; one action
// serves a command's menu item and its button. The status-bar part of the
// command's prompt becomes the action's status tip, the part after "\n" the
// button's tool tip and the name screen readers give the button.
//
// Menu texts, prompts and the bars' own texts are shown in the installed
// language; Retranslate shows them again after the language has changed.

#include <map>
#include <span>
#include <vector>

class CDialog;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QString;
class QToolBar;
struct MenuItemTemplate;

class DialogBars {
public:
    void Set(std::span<const unsigned> indicators, std::span<const unsigned> buttons, int bitmapId);

    // Builds the bars into the dialog's frame (called once, while the
    // dialog creates its controls).
    void Create(CDialog& dialog, int menuId);

    QMenuBar* MenuBar() const { return m_menuBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QStatusBar* StatusBar() const { return m_statusBar; }
    QAction* ActionFor(unsigned id) const;

    // The message the status bar shows when no command is highlighted.
    static QString IdleMessage();

    // Every text of the bars again, in the installed language.
    void Retranslate();

private:
    // `menuText` is the source text of the command's menu item, empty for a
    // command with a toolbar button only.
    QAction* Action(CDialog& dialog, unsigned id, const QString& menuText);
    void ShowActionTexts(QAction* action, unsigned id) const;
    void ShowBarNames();
    void AddMenuItems(CDialog& dialog, QMenu* menu, const std::vector<MenuItemTemplate>& items);
    void CreateMenuBar(CDialog& dialog, int menuId);
    void CreateToolBar(CDialog& dialog);
    void CreateStatusBar(CDialog& dialog);

    std::vector<unsigned> m_buttons;
    std::vector<unsigned> m_indicators;
    int m_bitmapId = 0;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    std::map<unsigned, QAction*> m_actions;
    std::map<unsigned, QString> m_menuTexts;             // source texts, by command
    std::vector<std::pair<QMenu*, QString>> m_popups;    // and of the popups
    std::vector<std::pair<QLabel*, unsigned>> m_indicatorLabels;
};
