/*
 * Hands the dialog and the caller's printer to the current host.
 */
#include "platform/CPrintDialog.h"

#include "platform/DialogHost.h"

int CPrintDialog::DoModal(QPrinter& printer)
{
    return DialogHost::Current().RunPrintDialog(*this, printer);
}
