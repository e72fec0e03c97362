#pragma once
// Screen readers name a field after the text that a sighted user reads as
// its name: the static text beside it, the caption above it or the title of
// the group box around it. The name is read from that label's own control,
// so that an edited template cannot leave a field named after an old text.
//
// The label of a control, first match wins:
// 1. the nearest static text of the same frame on the control's line
//    (their heights overlap), on either side;
// 2. the nearest static text of the same frame above the control (their
//    widths overlap);
// 3. the innermost titled group box that holds the control.
// A control's frame is the innermost group box that holds it, else the
// dialog itself: a text beyond a group box's edge belongs to other fields.

#include "platform/Resources.h"

class CDialog;

// The control of `dialog` that labels control `id`; nullptr when the
// template has no such control or nothing labels it.
const ControlTemplate* FindLabel(const DialogTemplate& dialog, int id);

// What the label of control `id` shows now, mnemonic marks removed; empty
// when nothing labels it.
QString LabelText(const CDialog& dialog, int id);

// Gives control `id` its label's text as accessible name. A control that
// nothing labels keeps the name it has.
void NameAfterLabel(CDialog& dialog, int id);
