/*
 * Shows a frameless picture centred on the primary screen and ends the dialog with IDOK on a
 * timeout, a click or a key, whichever comes first.
 */
#include "brevant/CSpalshDlg.h"

#include "platform/Ids.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

CSpalshDlg::CSpalshDlg(int templateId, QWidget* parent) : CDialog(templateId, parent)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAccessibleName(QStringLiteral("Quendra"));
}

bool CSpalshDlg::OnInitDialog()
{
    // The picture must be set before this runs, as the window size is fixed here. A 760 x 640
    // pixmap with pixel ratio 2 gives a 380 x 320 window.
    const QSize size = m_bmpSplash.isNull() ? QSize(380, 320) : m_bmpSplash.deviceIndependentSize().toSize();
    Client()->setFixedSize(size);
    setFixedSize(size);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    QTimer::singleShot(kDisplayMilliseconds, this, [this] { EndDialog(IDOK); });
    return false;
}

void CSpalshDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bmpSplash.isNull())
        painter.fillRect(rect(), QColor(16, 32, 48));
    else
        painter.drawPixmap(rect(), m_bmpSplash);
}

void CSpalshDlg::mousePressEvent(QMouseEvent*)
{
    EndDialog(IDOK);
}

void CSpalshDlg::keyPressEvent(QKeyEvent*)
{
    EndDialog(IDOK);
}
