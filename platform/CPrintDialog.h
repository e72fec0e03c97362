#pragma once
// The print dialog, or the print-setup dialog when built setup-only. Run it
// through CWinApp::DoPrintDialog to edit the application-wide printer, or
// through DoModal with a printer of the caller's. Both offer the printers of
// the system and printing into a PDF file, which is all a machine without a
// printer has; neither offers a page range, a selection or collation.

class QPrinter;
class QWidget;

class CPrintDialog {
public:
    explicit CPrintDialog(bool printSetupOnly, QWidget* parent = nullptr)
        : m_setupOnly(printSetupOnly), m_parent(parent)
    {
    }

    int DoModal(QPrinter& printer);

    bool IsSetupOnly() const { return m_setupOnly; }
    QWidget* Parent() const { return m_parent; }

private:
    bool m_setupOnly;
    QWidget* m_parent;
};
