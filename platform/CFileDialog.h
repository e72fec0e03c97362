#pragma once
// The file dialog, in its save form (the default: it asks before replacing a
// file that exists) or its open form (only an existing file can be chosen).
// The filter is written as "name|pattern|...|" pairs; the entry the user
// the dialog opens on, and after OK the one the user left selected, is
// SelectedFilter, from 0.

#include <QString>
#include <QStringList>

class QWidget;

class CFileDialog {
public:
    CFileDialog(const QString& fileName, const QString& filter, QWidget* parent = nullptr);
    enum class Form { Save, Open };
    CFileDialog(Form form, const QString& fileName, const QString& filter, QWidget* parent = nullptr);

    int DoModal();
    QString GetPathName() const { return m_path; }
    bool IsOpenForm() const { return m_form == Form::Open; }

    // For the dialog host.
    QWidget* Parent() const { return m_parent; }
    QString Title() const;
    QString InitialFileName() const { return m_initialName; }
    QStringList NameFilters() const { return m_nameFilters; }
    void SetPathName(const QString& path) { m_path = path; }

    // The filter entry (from 0, in the filter's order) the dialog opens on,
    // and after OK the one the user left chosen.
    int SelectedFilter() const { return m_selectedFilter; }
    void SetSelectedFilter(int index) { m_selectedFilter = index; }

private:
    Form m_form = Form::Save;
    QWidget* m_parent;
    QString m_initialName;
    QStringList m_nameFilters;
    QString m_path;
    int m_selectedFilter = 0;
};

// The framework's all-files entry of a filter.
QString AllFilesFilter();
