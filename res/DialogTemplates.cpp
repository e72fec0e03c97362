// Dialog templates, in dialog units of the dialog font. Controls are listed in
// template order, which is also their tab order.
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

namespace {

using K = ControlKind;

constexpr unsigned kEditStyle = Border | TabStop | AutoHScroll;
constexpr unsigned kPaneStyle = Disabled | Border | TabStop | AutoHScroll;
constexpr unsigned kCaptionStyle = CentreText | Sunken | VCentreText;

DialogTemplate AboutBox()
{
    // Three lines under the version, 15 units apart, the licence last; the
    // height keeps the 7-unit margin under it that the version has above.
    return {IDD_ABOUTBOX, QStringLiteral("Informazioni su Quendra..."), 227, 73, 0, false, false,
            {
                {IDC_STATIC, K::Icon, {}, 11, 18, 20, 20, StyleNone, IDR_MAINFRAME},
                {IDC_STATIC, K::Static, QStringLiteral("Quendra Versione 2.0"), 43, 7, 128, 14, NoPrefix},
                // One line of 128 units: the longer credit line of the splash
                // would wrap here and lose its second line under the next one.
                {IDC_STATIC, K::Static, QStringLiteral("Simulatore di modulazioni"), 43, 22, 128, 14},
                {IDOK, K::DefPushButton, QStringLiteral("OK"), 188, 7, 32, 14, TabStop | Group},
                {IDC_STATIC, K::Static, QStringLiteral("© 2026 Gli sviluppatori di Quendra"), 43, 37, 128, 14},
                {IDC_STATIC, K::Static, QStringLiteral("Licenza GPL 3 o successiva"), 43, 52, 128, 14},
            }};
}

DialogTemplate MainWindow()
{
    return {IDD_QUENDRA_DIALOG, QStringLiteral("Quendra"), 496, 271, IDR_MENU, true, false,
            {
                {IDC_BUTTON1, K::PushButton, QStringLiteral("Button1"), 4, 261, 6, 6, Hidden},
                {IDC_SCOPE_MODULATING, K::Edit, {}, 4, 19, 488, 70, kPaneStyle},
                {IDC_SCOPE_CARRIER, K::Edit, {}, 4, 108, 488, 70, kPaneStyle},
                {IDC_SCOPE_MODULATED, K::Edit, {}, 4, 198, 488, 70, kPaneStyle},
                {IDC_STATIC, K::Static, QStringLiteral("Segnale Modulante Vm(t)"), 4, 4, 488, 11, kCaptionStyle},
                {IDC_STATIC, K::Static, QStringLiteral("Segnale Portante Vp(t)"), 4, 93, 488, 11, kCaptionStyle},
                {IDC_STATIC, K::Static, QStringLiteral("Segnale Modulato Vmto(t)"), 4, 182, 488, 11, kCaptionStyle},
            }};
}

DialogTemplate ModulationDialog()
{
    return {IDD_MODULATION, QStringLiteral("Modulazione"), 323, 148, 0, false, true,
            {
                {IDC_AMPLITUDE, K::Edit, {}, 12, 12, 57, 14, kEditStyle},
                {IDC_FREQUENCY, K::Edit, {}, 12, 30, 57, 14, kEditStyle},
                {IDC_DEVIATION, K::Edit, {}, 12, 60, 57, 14, kEditStyle},
                {IDC_PHASE_SHIFT, K::Edit, {}, 12, 78, 57, 14, kEditStyle},
                {IDC_SIM_TIME, K::Edit, {}, 12, 102, 57, 14, kEditStyle},
                {IDC_SEQUENCE, K::Edit, {}, 189, 50, 121, 14, kEditStyle},
                {IDC_AUTO_SEQUENCE, K::RadioButton, QStringLiteral("Generazione Automatica"), 190, 16, 121, 14, Group},
                {IDC_RANDOM_SEQUENCE, K::RadioButton, QStringLiteral("Generazione Casuale"), 190, 31, 121, 14},
                {IDC_VARIANT1, K::RadioButton, QStringLiteral("Radio1"), 190, 78, 121, 14, Group},
                {IDC_VARIANT2, K::RadioButton, QStringLiteral("Radio2"), 190, 93, 121, 14},
                {IDOK, K::DefPushButton, QStringLiteral("OK"), 266, 127, 50, 14, TabStop | Group},
                {IDCANCEL, K::PushButton, QStringLiteral("Cancel"), 212, 127, 50, 14, TabStop},
                {IDC_DEVIATION_LABEL, K::Static, QStringLiteral("Deviazione di Frequenza"), 74, 60, 99, 14, VCentreText},
                {IDC_PHASE_SHIFT_LABEL, K::Static, QStringLiteral("Sfasamento"), 74, 78, 75, 14, VCentreText},
                {IDC_STATIC, K::GroupBox, {}, 7, 3, 172, 47},
                {IDC_STATIC, K::Static, QStringLiteral("Ampiezza Portante"), 74, 12, 75, 14, VCentreText},
                {IDC_STATIC, K::Static, QStringLiteral("Frequenza Portante"), 74, 31, 75, 14, VCentreText},
                {IDC_STATIC, K::GroupBox, {}, 7, 51, 172, 47},
                {IDC_STATIC, K::GroupBox, QStringLiteral("Sequenza di Impulsi"), 184, 3, 132, 67},
                {IDC_SIM_TIME_LABEL, K::Static, QStringLiteral("Tempo di Simulazione"), 74, 102, 75, 14, VCentreText},
            }};
}

DialogTemplate SpectrumWindow()
{
    return {IDD_SPECTRUM, QStringLiteral("Spettro del segnale"), 370, 231, IDR_SPECTRUM, false, true,
            {
                {IDC_HARMONICS_COUNT, K::Edit, {}, 270, 166, 74, 14, DigitsOnly | CentreText | AutoHScroll | Border | TabStop},
                {IDC_HARMONICS_SPIN, K::Spin, QStringLiteral("Spin1"), 346, 166, 11, 14},
                {IDC_REFRESH, K::DefPushButton, QStringLiteral("Refresh"), 270, 185, 87, 14, TabStop},
                {IDC_SPECTRUM_SCOPE, K::Edit, {}, 7, 7, 356, 96, Disabled | Border},
                {IDC_HARMONICS_GRID, K::GroupBox, {}, 7, 108, 252, 97},
                {IDC_STATIC, K::GroupBox, QStringLiteral("Numero Armoniche"), 264, 108, 99, 97},
                {IDC_SPECTRUM_INFO, K::Static, QStringLiteral("Static"), 7, 210, 356, 14, CentreText | VCentreText | Sunken},
            }};
}

}  // namespace

void InstallDialogTemplates()
{
    Resources::AddDialog(AboutBox());
    Resources::AddDialog(MainWindow());
    Resources::AddDialog(ModulationDialog());
    Resources::AddDialog(SpectrumWindow());
}
