#pragma once
// The spectrum window's base: a dialog with a menu bar and a toolbar,
// without a status bar (CBarsDialog.h).

#include "brevant/CBarsDialog.h"

class CTBBDialog : public CBarsDialog {
    Q_OBJECT
public:
    CTBBDialog(int templateId, QWidget* parent = nullptr) : CBarsDialog(templateId, parent) {}

    // The toolbar buttons (0 a separator) and the picture strip of their
    // images. Call it in the constructor.
    void Set(const unsigned* buttons, int buttonCount, int bitmapId)
    {
        SetBars({}, {buttons, std::size_t(buttonCount)}, bitmapId);
    }
};
