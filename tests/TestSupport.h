#pragma once
// Shared set-up of the window tests: the resource tables and an application
// name of "Quendra", as the program has.

#include "res/InstallResources.h"

#include <QCoreApplication>

inline void InitWindowTests()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
    InstallResources();
}
