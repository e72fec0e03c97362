#pragma once
// The main window's base: a dialog with a menu bar, a toolbar and a status
// bar (CBarsDialog.h).

#include "brevant/CBarsDialog.h"

class CTBDialog : public CBarsDialog {
    Q_OBJECT
public:
    CTBDialog(int templateId, QWidget* parent = nullptr) : CBarsDialog(templateId, parent) {}

    // The indicators of the status bar, the toolbar buttons (0 a separator)
    // and the picture strip of their images. Call it in the constructor.
    void Set(const unsigned* indicators, int indicatorCount, const unsigned* buttons, int buttonCount,
             int bitmapId)
    {
        SetBars({indicators, std::size_t(indicatorCount)}, {buttons, std::size_t(buttonCount)}, bitmapId);
    }
};
