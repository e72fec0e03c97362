#pragma once
// Data exchange between a dialog's controls and its members. Exchanges run in
// the order DoDataExchange calls them; when a field cannot be read, the user
// is told, that field gets the focus with its text selected, and the later
// exchanges of the same pass do nothing.

#include <QString>

class CDialog;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {
    }

    // Reports `message`, focuses and selects control `id`, stops the pass.
    void Fail(int id, const QString& message);
    bool Failed() const { return m_bFailed; }

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;

private:
    bool m_bFailed = false;
};

void DDX_Text(CDataExchange* pDX, int id, QString& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, unsigned& value);
// Binds `control` to the template's control `id` (on the first exchange).
void DDX_Control(CDataExchange* pDX, int id, QWidget& control);

// The messages of a field that does not hold a number.
QString NotANumberMessage();
QString NotAnUnsignedMessage();
