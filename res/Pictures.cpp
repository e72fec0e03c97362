// Pictures: the toolbar strips (with their double-density versions beside
// them, which QPixmap picks up from the "@2x" name), the icon and the splash
// (an uncompressed bitmap, read in a quarter of the time its PNG took).
#include "res/InstallResources.h"

#include "platform/Resources.h"
#include "res/resource.h"

#include <QIcon>

namespace {

// The window icon holds the sizes a window manager asks for: title bar,
// task bar, window switcher. On X11 every size goes to the display server
// with each window that is shown, and each is decoded when it is added, so
// the 128 and 256 pixel pictures and the SVG stay with the icon theme files
// of the installed package, where the desktop finds them.
constexpr int kWindowIconSides[] = {16, 32, 48, 64};

}  // namespace

void InstallPictures()
{
    Resources::AddPixmap(IDR_MAINFRAME, QStringLiteral(":/res/images/toolbar_main.png"));
    Resources::AddPixmap(IDR_SPECTRUM, QStringLiteral(":/res/images/toolbar_spectrum.png"));
    Resources::AddPixmap(IDB_SPLASH, QStringLiteral(":/res/images/splash.bmp"));
    QIcon icon;
    for (int side : kWindowIconSides)
        icon.addFile(QStringLiteral(":/res/images/icon_%1.png").arg(side), QSize(side, side));
    Resources::AddIcon(IDR_MAINFRAME, icon);
}
