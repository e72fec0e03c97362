/*
 * Calls the four installers in turn; none takes another's result.
 */
#include "res/InstallResources.h"

void InstallResources()
{
    InstallStringTable();
    InstallDialogTemplates();
    InstallMenus();
    InstallPictures();
}
