// The spectrum commands of the main window: the spectrum window run on the
// modulating or the modulated signal.
#include "app/QuendraDlg.h"
#include "res/resource.h"
#include "spectrum/SpectrumDlg.h"

#include <algorithm>
#include <iterator>

namespace {

struct SpectrumCommand {
    unsigned id;
    CSignal CQuendraDlg::*signal;
    void (CQuendraDlg::*setDirty)(bool);
    const char* title;  // caption of the spectrum window, source text
};

}  // namespace

void CQuendraDlg::OnSpectrum(unsigned commandId)
{
    static const SpectrumCommand kSpectrumCommands[] = {
        {ID_SPECTRUM_MODULATING, &CQuendraDlg::m_sigModulating, &CQuendraDlg::SetModulatingDirty,
         QT_TRANSLATE_NOOP("CSpectrumDlg", "Spettro del segnale Modulante")},
        {ID_SPECTRUM_MODULATED, &CQuendraDlg::m_sigModulated, &CQuendraDlg::SetModulatedDirty,
         QT_TRANSLATE_NOOP("CSpectrumDlg", "Spettro del segnale Modulato")},
    };
    if (m_params.sequence.isEmpty())
        return;
    const auto command = std::find_if(std::begin(kSpectrumCommands), std::end(kSpectrumCommands),
                                      [commandId](const SpectrumCommand& c) { return c.id == commandId; });
    if (command == std::end(kSpectrumCommands))
        return;

    CSignal& signal = this->*command->signal;
    const unsigned harmonicsBefore = signal.m_nArmoniche;
    {
        CSpectrumDlg spectrum(QString::fromUtf8(command->title), &m_params, &signal, this);
        spectrum.DoModal();
    }
    // The window leaves its harmonics in the signal; a new number of them
    // is a change worth saving.
    if (signal.m_nArmoniche != harmonicsBefore)
        (this->*command->setDirty)(true);
}
