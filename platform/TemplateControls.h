#pragma once
// The widget of one control of a dialog template: its kind, text and style
// bits made into a Qt widget, placed later by the template layout. Push and
// radio buttons draw the focus frame (FocusFrame.h); the template's tab
// stops take Tab focus, other buttons and edit fields only a click's.

struct DialogBaseUnits;
class QWidget;
struct ControlTemplate;

QWidget* CreateTemplateControl(const ControlTemplate& control, const DialogBaseUnits& units, QWidget* parent);
