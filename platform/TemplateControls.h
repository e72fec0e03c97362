#pragma once
// The widget of one control of a dialog template: its kind, text and style
// bits made into a Qt widget, placed later by the template layout. Push and
// radio buttons draw the focus frame (FocusFrame.h); the template's tab
// stops take Tab focus, other buttons and edit fields only a click's. The
// template's text is shown in the installed language.

struct DialogBaseUnits;
class QWidget;
struct ControlTemplate;

QWidget* CreateTemplateControl(const ControlTemplate& control, const DialogBaseUnits& units, QWidget* parent);

// Shows the template's text of `control` on its widget, in the installed
// language (again after the language has changed). Controls without a text
// keep theirs.
void ShowTemplateText(const ControlTemplate& control, QWidget* widget);
