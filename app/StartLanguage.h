#pragma once
// The language a run of the program starts in: the one given with --lang,
// else the one remembered, else Italian, as the program has always started.

#include "app/CommandLine.h"

// Installs the start language (Language.h). A run that opens the windows
// (`remember`) keeps a language given on the command line for the next
// start; help and version only answer in it. False when the program's
// catalogue of that language was not found: the program goes on in Italian
// and nothing is remembered.
bool InstallStartLanguage(const CommandLine& command, bool remember);
