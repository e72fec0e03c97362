#include "platform/CFileDialog.h"

#include "platform/DialogHost.h"

#include <QCoreApplication>

CFileDialog::CFileDialog(const QString& fileName, const QString& filter, QWidget* parent)
    : m_parent(parent), m_initialName(fileName)
{
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the parentheses of the name; "*.*" would
        // only match names with a dot, so the all-files entry shows "*.*" but
        // matches with "*".
        QString name = parts[i];
        if (parts[i + 1] == QLatin1String("*.*"))
            name = name.left(name.indexOf(u'(')).trimmed() + QStringLiteral(" (*)");
        m_nameFilters << name;
    }
}

CFileDialog::CFileDialog(Form form, const QString& fileName, const QString& filter, QWidget* parent)
    : CFileDialog(fileName, filter, parent)
{
    m_form = form;
}

int CFileDialog::DoModal()
{
    return DialogHost::Current().RunFileDialog(*this);
}

QString CFileDialog::Title() const
{
    return m_form == Form::Open ? QCoreApplication::translate("CFileDialog", "Apri")
                                : QCoreApplication::translate("CFileDialog", "Salva con nome");
}

QString AllFilesFilter()
{
    return QCoreApplication::translate("CFileDialog", "Tutti i file (*.*)|*.*|");
}
