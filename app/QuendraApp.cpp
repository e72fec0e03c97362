#include "app/QuendraApp.h"

#include "app/QuendraDlg.h"
#include "brevant/CSpalshDlg.h"
#include "platform/Resources.h"
#include "res/resource.h"

bool CQuendraApp::InitInstance()
{
    Enable3dControls();

    {
        CSpalshDlg splash(0, nullptr);
        splash.m_bmpSplash = Resources::LoadPixmap(IDB_SPLASH);
        splash.DoModal();
    }

    CQuendraDlg dialog(nullptr);
    dialog.DoModal();

    // The program ends here, without a message loop of its own.
    return false;
}
