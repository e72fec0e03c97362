// The four modulation commands of the main window: the parameter dialog on
// the window's record, then the family's engine entry on OK.
#include "app/QuendraDlg.h"

#include "params/ModulationDlg.h"
#include "platform/Ids.h"
#include "res/resource.h"

#include <algorithm>
#include <iterator>

namespace {

struct ModulationCommand {
    unsigned id;
    ModScheme family;
    const char* title;                // caption of the parameter dialog, source text
    void (CQuendraDlg::*modulate)();  // rebuilds the three signals and panes
};

const ModulationCommand kModulations[] = {
    {ID_MOD_AMPLITUDE, MOD_AMPLITUDE, QT_TRANSLATE_NOOP("CModulationDlg", "Modulazione di Ampiezza"), &CQuendraDlg::ModulateAmplitude},
    {ID_MOD_FREQUENCY, MOD_FREQUENCY, QT_TRANSLATE_NOOP("CModulationDlg", "Modulazione di Frequenza"), &CQuendraDlg::ModulateFrequency},
    {ID_MOD_PHASE, MOD_PHASE, QT_TRANSLATE_NOOP("CModulationDlg", "Modulazione di Fase"), &CQuendraDlg::ModulatePhase},
    {ID_MOD_QAM, MOD_QAM, QT_TRANSLATE_NOOP("CModulationDlg", "Modulazione QAM"), &CQuendraDlg::ModulateQam},
};

}  // namespace

void CQuendraDlg::OnModulation(unsigned commandId)
{
    const auto command = std::ranges::find(kModulations, commandId, &ModulationCommand::id);
    if (command == std::end(kModulations))
        return;

    // A code of another family gives way to the bare family bit, so that the
    // dialog opens on this family's first variant; a code of this family
    // keeps its variant. Only OK keeps what the dialog wrote.
    const ModScheme before = m_params.scheme;
    if (!(before & command->family))
        m_params.scheme = command->family;

    CModulationDlg dialog(m_params, QString::fromUtf8(command->title), this);
    if (dialog.DoModal() == IDOK) {
        (this->*command->modulate)();
        SetModulatingDirty(true);
        SetModulatedDirty(true);
    } else {
        m_params.scheme = before;
    }
}
