/*
 * Keeps strings, dialog templates, menus, pixmap paths and icons in one set of maps keyed by id,
 * filled by the Add functions and read by the lookups. Strings are held as source text and
 * translated at each LoadString, so a newly installed language applies without refilling the
 * tables. An unknown id gives an empty value or a null pointer, not an error.
 */
#include "platform/Resources.h"

#include <QCoreApplication>

namespace {

struct Tables {
    std::map<unsigned, const char*> strings;  // UTF-8 source texts, marked for lupdate
    std::map<int, DialogTemplate> dialogs;
    std::map<int, MenuTemplate> menus;
    std::map<int, QString> pixmaps;
    std::map<int, QIcon> icons;
};

Tables& tables()
{
    // Built on the first call, so the tables can be filled even during static initialisation,
    // whatever its order.
    static Tables t;
    return t;
}

}  // namespace

void Resources::AddStrings(std::span<const std::pair<unsigned, const char*>> table)
{
    // An id added twice keeps its last text.
    for (const auto& [id, text] : table)
        tables().strings[id] = text;
}

void Resources::AddDialog(DialogTemplate dialog)
{
    const int id = dialog.id;
    // A template added again under its id is assigned over the earlier one, so pointers already
    // got from FindDialog see the new contents.
    tables().dialogs.insert_or_assign(id, std::move(dialog));
}

void Resources::AddMenu(MenuTemplate menu)
{
    const int id = menu.id;
    tables().menus.insert_or_assign(id, std::move(menu));
}

void Resources::AddPixmap(int id, const QString& path)
{
    tables().pixmaps[id] = path;
}

void Resources::AddIcon(int id, const QIcon& icon)
{
    tables().icons[id] = icon;
}

QString TranslatedText(const char* context, const QString& source)
{
    return source.isEmpty() ? source : QCoreApplication::translate(context, source.toUtf8().constData());
}

QString Resources::LoadString(unsigned id)
{
    const auto it = tables().strings.find(id);
    return it == tables().strings.end() ? QString() : QCoreApplication::translate(kStringTableContext, it->second);
}

QString Resources::SourceString(unsigned id)
{
    const auto it = tables().strings.find(id);
    return it == tables().strings.end() ? QString() : QString::fromUtf8(it->second);
}

namespace {

template <class Map>
std::vector<typename Map::key_type> KeysOf(const Map& map)
{
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace

std::vector<unsigned> Resources::StringIds()
{
    return KeysOf(tables().strings);
}

std::vector<int> Resources::DialogIds()
{
    return KeysOf(tables().dialogs);
}

std::vector<int> Resources::MenuIds()
{
    return KeysOf(tables().menus);
}

// The pointer leads into the table and stays valid while other ids are added, since std::map does
// not move its nodes.
const DialogTemplate* Resources::FindDialog(int id)
{
    const auto it = tables().dialogs.find(id);
    return it == tables().dialogs.end() ? nullptr : &it->second;
}

const MenuTemplate* Resources::FindMenu(int id)
{
    const auto it = tables().menus.find(id);
    return it == tables().menus.end() ? nullptr : &it->second;
}

QPixmap Resources::LoadPixmap(int id)
{
    const auto it = tables().pixmaps.find(id);
    return it == tables().pixmaps.end() ? QPixmap() : QPixmap(it->second);
}

QString Resources::PixmapPath(int id)
{
    const auto it = tables().pixmaps.find(id);
    return it == tables().pixmaps.end() ? QString() : it->second;
}

QIcon Resources::LoadIcon(int id)
{
    const auto it = tables().icons.find(id);
    return it == tables().icons.end() ? QIcon() : it->second;
}

// Cuts at the first newline: "Apre un file\nApri" gives "Apre un file" here and "Apri" in
// PromptTipText. Without a newline the whole prompt is status text and the tip is empty.
QString PromptStatusText(const QString& prompt)
{
    const qsizetype newline = prompt.indexOf(u'\n');
    return newline < 0 ? prompt : prompt.left(newline);
}

QString PromptTipText(const QString& prompt)
{
    const qsizetype newline = prompt.indexOf(u'\n');
    return newline < 0 ? QString() : prompt.mid(newline + 1);
}
