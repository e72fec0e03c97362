// Menu trees; '&' marks the mnemonic, an empty text a separator, and a
// shortcut follows the text after a tab ("&Apri...\tCtrl+O"). Texts are
// marked for lupdate in the context the menu bar translates them in.
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

namespace {

using M = MenuItemTemplate;

// A value-initialised item has neither text nor children, so it reads as a separator and not as a
// submenu. It is built anew for each place that needs one.
M Separator()
{
    return M{};
}

// Each language under its own name, in every language, as users look for it.
M LanguageMenu()
{
    // The members are text, command id and children, in that order; an item that opens a submenu
    // has the id 0 and leaves the commands to its children. Both menu bars append this submenu to
    // their Visualizza menu, so a language added here appears in both windows. The mnemonic L has
    // to stay free in each of those two menus.
    return M{QT_TRANSLATE_NOOP("Menus", "&Lingua"), 0,
             {M{QT_TRANSLATE_NOOP("Menus", "&Italiano"), ID_VIEW_LANGUAGE_ITALIAN, {}},
              M{QT_TRANSLATE_NOOP("Menus", "&English"), ID_VIEW_LANGUAGE_ENGLISH, {}}}};
}

// A letter marked twice in one open menu no longer picks an item directly, so check the neighbours
// before adding one. The eleven entries of File already use S, N, I, A, G, C, T, V, O, D and E.
// Submenus count separately, which is why Segnale Modulato can take M under Salva, under Salva con
// Nome and under Esporta immagine. The same holds for translations, which carry their own '&'
// marks.
MenuTemplate MainMenu()
{
    // The id must match the menuId of the MainWindow template. Esci sends IDOK, the id under which
    // the string table keeps its prompt. Refresh sends ID_REFRESH here, whereas the spectrum menu
    // uses IDC_REFRESH, so the two commands stay distinct and have separate prompts.
    return {IDR_MENU,
            {
                M{QT_TRANSLATE_NOOP("Menus", "&File"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "&Salva"), 0,
                        {M{QT_TRANSLATE_NOOP("Menus", "Segnale Modula&nte"), ID_SAVE_MODULATING, {}},
                         M{QT_TRANSLATE_NOOP("Menus", "Segnale &Modulato"), ID_SAVE_MODULATED, {}}}},
                      M{QT_TRANSLATE_NOOP("Menus", "Salva con &Nome..."), 0,
                        {M{QT_TRANSLATE_NOOP("Menus", "Segnale Modula&nte"), ID_SAVE_AS_MODULATING, {}},
                         M{QT_TRANSLATE_NOOP("Menus", "Segnale &Modulato"), ID_SAVE_AS_MODULATED, {}}}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Imposta Stampante..."), ID_PRINT_SETUP, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Apri...\tCtrl+O"), ID_FILE_OPEN_SIGNAL, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "Esporta imma&gine"), 0,
                        {M{QT_TRANSLATE_NOOP("Menus", "&Tre riquadri...\tCtrl+E"), ID_PICTURE_EXPORT_PANES, {}},
                         M{QT_TRANSLATE_NOOP("Menus", "Segnale Modula&nte..."), ID_PICTURE_EXPORT_MODULATING, {}},
                         M{QT_TRANSLATE_NOOP("Menus", "Segnale &Portante..."), ID_PICTURE_EXPORT_CARRIER, {}},
                         M{QT_TRANSLATE_NOOP("Menus", "Segnale &Modulato..."), ID_PICTURE_EXPORT_MODULATED, {}}}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Copia immagine\tCtrl+C"), ID_PICTURE_COPY, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "S&tampa riquadri...\tCtrl+P"), ID_PICTURE_PRINT_PANES, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Esporta segnali in CS&V..."), ID_EXPORT_SIGNALS_CSV, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "Asc&olta"), ID_SOUND_LISTEN, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Esporta au&dio (WAV)..."), ID_SOUND_EXPORT_WAV, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Esci"), IDOK, {}},
                  }},
                M{QT_TRANSLATE_NOOP("Menus", "&Modulazione"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "&Ampiezza"), ID_MOD_AMPLITUDE, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "F&requenza"), ID_MOD_FREQUENCY, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Fase"), ID_MOD_PHASE, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&QAM"), ID_MOD_QAM, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Refresh"), ID_REFRESH, {}},
                  }},
                M{QT_TRANSLATE_NOOP("Menus", "&Spettro"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "Segnale Modula&nte"), ID_SPECTRUM_MODULATING, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Segnale &Modulato"), ID_SPECTRUM_MODULATED, {}},
                  }},
                M{QT_TRANSLATE_NOOP("Menus", "&Visualizza"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "Barra degli Stru&menti"), ID_VIEW_TOOLBAR, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Barra di &Stato"), ID_VIEW_STATUS_BAR, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Tempo in secondi"), ID_VIEW_TIME_IN_SECONDS, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Bit sui pannelli"), ID_VIEW_BIT_MARKS, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Ingrandisci\t+"), ID_VIEW_ZOOM_IN, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Riduci\t-"), ID_VIEW_ZOOM_OUT, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "M&ostra tutto il segnale"), ID_VIEW_SHOW_ALL, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Costellazione"), ID_VIEW_CONSTELLATION, {}},
                      LanguageMenu(),
                  }},
                M{QT_TRANSLATE_NOOP("Menus", "&?"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "Infor&mazioni su Quendra..."), ID_APP_ABOUT, {}},
                  }},
            }};
}

// The spectrum window's File menu also carries Salva and Salva con Nome, so
// that the user can reach the two save commands the window answers. "&Stampa"
// holds the S, so Salva takes its v.
MenuTemplate SpectrumMenu()
{
    // IDR_SPECTRUM is also the id of this window's toolbar strip; menus and pixmaps are registered
    // by separate calls, so one number serves both. Ctrl+E, Ctrl+C and Ctrl+P appear in the main
    // menu too but stand for other commands here: Ctrl+E is ID_SPECTRUM_PICTURE_EXPORT in this
    // menu and ID_PICTURE_EXPORT_PANES in the main one. Printer setup, toolbar, language and Esci
    // have the same ids in both menus, so each window has to answer them for itself.
    return {IDR_SPECTRUM,
            {
                M{QT_TRANSLATE_NOOP("Menus", "&File"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "Sal&va"), ID_SPECTRUM_SAVE, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Salva con &Nome..."), ID_SPECTRUM_SAVE_AS, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Stampa..."), ID_SPECTRUM_PRINT, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Imposta Stampante..."), ID_PRINT_SETUP, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "Esporta &grafico...\tCtrl+E"), ID_SPECTRUM_PICTURE_EXPORT, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Copia grafico\tCtrl+C"), ID_SPECTRUM_PICTURE_COPY, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Stampa grafico e &tabella...\tCtrl+P"), ID_SPECTRUM_PRINT_WITH_PLOT, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Esporta a&rmoniche in CSV..."), ID_SPECTRUM_EXPORT_CSV, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "&Esci"), IDOK, {}},
                  }},
                M{QT_TRANSLATE_NOOP("Menus", "&Spettro"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "&Refresh"), IDC_REFRESH, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "&Portante e bande laterali"), ID_SPECTRUM_CARRIER_COUNT, {}},
                  }},
                M{QT_TRANSLATE_NOOP("Menus", "&Visualizza"), 0,
                  {
                      M{QT_TRANSLATE_NOOP("Menus", "Barra degli Stru&menti"), ID_VIEW_TOOLBAR, {}},
                      Separator(),
                      M{QT_TRANSLATE_NOOP("Menus", "Asse delle frequenze in &hertz"), ID_SPECTRUM_VIEW_HERTZ, {}},
                      M{QT_TRANSLATE_NOOP("Menus", "Ampiezze in &decibel"), ID_SPECTRUM_VIEW_DECIBEL, {}},
                      LanguageMenu(),
                  }},
            }};
}

}  // namespace

// A dialog template refers to its menu only by number, so each menuId in the templates needs a
// menu registered here. The two trees are built on each call and depend on nothing installed
// before them.
void InstallMenus()
{
    Resources::AddMenu(MainMenu());
    Resources::AddMenu(SpectrumMenu());
}
