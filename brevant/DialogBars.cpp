/*
 * Builds a dialog's menu bar, toolbar and status bar from resource templates and id lists, and
 * shows their texts again after a change of language. The lists are stored first; Create then
 * builds the bars in turn. They meet in Action, which makes a command's QAction on the first
 * request and hands out that same one afterwards. The untranslated texts kept beside the actions
 * and popups are what Retranslate starts from. Triggering an action passes its id to the dialog's
 * ExecuteCommand.
 */
#include "brevant/DialogBars.h"

#include "platform/CDialog.h"
#include "platform/Resources.h"

#include <QAction>
#include <QCoreApplication>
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
    // A path without ".png" comes through the replacement unchanged; without the second test the
    // ordinary strip would then be cut as if it were dense. For image 3 the ordinary cut starts at
    // x = 48, the dense one at x = 96 and measures 32 x 30.
    if (!dense.isNull() && densePath != path) {
        QPixmap image = dense.copy(QRect(QPoint(index * 2 * kButtonImageSize.width(), 0), kButtonImageSize * 2));
        image.setDevicePixelRatio(2.0);
        icon.addPixmap(image);
    }
    return icon;
}

// The dialog must already have its layout, and that must be a QVBoxLayout: the cast does not check
// it.
QVBoxLayout* FrameOf(CDialog& dialog)
{
    return static_cast<QVBoxLayout*>(dialog.layout());
}

}  // namespace

// Copies both lists, so the caller's arrays need not outlive the call. Nothing is built here:
// Create reads the lists, so they must be set before it runs.
void DialogBars::Set(std::span<const unsigned> indicators, std::span<const unsigned> buttons, int bitmapId)
{
    m_indicators.assign(indicators.begin(), indicators.end());
    m_buttons.assign(buttons.begin(), buttons.end());
    m_bitmapId = bitmapId;
}

QString DialogBars::IdleMessage()
{
    return QCoreApplication::translate("DialogBars", "Pronto");
}

QAction* DialogBars::ActionFor(unsigned id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// The first request for an id decides the action's source text; a later one gets the same action
// and its `menuText` is ignored.
QAction* DialogBars::Action(CDialog& dialog, unsigned id, const QString& menuText)
{
    if (QAction* existing = ActionFor(id))
        return existing;
    auto* action = new QAction(&dialog);
    action->setData(id);
    // Stored before ShowActionTexts runs, because that looks the text up in this map.
    m_menuTexts[id] = menuText;
    ShowActionTexts(action, id);
    action->setEnabled(false);  // until its update handler says otherwise
    // The dialog is both the action's parent and the connection's context, so the captured
    // reference is not used once the dialog is gone.
    QObject::connect(action, &QAction::triggered, &dialog, [&dialog, id] { dialog.ExecuteCommand(id); });
    m_actions[id] = action;
    dialog.RegisterCommandAction(action);
    return action;
}

// The menu item's text, or the tip for a button without a menu item; the
// status part of the prompt; the tip, or the menu text without its '&'. A
// menu text is translated whole, shortcut included ("&Apri...\tCtrl+O" as
// the catalogue holds it), and shown without the shortcut, which the
// action carries itself.
void DialogBars::ShowActionTexts(QAction* action, unsigned id) const
{
    const QString prompt = Resources::LoadString(id);
    const QString tip = PromptTipText(prompt);
    const auto source = m_menuTexts.find(id);
    const QString text = source == m_menuTexts.end()
                             ? QString()
                             : TranslatedText(kMenuContext, source->second).section(u'\t', 0, 0);
    action->setText(text.isEmpty() ? tip : text);
    action->setStatusTip(PromptStatusText(prompt));
    action->setToolTip(tip.isEmpty() ? QString(text).remove(u'&') : tip);
}

void DialogBars::AddMenuItems(CDialog& dialog, QMenu* menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(TranslatedText(kMenuContext, item.text));
            m_popups.emplace_back(sub, item.text);
            // Actions start out disabled, so the command states are brought up to date each time
            // just before the popup opens.
            QObject::connect(sub, &QMenu::aboutToShow, &dialog, &CDialog::UpdateAllCommandUI);
            AddMenuItems(dialog, sub, item.children);
        } else {
            // "Text\tCtrl+E": the part after the tab is the item's shortcut,
            // which the window answers while it is active.
            const qsizetype tab = item.text.indexOf(u'\t');
            QAction* action = Action(dialog, item.command, item.text);
            if (tab >= 0) {
                // In "&Apri...\tCtrl+O" the tab is at index 8, so "Ctrl+O" from index 9 on is
                // parsed. It is read from the source text in portable form, so a change of
                // language leaves the shortcut alone.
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
    // The menu bar comes first so that its items create the shared actions with their menu texts.
    // With the toolbar first, a shared command would keep the empty source text that CreateToolBar
    // passes.
    CreateMenuBar(dialog, menuId);
    if (!m_buttons.empty())
        CreateToolBar(dialog);
    if (!m_indicators.empty())
        CreateStatusBar(dialog);
    ShowBarNames();
}

void DialogBars::CreateMenuBar(CDialog& dialog, int menuId)
{
    const MenuTemplate* menu = Resources::FindMenu(menuId);
    // Without a template m_menuBar stays null, and Create still goes on to the other bars.
    if (!menu)
        return;
    m_menuBar = new QMenuBar(&dialog);
    for (const MenuItemTemplate& popup : menu->popups) {
        QMenu* top = m_menuBar->addMenu(TranslatedText(kMenuContext, popup.text));
        m_popups.emplace_back(top, popup.text);
        QObject::connect(top, &QMenu::aboutToShow, &dialog, &CDialog::UpdateAllCommandUI);
        AddMenuItems(dialog, top, popup.children);
    }
    FrameOf(dialog)->setMenuBar(m_menuBar);
}

void DialogBars::CreateToolBar(CDialog& dialog)
{
    m_toolBar = new QToolBar(&dialog);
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
        QAction* action = Action(dialog, id, QString());
        // Separators use up no image: for the buttons 7, 0, 9 the strip's images 0 and 1 go to 7
        // and 9.
        action->setIcon(StripImage(m_bitmapId, image++));
        m_toolBar->addAction(action);
    }
    // A layout's menu bar is not one of its items, so index 0 puts the toolbar directly below the
    // menu bar and above the content.
    FrameOf(dialog)->insertWidget(0, m_toolBar);
}

void DialogBars::CreateStatusBar(CDialog& dialog)
{
    m_statusBar = new QStatusBar(&dialog);
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->showMessage(IdleMessage());
    for (unsigned id : m_indicators) {
        if (id == 0)
            continue;
        auto* label = new QLabel(Resources::LoadString(id), m_statusBar);
        // A permanent widget stays visible beside a message, whereas an ordinary one would be
        // hidden by the idle message, which has no timeout.
        m_statusBar->addPermanentWidget(label);
        m_indicatorLabels.emplace_back(label, id);
    }
    FrameOf(dialog)->addWidget(m_statusBar);
}

// The bars' names for screen readers, and the toolbar buttons' names: each
// after its tip, not after the menu item it shares its action with
// ("Segnale Modulante" would name a save button and a spectrum button alike).
void DialogBars::ShowBarNames()
{
    if (m_menuBar)
        m_menuBar->setAccessibleName(QCoreApplication::translate("DialogBars", "Barra dei menu"));
    if (m_statusBar)
        m_statusBar->setAccessibleName(QCoreApplication::translate("DialogBars", "Barra di stato"));
    if (!m_toolBar)
        return;
    m_toolBar->setAccessibleName(QCoreApplication::translate("DialogBars", "Barra degli strumenti"));
    for (unsigned id : m_buttons) {
        const QString tip = PromptTipText(Resources::LoadString(id));
        QWidget* button = id == 0 ? nullptr : m_toolBar->widgetForAction(ActionFor(id));
        if (button && !tip.isEmpty())
            button->setAccessibleName(tip);
    }
}

void DialogBars::Retranslate()
{
    for (const auto& [menu, source] : m_popups)
        menu->setTitle(TranslatedText(kMenuContext, source));
    for (const auto& [id, action] : m_actions)
        ShowActionTexts(action, id);
    for (const auto& [label, id] : m_indicatorLabels)
        label->setText(Resources::LoadString(id));
    if (m_statusBar)
        m_statusBar->showMessage(IdleMessage());
    ShowBarNames();
}
