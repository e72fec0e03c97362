#pragma once
// Message boxes with the application name as caption, through the dialog
// host. The parent is the active modal window, so a box over a dialog stays
// over that dialog.

#include <QString>

int AfxMessageBox(const QString& text, unsigned type = 0);
int AfxMessageBox(unsigned stringId, unsigned type = 0);
