#include "platform/CDialog.h"

#include "platform/CDataExchange.h"
#include "platform/CException.h"
#include "platform/CSpinButton.h"
#include "platform/CWinApp.h"
#include "platform/DialogHost.h"
#include "platform/FocusFrame.h"
#include "platform/Ids.h"
#include "platform/MessageBox.h"
#include "platform/RadioGroups.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const CommandEntry<CDialog> kDialogCommands[] = {
    {.id = IDOK, .handler = &CDialog::OnOK},
    {.id = IDCANCEL, .handler = &CDialog::OnCancel},
};

// Controls at least this tall (dialog units) share the extra height of a
// resized window; the others keep their height and move with what is above.
constexpr int kStretchableHeight = 30;

// The area of the template's controls: it asks for the template's size, so a
// resizable window opens at the size the template gives it.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return templateSize; }
    QSize templateSize;
};

// What Tab stops at: the template's tab stops and one button of each group
// of radio buttons.
bool IsTabStop(const QWidget& widget)
{
    return widget.focusPolicy() & Qt::TabFocus;
}

Qt::Alignment AlignmentOf(unsigned style)
{
    Qt::Alignment alignment = (style & CentreText) ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= (style & VCentreText) ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

}  // namespace

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId)
{
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
                if (isVisible())
                    UpdateAllCommandUI();
            });
}

CDialog::~CDialog() = default;

void CDialog::Create()
{
    if (m_client)
        return;
    m_template = Resources::FindDialog(m_templateId);
    m_frameLayout = new QVBoxLayout(this);
    m_frameLayout->setContentsMargins(0, 0, 0, 0);
    m_frameLayout->setSpacing(0);
    auto* client = new ClientArea(this);
    m_client = client;
    m_client->setObjectName(QStringLiteral("client"));
    m_baseUnits = DialogBaseUnits::FromFont(QFontMetrics(font()));
    if (m_template) {
        setWindowTitle(m_template->caption);
        CreateControls(*m_template);
    }
    m_frameLayout->addWidget(m_client, 1);
    OnCreateBars();
    m_client->installEventFilter(this);
    if (m_template) {
        const QSize size(m_baseUnits.ToPixelsX(m_template->cx), m_baseUnits.ToPixelsY(m_template->cy));
        client->templateSize = size;
        if (m_template->resizable) {
            m_client->setMinimumSize(size / 2);
        } else {
            m_client->setFixedSize(size);
            m_frameLayout->setSizeConstraint(QLayout::SetFixedSize);
        }
        // A template's tool-window caption is not asked of Qt: Qt::Tool would
        // take the dialog out of the task list, and clearing Qt::Tool would
        // clear the Qt::Window bit it shares with Qt::Dialog, turning a
        // dialog with a parent into a child widget drawn inside the parent.
    }
    adjustSize();
}

void CDialog::CreateControls(const DialogTemplate& tmpl)
{
    QButtonGroup* radios = nullptr;
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& control : tmpl.controls) {
        QWidget* widget = CreateControl(control);
        if (control.kind == ControlKind::RadioButton) {
            if (!radios || (control.style & Group)) {
                radios = new QButtonGroup(this);
                m_radioGroups.push_back(radios);
            }
            radios->addButton(static_cast<QRadioButton*>(widget), control.id);
        } else if (control.style & Group) {
            radios = nullptr;
        }
        // A group of radio buttons is a stop of the ring at its template
        // place, whichever of its buttons takes the stop.
        if ((control.style & TabStop) || control.kind == ControlKind::RadioButton) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        }
        // The field just before a spin is the one it steps (the old
        // automatic buddy): its Up and Down keys step it too.
        if (control.kind == ControlKind::Spin && !m_items.empty() && m_items.back().tmpl->kind == ControlKind::Edit)
            static_cast<CSpinButton*>(widget)->SetKeyBuddy(m_items.back().widget);
        m_items.push_back({&control, widget});
        if (control.id != IDC_STATIC && control.id != 0)
            m_itemById[control.id] = m_items.size() - 1;
    }
    for (QButtonGroup* group : m_radioGroups)
        EnableRadioGroupKeys(group);
    LayoutClient();
}

QWidget* CDialog::CreateControl(const ControlTemplate& control)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(m_client);
        edit->setAlignment((control.style & CentreText) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (control.style & DigitsOnly)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->setFrame(control.style & Border);
        widget = edit;
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(control.text, m_client);
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { ExecuteCommand(id); });
        widget = button;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(control.text, m_client);
        connect(radio, &QRadioButton::clicked, this, [this, id = control.id] { ExecuteCommand(id); });
        widget = radio;
        break;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(control.text, m_client);
        widget = box;
        break;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(m_client);
        label->setTextFormat(Qt::PlainText);
        label->setText(control.style & NoPrefix ? control.text : QString(control.text).remove(u'&'));
        label->setAlignment(AlignmentOf(control.style));
        label->setWordWrap(!(control.style & VCentreText));
        if (control.style & Sunken)
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        widget = label;
        break;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(m_client);
        const int side = m_baseUnits.ToPixelsX(control.cx);
        label->setPixmap(Resources::LoadIcon(control.resource).pixmap(qMax(32, side)));
        widget = label;
        break;
    }
    case ControlKind::Spin:
        widget = new CSpinButton(m_client);
        break;
    }
    widget->setObjectName(QStringLiteral("item%1").arg(control.id));
    const bool button = control.kind == ControlKind::PushButton || control.kind == ControlKind::DefPushButton
                     || control.kind == ControlKind::RadioButton;
    if (button)
        widget->setStyle(FocusFrameStyle());
    if (control.style & TabStop)
        widget->setFocusPolicy(Qt::StrongFocus);
    else if (button || control.kind == ControlKind::Edit)
        widget->setFocusPolicy(Qt::ClickFocus);
    if (control.style & Disabled)
        widget->setEnabled(false);
    if (control.style & Hidden)
        widget->hide();
    if (control.kind == ControlKind::GroupBox)
        widget->lower();  // frames stay behind the controls they frame
    return widget;
}

void CDialog::LayoutClient()
{
    if (!m_client || !m_template)
        return;
    const int templateWidth = m_baseUnits.ToPixelsX(m_template->cx);
    const int templateHeight = m_baseUnits.ToPixelsY(m_template->cy);
    const QSize now = m_client->size();
    const bool scale = m_template->resizable && now.width() > 0 && now.height() > 0;

    int stretchTotal = 0;
    for (const Item& item : m_items) {
        if (item.tmpl->cy >= kStretchableHeight && !(item.tmpl->style & Hidden))
            stretchTotal += item.tmpl->cy;
    }
    const int extra = scale ? now.height() - templateHeight : 0;

    for (const Item& item : m_items) {
        const ControlTemplate& c = *item.tmpl;
        QRect r = m_baseUnits.ToPixels(c.x, c.y, c.cx, c.cy);
        if (scale) {
            const int left = r.left() * now.width() / templateWidth;
            const int right = (r.left() + r.width()) * now.width() / templateWidth;
            int shift = 0;
            for (const Item& other : m_items) {
                const ControlTemplate& o = *other.tmpl;
                if (o.cy >= kStretchableHeight && !(o.style & Hidden) && o.y + o.cy <= c.y && stretchTotal > 0)
                    shift += extra * o.cy / stretchTotal;
            }
            int height = r.height();
            if (c.cy >= kStretchableHeight && stretchTotal > 0)
                height = qMax(8, height + extra * c.cy / stretchTotal);
            r = QRect(left, r.top() + shift, right - left, height);
        }
        item.widget->setGeometry(r);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        LayoutClient();
    return QDialog::eventFilter(watched, event);
}

int CDialog::DoModal()
{
    InitModal();
    return DialogHost::Current().RunModal(*this);
}

void CDialog::InitModal()
{
    Create();
    if (OnInitDialog()) {
        for (const Item& item : m_items) {
            const bool stop = (item.tmpl->style & TabStop) || IsTabStop(*item.widget);
            if (stop && item.widget->isEnabled() && !item.widget->isHidden()) {
                item.widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    UpdateAllCommandUI();
}

void CDialog::EndDialog(int result)
{
    QDialog::done(result);
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::UpdateData(bool saveAndValidate)
{
    Create();
    if (m_inDataExchange)
        return false;
    m_inDataExchange = true;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    m_inDataExchange = false;
    return !exchange.Failed();
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto it = m_itemById.find(id);
    return it == m_itemById.end() ? nullptr : m_items[it->second].widget;
}

QString CDialog::GetDlgItemText(int id) const
{
    QWidget* widget = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    return QString();
}

void CDialog::SetDlgItemText(int id, const QString& text)
{
    QWidget* widget = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(text);
}

bool CDialog::IsDlgButtonChecked(int id) const
{
    auto* button = GetDlgItemAs<QAbstractButton>(id);
    return button && button->isChecked();
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id) {
        auto* button = GetDlgItemAs<QAbstractButton>(id);
        if (!button)
            continue;
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        if (group)
            group->setExclusive(false);  // an exclusive group refuses to clear its last button
        button->setChecked(id == checkId);
        if (group)
            group->setExclusive(exclusive);
    }
}

void CDialog::ReplaceControl(int id, QWidget* widget)
{
    const auto it = m_itemById.find(id);
    if (it == m_itemById.end())
        return;
    Item& item = m_items[it->second];
    QWidget* placeholder = item.widget;
    widget->setParent(m_client);
    widget->setGeometry(placeholder->geometry());
    widget->setObjectName(placeholder->objectName());
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(placeholder->accessibleName());
    QWidget::setTabOrder(placeholder, widget);
    // The widget keeps its own focus policy: one that takes the keyboard (a
    // table) joins the ring at the placeholder's place, so that it can be
    // reached without a mouse, and shows its focus as the buttons do; one
    // that does not (a scope pane) stays out.
    if (IsTabStop(*widget))
        widget->setStyle(FocusFrameStyle());
    widget->setVisible(!placeholder->isHidden());
    widget->stackUnder(placeholder);
    item.widget = widget;
    placeholder->hide();
    placeholder->deleteLater();
}

void CDialog::ExecuteCommand(unsigned id)
{
    try {
        OnCmdMsg(id, CmdRequest::Execute, nullptr);
    } catch (const CException& error) {
        AfxMessageBox(error.ReportText(), MB_OK | MB_ICONSTOP);
    }
    UpdateAllCommandUI();
}

void CDialog::UpdateAllCommandUI()
{
    for (QAction* action : m_commandActions) {
        CCmdUI ui(action->data().toUInt(), *action);
        UpdateCommandUI(ui);
    }
}

void CDialog::RegisterCommandAction(QAction* action)
{
    m_commandActions.push_back(action);
}

bool CDialog::OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui)
{
    if (Dispatch(this, kDialogCommands, id, request, ui))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, request, ui);
}

unsigned CDialog::DefaultCommand() const
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        for (const Item& item : m_items) {
            if (item.widget == focused)
                return item.tmpl->id;
        }
    }
    for (const Item& item : m_items) {
        if (item.tmpl->kind == ControlKind::DefPushButton && item.widget->isEnabled())
            return item.tmpl->id;
    }
    return IDOK;
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            ExecuteCommand(DefaultCommand());
            return;
        }
        break;
    case Qt::Key_Escape:
        ExecuteCommand(IDCANCEL);
        return;
    case Qt::Key_F1:
        ExecuteCommand(ID_HELP);
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void CDialog::reject()
{
    ExecuteCommand(IDCANCEL);
}

void CDialog::accept()
{
    ExecuteCommand(IDOK);
}
