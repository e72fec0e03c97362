#pragma once
// The resource tables of the program: strings, dialog templates, menus and
// pictures. The data lives in res/, which installs it here at start-up (and
// in every test that builds a window); the framework only looks things up.

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <map>
#include <span>
#include <vector>

enum class ControlKind {
    Edit,           // single-line edit field
    PushButton,
    DefPushButton,  // the default button: Enter presses it
    RadioButton,    // automatic radio button
    GroupBox,
    Static,         // static text
    Icon,           // static picture showing the icon named by `resource`
    Spin,           // up-down control without a buddy window
};

// Style bits of a control, named after what they do.
enum ControlStyle : unsigned {
    StyleNone = 0,
    TabStop = 1u << 0,
    Group = 1u << 1,           // starts a group of radio buttons
    Disabled = 1u << 2,
    Hidden = 1u << 3,
    Border = 1u << 4,
    CentreText = 1u << 5,      // horizontally centred text
    VCentreText = 1u << 6,     // vertically centred text
    Sunken = 1u << 7,
    DigitsOnly = 1u << 8,
    NoPrefix = 1u << 9,        // '&' is shown, not a mnemonic
    AutoHScroll = 1u << 10,
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    QString text = {};  // none for edits, panes and untitled frames
    int x, y, cx, cy;   // dialog units
    unsigned style = StyleNone;
    int resource = 0;  // icon id for ControlKind::Icon
};

struct DialogTemplate {
    int id;
    QString caption;
    int cx, cy;  // dialog units
    int menuId = 0;
    bool resizable = false;
    bool toolWindowCaption = false;
    std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
    QString text;           // with '&' before the mnemonic, then an optional tab and
                            // shortcut ("&Apri...\tCtrl+O"); empty for a separator
    unsigned command = 0;   // 0 for a separator or a popup
    std::vector<MenuItemTemplate> children;  // non-empty for a popup

    bool IsSeparator() const { return text.isEmpty(); }
    bool IsPopup() const { return !children.empty(); }
};

struct MenuTemplate {
    int id;
    std::vector<MenuItemTemplate> popups;
};

class Resources {
public:
    static void AddStrings(std::span<const std::pair<unsigned, const char*>> table);
    static void AddDialog(DialogTemplate dialog);
    static void AddMenu(MenuTemplate menu);
    static void AddPixmap(int id, const QString& path);
    static void AddIcon(int id, const QIcon& icon);

    // Empty when the id is not in the table.
    static QString LoadString(unsigned id);
    static const DialogTemplate* FindDialog(int id);
    static const MenuTemplate* FindMenu(int id);
    static QPixmap LoadPixmap(int id);
    static QString PixmapPath(int id);
    static QIcon LoadIcon(int id);
};

// The status-bar part of a command prompt ("status\ntip") and its tip.
QString PromptStatusText(const QString& prompt);
QString PromptTipText(const QString& prompt);
