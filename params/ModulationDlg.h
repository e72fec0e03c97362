#pragma once
// The parameter dialog (template IDD_MODULATION): carrier amplitude and
// frequency, frequency deviation, phase shift, simulation time and the bit
// sequence, and the choice between the two variants of the family that the
// record's scheme code names. The modulation commands open it with a caption
// of their own, after putting a code of their family (or the bare family bit)
// into the record. The caption is given as its source text, marked for
// lupdate in this class's context, and shown in the installed language.
//
// The dialog is modal and has no menu, so the language cannot change while
// it is open: it shows its texts once.
//
// The dialog is the only writer of the record's values. On OK it writes the
// new scheme code first, then checks the values (RecordChecks.h); only when
// every check passes does it store them (the phase shift converted from
// degrees to radians). Cancel writes nothing; a code written by a refused OK is put back
// by the caller.

#include "params/ModParams.h"
#include "params/RecordChecks.h"
#include "platform/CDialog.h"

class CModulationDlg : public CDialog {
    Q_OBJECT
public:
    // `params` is edited in place and must outlive the dialog. The working
    // values start from it, with the dialog's defaults for unset fields.
    CModulationDlg(ModParams& params, const QString& title, QWidget* parent);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCmdMsg(unsigned id, CmdRequest request, CCmdUI* ui) override;

    // Clicks of the generation buttons; a click on the selected one
    // generates again. Neither checks anything nor touches the record.
    void OnAutoSequence();
    void OnRandomSequence();

    // Working values, in the order of the data exchange's fields.
    QString sequence;         // as typed or generated, not yet checked
    double carrierAmplitude;
    double carrierFrequency;  // Hz
    double simTime;           // s
    double deviation;         // Hz
    double phaseShiftDeg;     // degrees; the record holds radians
    QString title;            // the caption given by the caller, as source text
    ModParams& params;        // not owned

private:
    void SetUpFamily();
    void NameFieldsForScreenReaders();
    TypedParams Typed() const;
    void FocusAndSelect(int id);
};
