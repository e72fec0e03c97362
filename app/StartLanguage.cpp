/*
 * Applies the command line's language, else the saved one, remembering only explicit choices.
 */
#include "app/StartLanguage.h"

bool InstallStartLanguage(const CommandLine& command, bool remember)
{
    if (!ApplyLanguage(command.language.value_or(SavedLanguage())))
        return false;
    if (remember && command.language)
        SaveLanguage(*command.language);
    return true;
}
