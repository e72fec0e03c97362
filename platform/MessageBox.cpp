/*
 * Forwards message boxes to the current DialogHost, the id form after looking up its text; the
 * parent is the modal window, else the active one, else none.
 */
#include "platform/MessageBox.h"

#include "platform/DialogHost.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QWidget>

int AfxMessageBox(const QString& text, unsigned type)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    return DialogHost::Current().MessageBox(parent, text, QCoreApplication::applicationName(), type);
}

int AfxMessageBox(unsigned stringId, unsigned type)
{
    return AfxMessageBox(Resources::LoadString(stringId), type);
}
