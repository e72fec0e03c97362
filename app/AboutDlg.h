#pragma once
// The about box: program name, version and the two credit lines.

#include "platform/CDialog.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr) : CDialog(IDD_ABOUTBOX, parent) {}
};
