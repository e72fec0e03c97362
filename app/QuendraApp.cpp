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
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;

    // The program ends here, without a message loop of its own.
    return false;
}
