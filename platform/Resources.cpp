#include "platform/Resources.h"

namespace {

struct Tables {
    std::map<unsigned, QString> strings;
    std::map<int, DialogTemplate> dialogs;
    std::map<int, MenuTemplate> menus;
    std::map<int, QString> pixmaps;
    std::map<int, QIcon> icons;
};

Tables& tables()
{
    static Tables t;
    return t;
}

}  // namespace

void Resources::AddStrings(std::span<const std::pair<unsigned, const char*>> table)
{
    for (const auto& [id, text] : table)
        tables().strings[id] = QString::fromUtf8(text);
}

void Resources::AddDialog(DialogTemplate dialog)
{
    const int id = dialog.id;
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

QString Resources::LoadString(unsigned id)
{
    const auto it = tables().strings.find(id);
    return it == tables().strings.end() ? QString() : it->second;
}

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
