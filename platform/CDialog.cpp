#include "platform/CDialog.h"

#include "platform/CDataExchange.h"
#include "platform/CSpinButton.h"
#include "platform/DialogHost.h"
#include "platform/Ids.h"
#include "platform/RadioGroups.h"
#include "platform/TemplateControls.h"
#include "platform/TemplateLayout.h"

#include <QAbstractEventDispatcher>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The area of the template's controls: it asks for the template's size, so a
// resizable window opens at the size the template gives it.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return templateSize; }
    QSize templateSize;
};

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
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto* client = new ClientArea(this);
    m_client = client;
    m_client->setObjectName(QStringLiteral("client"));
    m_baseUnits = DialogBaseUnits::FromFont(QFontMetrics(font()));
    if (m_template) {
        setWindowTitle(TranslatedText(kTemplateContext, m_template->caption));
        m_templateCaption = true;
        CreateControls(*m_template);
    }
    frame->addWidget(m_client, 1);
    OnCreateBars(m_template ? m_template->menuId : 0);
    m_client->installEventFilter(this);
    if (m_template) {
        const QSize size = TemplateSize(*m_template, m_baseUnits);
        client->templateSize = size;
        if (m_template->resizable) {
            m_client->setMinimumSize(size / 2);
        } else {
            m_client->setFixedSize(size);
            frame->setSizeConstraint(QLayout::SetFixedSize);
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
        QWidget* widget = CreateTemplateControl(control, m_baseUnits, m_client);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this, [this, id = control.id] { ExecuteCommand(id); });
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

void CDialog::LayoutClient()
{
    if (!m_client || !m_template)
        return;
    const std::vector<QRect> rects = ControlRects(m_client->size());
    for (std::size_t i = 0; i < m_items.size() && i < rects.size(); ++i)
        m_items[i].widget->setGeometry(rects[i]);
}

std::vector<QRect> CDialog::ControlRects(QSize client) const
{
    return LayoutTemplate(*m_template, m_baseUnits, client);
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        LayoutClient();
    return QDialog::eventFilter(watched, event);
}

void CDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_template)
        return;
    if (m_templateCaption)
        setWindowTitle(TranslatedText(kTemplateContext, m_template->caption));
    for (const Item& item : m_items)
        ShowTemplateText(*item.tmpl, item.widget);
    OnLanguageChanged();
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
            const bool stop = (item.tmpl->style & TabStop) || (item.widget->focusPolicy() & Qt::TabFocus);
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
