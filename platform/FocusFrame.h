#pragma once
// The style of the template dialogs' buttons: the application's style with
// a focus frame that can always be seen. Fusion marks a focused push button
// with the same outline as the default button (so the focus on OK, or the
// default button beside a focused one, cannot be told apart), and a focused
// radio button with a faint tint, and only after a Tab or an arrow key. This
// style draws a dotted rectangle in the text colour inside a focused push
// button and around a focused radio button's text, however the focus came.

class QStyle;

// One instance for the whole run, owned by the application object.
QStyle* FocusFrameStyle();
