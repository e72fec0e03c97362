#pragma once
// The application object: shows the splash, then runs the main window
// modally; the program ends when the main window closes.

#include "platform/CWinApp.h"

class CQuendraApp : public CWinApp {
public:
    bool InitInstance() override;
};
