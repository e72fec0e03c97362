/*
 * Finds a control's label by geometry in template coordinates, then reads the text from the live
 * widget. FindLabel runs NearestText twice over the same candidates, with a gap function deciding
 * which texts qualify and how far off they are, and falls back to the titled frame. LabelText maps
 * the template entry back to its widget by index, and NameAfterLabel puts the result on the
 * control.
 */
#include "platform/ControlLabels.h"

#include "platform/CDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QRect>

#include <algorithm>
#include <optional>

namespace {

QRect RectOf(const ControlTemplate& control)
{
    return QRect(control.x, control.y, control.cx, control.cy);
}

int Area(const ControlTemplate& control)
{
    return control.cx * control.cy;
}

bool Holds(const ControlTemplate& box, const ControlTemplate& control)
{
    // A box does not hold itself. Shared edges count as inside, so a control flush with the border
    // is still held.
    return box.kind == ControlKind::GroupBox && &box != &control && RectOf(box).contains(RectOf(control));
}

// The innermost group box that holds `control` (a titled one only, if so
// asked); nullptr for the dialog itself.
const ControlTemplate* FrameOf(const DialogTemplate& dialog, const ControlTemplate& control, bool titled = false)
{
    const ControlTemplate* frame = nullptr;
    for (const ControlTemplate& box : dialog.controls) {
        // Of nested boxes the smallest area wins; on equal areas the earlier one in the template
        // stays.
        if (Holds(box, control) && !(titled && box.text.isEmpty()) && (!frame || Area(box) < Area(*frame)))
            frame = &box;
    }
    return frame;
}

bool SharesLine(const ControlTemplate& a, const ControlTemplate& b)
{
    // Boxes that merely touch do not overlap: with a at y 10, height 8, and b at y 18, the test 18
    // < 10 + 8 fails.
    return a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool SharesColumn(const ControlTemplate& a, const ControlTemplate& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx;
}

using Gap = std::optional<int> (*)(const ControlTemplate& text, const ControlTemplate& control);

// The static text of the control's frame with the smallest gap, the first
// in template order on a tie; nullptr when `gap` admits none.
const ControlTemplate* NearestText(const DialogTemplate& dialog, const ControlTemplate& control, Gap gap)
{
    const ControlTemplate* frame = FrameOf(dialog, control);
    const ControlTemplate* nearest = nullptr;
    int nearestGap = 0;
    for (const ControlTemplate& text : dialog.controls) {
        // Frames are compared by address: the same template entry, or null on both sides for the
        // dialog itself. Untitled boxes separate texts here too.
        if (text.kind != ControlKind::Static || text.text.isEmpty() || &text == &control
            || FrameOf(dialog, text) != frame)
            continue;
        const std::optional<int> g = gap(text, control);
        if (g && (!nearest || *g < nearestGap)) {
            nearest = &text;
            nearestGap = *g;
        }
    }
    return nearest;
}

std::optional<int> GapOnLine(const ControlTemplate& text, const ControlTemplate& control)
{
    if (!SharesLine(text, control))
        return std::nullopt;
    // The 0 covers boxes that overlap sideways. A text at x 10, width 30, left of a control at x
    // 45 gives 45 - 40 = 5.
    return std::max({0, text.x - (control.x + control.cx), control.x - (text.x + text.cx)});
}

std::optional<int> GapAbove(const ControlTemplate& text, const ControlTemplate& control)
{
    // Negative when the text reaches below the control's top edge; 0, just touching, is accepted.
    const int gap = control.y - (text.y + text.cy);
    if (!SharesColumn(text, control) || gap < 0)
        return std::nullopt;
    return gap;
}

// A group box title shows "&x" as an underlined x and "&&" as "&".
QString WithoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and copies the next character unchecked, which is how "&&" yields one
        // "&". A single "&" at the very end is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace

const ControlTemplate* FindLabel(const DialogTemplate& dialog, int id)
{
    const auto control = std::ranges::find(dialog.controls, id, &ControlTemplate::id);
    if (control == dialog.controls.end())
        return nullptr;
    if (const ControlTemplate* text = NearestText(dialog, *control, GapOnLine))
        return text;
    if (const ControlTemplate* text = NearestText(dialog, *control, GapAbove))
        return text;
    return FrameOf(dialog, *control, true);
}

QString LabelText(const CDialog& dialog, int id)
{
    const DialogTemplate* tmpl = Resources::FindDialog(dialog.TemplateId());
    const ControlTemplate* label = tmpl ? FindLabel(*tmpl, id) : nullptr;
    if (!label)
        return QString();
    // The label's offset in the template's array serves as the item index, because static texts
    // may share one id and could not be told apart by it.
    QWidget* widget = dialog.GetItemAt(static_cast<std::size_t>(label - tmpl->controls.data()));
    if (auto* text = qobject_cast<QLabel*>(widget))
        return text->text();  // plain text, shown as it stands
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return WithoutMnemonics(box->title());
    return QString();
}

void NameAfterLabel(CDialog& dialog, int id)
{
    QWidget* control = dialog.GetDlgItem(id);
    const QString name = LabelText(dialog, id);
    if (control && !name.isEmpty())
        control->setAccessibleName(name);
}
