/*
 * Turns a ControlTemplate into a Qt widget. CreateTemplateControl picks the widget class by kind,
 * puts the translated text on it, then applies object name, focus policy and state bits.
 * ShowTemplateText also works on a widget that already exists, so its text can be shown again in
 * another language without rebuilding it. Position and size are not set here; the dialog units
 * only serve to choose an icon's picture size.
 */
#include "platform/TemplateControls.h"

#include "platform/CSpinButton.h"
#include "platform/DialogUnits.h"
#include "platform/FocusFrame.h"
#include "platform/Resources.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

Qt::Alignment AlignmentOf(unsigned style)
{
    Qt::Alignment alignment = (style & CentreText) ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= (style & VCentreText) ? Qt::AlignVCenter : Qt::AlignTop;
    return alignment;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment((control.style & CentreText) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // The pattern has to match the whole text, and an empty field passes; the edit owns the
    // validator.
    if (control.style & DigitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setFrame(control.style & Border);
    return edit;
}

QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(AlignmentOf(control.style));
    // Vertically centred text is not wrapped; other text wraps at the label's width.
    label->setWordWrap(!(control.style & VCentreText));
    if (control.style & Sunken)
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return label;
}

QWidget* CreateWidget(const ControlTemplate& control, const DialogBaseUnits& units, QWidget* parent)
{
    switch (control.kind) {
    case ControlKind::Edit:
        return CreateEdit(control, parent);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(parent);
        // Qt makes buttons in a dialog auto-default, and Enter would then press the focused one
        // instead of the template's DefPushButton.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(parent);
    case ControlKind::GroupBox:
        return new QGroupBox(parent);
    case ControlKind::Static:
        return CreateStatic(control, parent);
    case ControlKind::Icon: {
        auto* label = new QLabel(parent);
        const int side = units.ToPixelsX(control.cx);
        // Asks for a square of at least 32 pixels, from the width alone: a width of 24 still asks
        // for 32, a width of 40 for 40.
        label->setPixmap(Resources::LoadIcon(control.resource).pixmap(qMax(32, side)));
        return label;
    }
    case ControlKind::Spin:
        return new CSpinButton(parent);
    }
    return nullptr;
}

}  // namespace

void ShowTemplateText(const ControlTemplate& control, QWidget* widget)
{
    if (control.text.isEmpty())
        return;
    const QString text = TranslatedText(kTemplateContext, control.text);
    // A label without a buddy would show the '&' itself, so it is removed unless NoPrefix is set.
    // Icon controls are labels too: a text would replace their picture.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(control.style & NoPrefix ? text : QString(text).remove(u'&'));
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(text);
}

QWidget* CreateTemplateControl(const ControlTemplate& control, const DialogBaseUnits& units, QWidget* parent)
{
    QWidget* widget = CreateWidget(control, units, parent);
    ShowTemplateText(control, widget);
    widget->setObjectName(QStringLiteral("item%1").arg(control.id));
    const bool button = control.kind == ControlKind::PushButton || control.kind == ControlKind::DefPushButton
                     || control.kind == ControlKind::RadioButton;
    if (button)
        widget->setStyle(FocusFrameStyle());
    // Without TabStop, buttons and edits still take the focus by click but Tab skips them; other
    // kinds keep Qt's own policy.
    if (control.style & TabStop)
        widget->setFocusPolicy(Qt::StrongFocus);
    else if (button || control.kind == ControlKind::Edit)
        widget->setFocusPolicy(Qt::ClickFocus);
    if (control.style & Disabled)
        widget->setEnabled(false);
    // Hidden explicitly, the widget stays hidden when its parent is shown.
    if (control.style & Hidden)
        widget->hide();
    if (control.kind == ControlKind::GroupBox)
        widget->lower();  // frames stay behind the controls they frame
    return widget;
}
