// Dialog templates, in dialog units of the dialog font. Controls are listed in
// template order, which is also their tab order. Captions and control texts
// are marked for lupdate in the context the dialogs translate them in.
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

namespace {

using K = ControlKind;

// Shared by the six edit fields of ModulationDialog, so a change here alters them all.
constexpr unsigned kEditStyle = Border | TabStop | AutoHScroll;
// The bits of kEditStyle plus Disabled, for the three scope panes of the main window. The panes of
// the spectrum and constellation windows spell out Disabled | Border instead and do not follow a
// change made here.
constexpr unsigned kPaneStyle = Disabled | Border | TabStop | AutoHScroll;
// For the strips above the main window's panes. The info line of SpectrumWindow names the same
// three bits itself.
constexpr unsigned kCaptionStyle = CentreText | Sunken | VCentreText;
// The bits of kEditStyle plus DigitsOnly and CentreText, for the harmonics count.
constexpr unsigned kCountStyle = DigitsOnly | CentreText | AutoHScroll | Border | TabStop;

// The designated initialisers must follow the order in which the members are declared, and a
// member that is left out takes its default. The last line ends at 52 + 14 = 66, which with the
// margin of 7 gives the height of 73; another line needs 15 more.
DialogTemplate AboutBox()
{
    // Three lines under the version, 15 units apart, the licence last; the
    // height keeps the 7-unit margin under it that the version has above.
    return {.id = IDD_ABOUTBOX, .caption = QT_TRANSLATE_NOOP("DialogTemplates", "Informazioni su Quendra..."),
            .cx = 227, .cy = 73,
            .controls = {
                {.id = IDC_STATIC, .kind = K::Icon,
                 .x = 11, .y = 18, .cx = 20, .cy = 20, .resource = IDR_MAINFRAME},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Quendra Versione 2.0"),
                 .x = 43, .y = 7, .cx = 128, .cy = 14, .style = NoPrefix},
                // One line of 128 units: the longer credit line of the splash
                // would wrap here and lose its second line under the next one.
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Simulatore di modulazioni"),
                 .x = 43, .y = 22, .cx = 128, .cy = 14},
                {.id = IDOK, .kind = K::DefPushButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "OK"),
                 .x = 188, .y = 7, .cx = 32, .cy = 14, .style = TabStop | Group},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "© 2026 Gli sviluppatori di Quendra"),
                 .x = 43, .y = 37, .cx = 128, .cy = 14},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Licenza GPL 3 o successiva"),
                 .x = 43, .y = 52, .cx = 128, .cy = 14},
            }};
}

// The three panes are the only controls that stretch: each is 70 units high, 210 in all. A client
// area 90 pixels higher than the template gives each pane 30, so the second caption and pane move
// down by 30 and the third pair by 60, while the first pair stays. A caption must therefore begin
// at or below the end of the pane above it, as at 93 after 19 + 70 = 89.
DialogTemplate MainWindow()
{
    // The menu id must be one that InstallMenus registers. Control ids need to differ only within
    // one template: IDC_BUTTON1 has the same number, 1015, as IDC_PHASE_SHIFT_LABEL in the
    // parameter dialog.
    return {.id = IDD_QUENDRA_DIALOG, .caption = QT_TRANSLATE_NOOP("DialogTemplates", "Quendra"),
            .cx = 496, .cy = 271, .menuId = IDR_MENU, .resizable = true,
            .controls = {
                {.id = IDC_BUTTON1, .kind = K::PushButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Button1"),
                 .x = 4, .y = 261, .cx = 6, .cy = 6, .style = Hidden},
                {.id = IDC_SCOPE_MODULATING, .kind = K::Edit,
                 .x = 4, .y = 19, .cx = 488, .cy = 70, .style = kPaneStyle},
                {.id = IDC_SCOPE_CARRIER, .kind = K::Edit,
                 .x = 4, .y = 108, .cx = 488, .cy = 70, .style = kPaneStyle},
                {.id = IDC_SCOPE_MODULATED, .kind = K::Edit,
                 .x = 4, .y = 198, .cx = 488, .cy = 70, .style = kPaneStyle},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Segnale Modulante Vm(t)"),
                 .x = 4, .y = 4, .cx = 488, .cy = 11, .style = kCaptionStyle},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Segnale Portante Vp(t)"),
                 .x = 4, .y = 93, .cx = 488, .cy = 11, .style = kCaptionStyle},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Segnale Modulato Vmto(t)"),
                 .x = 4, .y = 182, .cx = 488, .cy = 11, .style = kCaptionStyle},
            }};
}

// Fixed in size, so every control stays at its template rectangle. The group boxes are 47 and 67
// units high, above kStretchableHeight: were the template made resizable, they would count as tall
// and grow, while the fields inside them would keep their height.
DialogTemplate ModulationDialog()
{
    // The order of the radio buttons matters: by the dialog convention a Group bit opens a group
    // that runs up to the next one, which keeps the two sequence choices apart from the two
    // variants, and the bit on OK ends the second pair. Labels that code may need to find have an
    // id of their own; IDC_STATIC is shared by several controls and identifies none of them.
    return {.id = IDD_MODULATION, .caption = QT_TRANSLATE_NOOP("DialogTemplates", "Modulazione"),
            .cx = 323, .cy = 148, .toolWindowCaption = true,
            .controls = {
                {.id = IDC_AMPLITUDE, .kind = K::Edit,
                 .x = 12, .y = 12, .cx = 57, .cy = 14, .style = kEditStyle},
                {.id = IDC_FREQUENCY, .kind = K::Edit,
                 .x = 12, .y = 30, .cx = 57, .cy = 14, .style = kEditStyle},
                {.id = IDC_DEVIATION, .kind = K::Edit,
                 .x = 12, .y = 60, .cx = 57, .cy = 14, .style = kEditStyle},
                {.id = IDC_PHASE_SHIFT, .kind = K::Edit,
                 .x = 12, .y = 78, .cx = 57, .cy = 14, .style = kEditStyle},
                {.id = IDC_SIM_TIME, .kind = K::Edit,
                 .x = 12, .y = 102, .cx = 57, .cy = 14, .style = kEditStyle},
                {.id = IDC_SEQUENCE, .kind = K::Edit,
                 .x = 189, .y = 50, .cx = 121, .cy = 14, .style = kEditStyle},
                {.id = IDC_AUTO_SEQUENCE, .kind = K::RadioButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Generazione Automatica"),
                 .x = 190, .y = 16, .cx = 121, .cy = 14, .style = Group},
                {.id = IDC_RANDOM_SEQUENCE, .kind = K::RadioButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Generazione Casuale"),
                 .x = 190, .y = 31, .cx = 121, .cy = 14},
                {.id = IDC_VARIANT1, .kind = K::RadioButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Radio1"),
                 .x = 190, .y = 78, .cx = 121, .cy = 14, .style = Group},
                {.id = IDC_VARIANT2, .kind = K::RadioButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Radio2"),
                 .x = 190, .y = 93, .cx = 121, .cy = 14},
                {.id = IDOK, .kind = K::DefPushButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "OK"),
                 .x = 266, .y = 127, .cx = 50, .cy = 14, .style = TabStop | Group},
                {.id = IDCANCEL, .kind = K::PushButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Cancel"),
                 .x = 212, .y = 127, .cx = 50, .cy = 14, .style = TabStop},
                {.id = IDC_DEVIATION_LABEL, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Deviazione di Frequenza"),
                 .x = 74, .y = 60, .cx = 99, .cy = 14, .style = VCentreText},
                {.id = IDC_PHASE_SHIFT_LABEL, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Sfasamento"),
                 .x = 74, .y = 78, .cx = 75, .cy = 14, .style = VCentreText},
                {.id = IDC_STATIC, .kind = K::GroupBox,
                 .x = 7, .y = 3, .cx = 172, .cy = 47},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Ampiezza Portante"),
                 .x = 74, .y = 12, .cx = 75, .cy = 14, .style = VCentreText},
                {.id = IDC_STATIC, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Frequenza Portante"),
                 .x = 74, .y = 31, .cx = 75, .cy = 14, .style = VCentreText},
                {.id = IDC_STATIC, .kind = K::GroupBox,
                 .x = 7, .y = 51, .cx = 172, .cy = 47},
                {.id = IDC_STATIC, .kind = K::GroupBox, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Sequenza di Impulsi"),
                 .x = 184, .y = 3, .cx = 132, .cy = 67},
                {.id = IDC_SIM_TIME_LABEL, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Tempo di Simulazione"),
                 .x = 74, .y = 102, .cx = 75, .cy = 14, .style = VCentreText},
            }};
}

// Three controls stretch here, 96 + 97 + 97 = 290 units, and the two that stand side by side both
// count. With 290 extra pixels the scope grows by 96 and both boxes start 96 lower. The count
// field, its spin control and the button move by the same 96, since the box around them ends below
// their tops, and so keep their distance from its upper edge.
DialogTemplate SpectrumWindow()
{
    // IDC_REFRESH is also the command of the Refresh item in the spectrum menu, so button and menu
    // item share one id. The count field and the spin control, with a gap of 2, span 74 + 2 + 11 =
    // 87 units, the width of the button under them.
    return {.id = IDD_SPECTRUM, .caption = QT_TRANSLATE_NOOP("DialogTemplates", "Spettro del segnale"),
            .cx = 370, .cy = 231, .menuId = IDR_SPECTRUM, .resizable = true, .toolWindowCaption = true,
            .controls = {
                {.id = IDC_HARMONICS_COUNT, .kind = K::Edit,
                 .x = 270, .y = 166, .cx = 74, .cy = 14, .style = kCountStyle},
                {.id = IDC_HARMONICS_SPIN, .kind = K::Spin, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Spin1"),
                 .x = 346, .y = 166, .cx = 11, .cy = 14},
                {.id = IDC_REFRESH, .kind = K::DefPushButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Refresh"),
                 .x = 270, .y = 185, .cx = 87, .cy = 14, .style = TabStop},
                {.id = IDC_SPECTRUM_SCOPE, .kind = K::Edit,
                 .x = 7, .y = 7, .cx = 356, .cy = 96, .style = Disabled | Border},
                {.id = IDC_HARMONICS_GRID, .kind = K::GroupBox,
                 .x = 7, .y = 108, .cx = 252, .cy = 97},
                {.id = IDC_STATIC, .kind = K::GroupBox, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Numero Armoniche"),
                 .x = 264, .y = 108, .cx = 99, .cy = 97},
                {.id = IDC_SPECTRUM_INFO, .kind = K::Static, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Static"),
                 .x = 7, .y = 210, .cx = 356, .cy = 14, .style = CentreText | VCentreText | Sunken},
            }};
}

// One tall pane that takes the window's growth, and Chiudi under it.
DialogTemplate ConstellationWindow()
{
    // The view is the only control that stretches, so its share is the whole extra height with no
    // rounding loss: 50 more pixels make it 50 higher. The buttons start at 241, below its end at
    // 7 + 227 = 234, and move down by the same 50. A button placed above 234 would stay where it
    // is and be overlapped.
    return {.id = IDD_CONSTELLATION, .caption = QT_TRANSLATE_NOOP("DialogTemplates", "Costellazione"),
            .cx = 260, .cy = 262, .resizable = true,
            .controls = {
                {.id = IDC_CONSTELLATION_VIEW, .kind = K::Edit,
                 .x = 7, .y = 7, .cx = 246, .cy = 227, .style = Disabled | Border},
                {.id = IDC_CONSTELLATION_EXPORT, .kind = K::PushButton,
                 .text = QT_TRANSLATE_NOOP("DialogTemplates", "&Esporta immagine..."),
                 .x = 7, .y = 241, .cx = 72, .cy = 14, .style = TabStop | Group},
                {.id = IDC_CONSTELLATION_COPY, .kind = K::PushButton,
                 .text = QT_TRANSLATE_NOOP("DialogTemplates", "C&opia immagine"),
                 .x = 83, .y = 241, .cx = 62, .cy = 14, .style = TabStop},
                {.id = IDOK, .kind = K::DefPushButton, .text = QT_TRANSLATE_NOOP("DialogTemplates", "Chiudi"),
                 .x = 203, .y = 241, .cx = 50, .cy = 14, .style = TabStop | Group},
            }};
}

}  // namespace

// A new dialog needs both a builder above and a call here, since a template is found only once it
// is registered. Each builder makes a fresh template, and the five have different ids, so the
// order of the calls does not matter.
void InstallDialogTemplates()
{
    Resources::AddDialog(AboutBox());
    Resources::AddDialog(MainWindow());
    Resources::AddDialog(ModulationDialog());
    Resources::AddDialog(SpectrumWindow());
    Resources::AddDialog(ConstellationWindow());
}
