#pragma once
// The splash window: a frameless picture that closes by itself after about
// 1.5 s, or at once on a click or a key.

#include "platform/CDialog.h"

#include <QPixmap>

class CSpalshDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int kDisplayMilliseconds = 1500;

    explicit CSpalshDlg(int templateId = 0, QWidget* parent = nullptr);

    bool OnInitDialog() override;

    QPixmap m_bmpSplash;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
