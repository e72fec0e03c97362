// Pictures: the toolbar strips (with their double-density versions beside
// them, which QPixmap picks up from the "@2x" name), the icon and the splash.
#include "res/InstallResources.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <QIcon>

void InstallPictures()
{
    Resources::AddPixmap(IDR_MAINFRAME, QStringLiteral(":/res/images/toolbar_main.png"));
    Resources::AddPixmap(IDR_SPECTRUM, QStringLiteral(":/res/images/toolbar_spectrum.png"));
    Resources::AddPixmap(IDB_SPLASH, QStringLiteral(":/res/images/splash.png"));
    QIcon icon;
    for (int side : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/res/images/icon_%1.png").arg(side), QSize(side, side));
    Resources::AddIcon(IDR_MAINFRAME, icon);
}
