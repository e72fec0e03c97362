#pragma once
// Errors that escape a command. The command dispatcher catches them and
// reports them in a message box, so a failed write never passes for success.

#include <QString>

#include <exception>

class CException : public std::exception {
public:
    explicit CException(QString message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return "CException"; }

    // The Italian text shown to the user.
    const QString& ReportText() const { return m_message; }

private:
    QString m_message;
};

// A file whose new content could not be written or committed: the text
// names the file and the reason, and says the old file is unchanged.
class CFileException : public CException {
public:
    CFileException(const QString& path, const QString& reason);
};
