#pragma once
// Puts the program's resource tables in place; called once at start-up and
// by every test that builds a window. Calling it again does no harm.

void InstallResources();

void InstallStringTable();
void InstallDialogTemplates();
void InstallMenus();
void InstallPictures();
