#pragma once
// The resource tables of the program: strings, dialog templates, menus and
// pictures. The data lives in res/, which installs it here at start-up (and
// in every test that builds a window); the framework only looks things up.
//
// The texts of the tables are written in Italian, the source language, and
// shown in the installed language: each table marks its texts for lupdate
// under one translation context (QT_TRANSLATE_NOOP with the names below), and
// the framework translates them where it looks them up (LoadString) or puts
// them on a widget (templates, menus), so that a new entry needs nothing
// but its line in the table and its line in the translation file.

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

// Translation contexts of the tables' texts, as res/ marks them.
inline constexpr char kStringTableContext[] = "StringTable";
inline constexpr char kTemplateContext[] = "DialogTemplates";
inline constexpr char kMenuContext[] = "Menus";

// `source`, a text of the table of `context`, in the installed language.
QString TranslatedText(const char* context, const QString& source);

struct ControlTemplate {
    int id;
    ControlKind kind;
    QString text = {};  // source text; none for edits, panes and untitled frames
    int x, y, cx, cy;   // dialog units
    unsigned style = StyleNone;
    int resource = 0;  // icon id for ControlKind::Icon
};

struct DialogTemplate {
    int id;
    QString caption;  // source text
    int cx, cy;  // dialog units
    int menuId = 0;
    bool resizable = false;
    bool toolWindowCaption = false;
    std::vector<ControlTemplate> controls;
};

struct MenuItemTemplate {
    QString text;           // source text, '&' before the mnemonic, then an optional
                            // tab and shortcut ("&Apri...	Ctrl+O"); empty for a separator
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
    // The texts are UTF-8 string literals: the table keeps the pointers.
    static void AddStrings(std::span<const std::pair<unsigned, const char*>> table);
    static void AddDialog(DialogTemplate dialog);
    static void AddMenu(MenuTemplate menu);
    static void AddPixmap(int id, const QString& path);
    static void AddIcon(int id, const QIcon& icon);

    // In the installed language; empty when the id is not in the table.
    static QString LoadString(unsigned id);
    // The Italian text as the table holds it, and the ids in the table.
    static QString SourceString(unsigned id);
    static std::vector<unsigned> StringIds();
    static std::vector<int> DialogIds();
    static std::vector<int> MenuIds();
    static const DialogTemplate* FindDialog(int id);
    static const MenuTemplate* FindMenu(int id);
    static QPixmap LoadPixmap(int id);
    static QString PixmapPath(int id);
    static QIcon LoadIcon(int id);
};

// The status-bar part of a command prompt ("status\ntip") and its tip.
QString PromptStatusText(const QString& prompt);
QString PromptTipText(const QString& prompt);
