#include "brevant/DialogBars.h"

#include "platform/CDialog.h"
#include "platform/Resources.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kButtonImageSize{16, 15};

// Image `index` of strip `bitmapId`, with its double-density version when
// the strip has one ("name@2x.png" beside "name.png").
QIcon StripImage(int bitmapId, int index)
{
    QIcon icon;
    const QString path = Resources::PixmapPath(bitmapId);
    const QPixmap strip(path);
    if (!strip.isNull())
        icon.addPixmap(strip.copy(QRect(QPoint(index * kButtonImageSize.width(), 0), kButtonImageSize)));
    QString densePath = path;
    densePath.replace(QLatin1String(".png"), QLatin1String("@2x.png"));
    const QPixmap dense(densePath);
    if (!dense.isNull() && densePath != path) {
        QPixmap image = dense.copy(QRect(QPoint(index * 2 * kButtonImageSize.width(), 0), kButtonImageSize * 2));
        image.setDevicePixelRatio(2.0);
        icon.addPixmap(image);
    }
    return icon;
}

QVBoxLayout* FrameOf(CDialog& dialog)
{
    return static_cast<QVBoxLayout*>(dialog.layout());
}

}  // namespace

void DialogBars::Set(std::span<const unsigned> indicators, std::span<const unsigned> buttons, int bitmapId)
{
    m_indicators.assign(indicators.begin(), indicators.end());
    m_buttons.assign(buttons.begin(), buttons.end());
    m_bitmapId = bitmapId;
}

QString DialogBars::IdleMessage()
{
    return QStringLiteral("Pronto");
}

QAction* DialogBars::ActionFor(unsigned id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction* DialogBars::Action(CDialog& dialog, unsigned id, const QString& text)
{
    if (QAction* existing = ActionFor(id))
        return existing;
    auto* action = new QAction(text, &dialog);
    action->setData(id);
    const QString prompt = Resources::LoadString(id);
    action->setStatusTip(PromptStatusText(prompt));
    const QString tip = PromptTipText(prompt);
    action->setToolTip(tip.isEmpty() ? QString(text).remove(u'&') : tip);
    action->setEnabled(false);  // until its update handler says otherwise
    QObject::connect(action, &QAction::triggered, &dialog, [&dialog, id] { dialog.ExecuteCommand(id); });
    m_actions[id] = action;
    dialog.RegisterCommandAction(action);
    return action;
}

void DialogBars::AddMenuItems(CDialog& dialog, QMenu* menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(item.text);
            QObject::connect(sub, &QMenu::aboutToShow, &dialog, &CDialog::UpdateAllCommandUI);
            AddMenuItems(dialog, sub, item.children);
        } else {
            // The shortcut after the tab works while the window is active,
            // whether its menu is open or not.
            const qsizetype tab = item.text.indexOf(u'\t');
            QAction* action = Action(dialog, item.command, item.text.left(tab));
            if (tab >= 0) {
                action->setShortcut(QKeySequence(item.text.mid(tab + 1), QKeySequence::PortableText));
                action->setShortcutContext(Qt::WindowShortcut);
                dialog.addAction(action);
            }
            menu->addAction(action);
        }
    }
}

void DialogBars::Create(CDialog& dialog, int menuId)
{
    CreateMenuBar(dialog, menuId);
    if (!m_buttons.empty())
        CreateToolBar(dialog);
    if (!m_indicators.empty())
        CreateStatusBar(dialog);
}

void DialogBars::CreateMenuBar(CDialog& dialog, int menuId)
{
    const MenuTemplate* menu = Resources::FindMenu(menuId);
    if (!menu)
        return;
    m_menuBar = new QMenuBar(&dialog);
    m_menuBar->setAccessibleName(QStringLiteral("Barra dei menu"));
    for (const MenuItemTemplate& popup : menu->popups) {
        QMenu* top = m_menuBar->addMenu(popup.text);
        QObject::connect(top, &QMenu::aboutToShow, &dialog, &CDialog::UpdateAllCommandUI);
        AddMenuItems(dialog, top, popup.children);
    }
    FrameOf(dialog)->setMenuBar(m_menuBar);
}

void DialogBars::CreateToolBar(CDialog& dialog)
{
    m_toolBar = new QToolBar(&dialog);
    m_toolBar->setAccessibleName(QStringLiteral("Barra degli strumenti"));
    m_toolBar->setIconSize(kButtonImageSize);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    int image = 0;
    for (unsigned id : m_buttons) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        const QString tip = PromptTipText(Resources::LoadString(id));
        QAction* action = Action(dialog, id, tip);
        action->setIcon(StripImage(m_bitmapId, image++));
        m_toolBar->addAction(action);
        // Named after its tip, not after the menu item it shares its
        // action with: "Segnale Modulante" would name a save button and a
        // spectrum button alike.
        if (QWidget* button = m_toolBar->widgetForAction(action); button && !tip.isEmpty())
            button->setAccessibleName(tip);
    }
    FrameOf(dialog)->insertWidget(0, m_toolBar);
}

void DialogBars::CreateStatusBar(CDialog& dialog)
{
    m_statusBar = new QStatusBar(&dialog);
    m_statusBar->setAccessibleName(QStringLiteral("Barra di stato"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->showMessage(IdleMessage());
    for (unsigned id : m_indicators) {
        if (id != 0)
            m_statusBar->addPermanentWidget(new QLabel(Resources::LoadString(id), m_statusBar));
    }
    FrameOf(dialog)->addWidget(m_statusBar);
}
