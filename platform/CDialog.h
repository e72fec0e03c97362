#pragma once
// A modal dialog bound to a dialog template of the resource tables.
//
// DoModal builds the controls from the template (placed in dialog units of
// the dialog font, TemplateControls.h and TemplateLayout.h), calls
// OnInitDialog, and runs the dialog through the dialog host. Enter runs the
// command of the focused push button or of the default button, else IDOK;
// Escape and the close box run IDCANCEL; F1 runs ID_HELP. Tab walks the
// template's tab stops and groups of radio buttons in template order
// (RadioGroups.h); the field before a spin takes its Up and Down keys
// (CSpinButton.h). Commands of buttons, radio buttons, menus and toolbars
// all go through ExecuteCommand, which reports any CException in a message
// box and then runs the update handlers of every registered command.
//
// The members are defined by concern: building and running the dialog in
// CDialog.cpp, its controls by id in CDialogItems.cpp, commands and keys in
// CDialogCommands.cpp.
//
// When the installed language changes (QEvent::LanguageChange), the dialog
// shows its template's texts again in the new language, and its caption too
// unless the program has set one of its own; then OnLanguageChanged lets a
// derived window show its own texts again.

#include "platform/CCmdTarget.h"
#include "platform/DialogUnits.h"
#include "platform/Resources.h"

#include <QDialog>
#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class CDataExchange;
class QAction;
class QButtonGroup;

class CDialog : public QDialog, public CCmdTarget {
    Q_OBJECT
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    // Building and running (CDialog.cpp).
    int DoModal();
    void EndDialog(int result);
    // What DoModal does before the modal loop: build the controls, run
    // OnInitDialog, focus the first tab stop, update the commands. Hosts and
    // tests that show a dialog without a modal loop call it themselves.
    void InitModal();
    // Builds the controls if not done yet (DoModal does it; tests may too).
    void Create();
    // The area that holds the template's controls, below any bars.
    QWidget* Client() const { return m_client; }
    int TemplateId() const { return m_templateId; }

    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Moves values from the controls to the members (true) or back (false).
    // False when a field could not be read; the user has been told.
    bool UpdateData(bool saveAndValidate = true);

    virtual void OnOK();
    virtual void OnCancel();

    // Controls by id (CDialogItems.cpp); nullptr when the template has no
    // such control.
    QWidget* GetDlgItem(int id) const;
    template <class W>
    W* GetDlgItemAs(int id) const { return qobject_cast<W*>(GetDlgItem(id)); }
    // The control built from the template's control at `index` (template
    // order), for controls found by their place, such as unnumbered labels.
    QWidget* GetItemAt(std::size_t index) const { return index < m_items.size() ? m_items[index].widget : nullptr; }
    QString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const QString& text);
    bool IsDlgButtonChecked(int id) const;
    // Selects `checkId` among the radio buttons first..last (0 selects none).
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // A caption of the program's own, kept through a change of language.
    void SetWindowText(const QString& text)
    {
        m_templateCaption = false;
        setWindowTitle(text);
    }

    // Puts `widget` in the place of control `id` (same rectangle, tab
    // position and accessible name) and retires the placeholder. The widget
    // keeps its own focus policy: it is a tab stop when it takes Tab focus.
    void ReplaceControl(int id, QWidget* widget);

    // Commands (CDialogCommands.cpp).
    void ExecuteCommand(unsigned id);
    void UpdateAllCommandUI();
    // Actions whose enabled and checked state the update handlers keep.
    void RegisterCommandAction(QAction* action);
    const std::vector<QAction*>& CommandActions() const { return m_commandActions; }

    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

protected:
    // Bars of derived windows, given the template's menu (0 for none): the
    // menu bar goes above everything, the toolbar above the client, the
    // status bar below it, all in the dialog's QVBoxLayout.
    virtual void OnCreateBars(int menuId) { Q_UNUSED(menuId); }
    // After the template's texts have been shown in a new language: the
    // texts a window sets itself (captions, names, lines it composes).
    virtual void OnLanguageChanged() {}

    void changeEvent(QEvent* event) override;
    // Where the template's controls go (one rectangle each, template order)
    // in a client area of `client`: LayoutTemplate() unless a window lays
    // its controls out in its own way. Runs on every resize of the client.
    virtual std::vector<QRect> ControlRects(QSize client) const;
    const DialogTemplate* Template() const { return m_template; }
    const DialogBaseUnits& BaseUnits() const { return m_baseUnits; }

    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets of the template, their radio groups, Tab ring and spin
    // buddies, and their places in the client area.
    void CreateControls(const DialogTemplate& tmpl);
    void LayoutClient();
    // The command Enter runs.
    unsigned DefaultCommand() const;

    struct Item {
        const ControlTemplate* tmpl;
        QWidget* widget;
    };

    int m_templateId;
    const DialogTemplate* m_template = nullptr;
    QWidget* m_client = nullptr;
    DialogBaseUnits m_baseUnits;
    std::vector<Item> m_items;  // in template order, one per control
    std::map<int, std::size_t> m_itemById;
    std::vector<QButtonGroup*> m_radioGroups;
    std::vector<QAction*> m_commandActions;
    bool m_inDataExchange = false;
    bool m_templateCaption = false;  // the caption is the template's
};
