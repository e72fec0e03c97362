#pragma once
// The save-file dialog. The filter is written as "name|pattern|...|" pairs;
// the options follow the old flag names.

#include <QString>
#include <QStringList>

class QWidget;

inline constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;

class CFileDialog {
public:
    struct Options {
        unsigned Flags = 0;
        int nMaxFile = 260;  // longest name the dialog returns
    };

    CFileDialog(bool openFileDialog, const QString& defaultExtension, const QString& fileName,
                unsigned flags, const QString& filter, QWidget* parent = nullptr);

    int DoModal();
    QString GetPathName() const { return m_path; }

    // For the dialog host.
    QWidget* Parent() const { return m_parent; }
    QString Title() const;
    QString InitialFileName() const { return m_initialName; }
    QStringList NameFilters() const { return m_nameFilters; }
    void SetPathName(const QString& path) { m_path = path; }

    Options m_ofn;

private:
    QWidget* m_parent;
    QString m_initialName;
    QStringList m_nameFilters;
    QString m_path;
};

// The framework's all-files entry of a filter.
QString AllFilesFilter();
