// Menu trees; '&' marks the mnemonic, an empty text a separator, and a
// shortcut follows the text after a tab ("&Apri...\tCtrl+O").
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

namespace {

using M = MenuItemTemplate;

M Separator()
{
    return M{};
}

MenuTemplate MainMenu()
{
    return {IDR_MENU,
            {
                M{QStringLiteral("&File"), 0,
                  {
                      M{QStringLiteral("&Salva"), 0,
                        {M{QStringLiteral("Segnale Modula&nte"), ID_SAVE_MODULATING, {}},
                         M{QStringLiteral("Segnale &Modulato"), ID_SAVE_MODULATED, {}}}},
                      M{QStringLiteral("Salva con &Nome..."), 0,
                        {M{QStringLiteral("Segnale Modula&nte"), ID_SAVE_AS_MODULATING, {}},
                         M{QStringLiteral("Segnale &Modulato"), ID_SAVE_AS_MODULATED, {}}}},
                      Separator(),
                      M{QStringLiteral("&Imposta Stampante..."), ID_PRINT_SETUP, {}},
                      Separator(),
                      M{QStringLiteral("&Apri...\tCtrl+O"), ID_FILE_OPEN_SIGNAL, {}},
                      Separator(),
                      M{QStringLiteral("Esporta imma&gine"), 0,
                        {M{QStringLiteral("&Tre riquadri...\tCtrl+E"), ID_PICTURE_EXPORT_PANES, {}},
                         M{QStringLiteral("Segnale Modula&nte..."), ID_PICTURE_EXPORT_MODULATING, {}},
                         M{QStringLiteral("Segnale &Portante..."), ID_PICTURE_EXPORT_CARRIER, {}},
                         M{QStringLiteral("Segnale &Modulato..."), ID_PICTURE_EXPORT_MODULATED, {}}}},
                      M{QStringLiteral("&Copia immagine\tCtrl+C"), ID_PICTURE_COPY, {}},
                      M{QStringLiteral("S&tampa riquadri...\tCtrl+P"), ID_PICTURE_PRINT_PANES, {}},
                      M{QStringLiteral("Esporta segnali in CS&V..."), ID_EXPORT_SIGNALS_CSV, {}},
                      Separator(),
                      M{QStringLiteral("&Esci"), IDOK, {}},
                  }},
                M{QStringLiteral("&Modulazione"), 0,
                  {
                      M{QStringLiteral("&Ampiezza"), ID_MOD_AMPLITUDE, {}},
                      M{QStringLiteral("F&requenza"), ID_MOD_FREQUENCY, {}},
                      M{QStringLiteral("&Fase"), ID_MOD_PHASE, {}},
                      M{QStringLiteral("&QAM"), ID_MOD_QAM, {}},
                      Separator(),
                      M{QStringLiteral("&Refresh"), ID_REFRESH, {}},
                  }},
                M{QStringLiteral("&Spettro"), 0,
                  {
                      M{QStringLiteral("Segnale Modula&nte"), ID_SPECTRUM_MODULATING, {}},
                      M{QStringLiteral("Segnale &Modulato"), ID_SPECTRUM_MODULATED, {}},
                  }},
                M{QStringLiteral("&Visualizza"), 0,
                  {
                      M{QStringLiteral("Barra degli Stru&menti"), ID_VIEW_TOOLBAR, {}},
                      M{QStringLiteral("Barra di &Stato"), ID_VIEW_STATUS_BAR, {}},
                  }},
                M{QStringLiteral("&?"), 0,
                  {
                      M{QStringLiteral("Infor&mazioni su Quendra..."), ID_APP_ABOUT, {}},
                  }},
            }};
}

// The spectrum window's File menu also carries Salva and Salva con Nome, so
// that the user can reach the two save commands the window answers. "&Stampa"
// holds the S, so Salva takes its v.
MenuTemplate SpectrumMenu()
{
    return {IDR_SPECTRUM,
            {
                M{QStringLiteral("&File"), 0,
                  {
                      M{QStringLiteral("Sal&va"), ID_SPECTRUM_SAVE, {}},
                      M{QStringLiteral("Salva con &Nome..."), ID_SPECTRUM_SAVE_AS, {}},
                      Separator(),
                      M{QStringLiteral("&Stampa..."), ID_SPECTRUM_PRINT, {}},
                      M{QStringLiteral("&Imposta Stampante..."), ID_PRINT_SETUP, {}},
                      Separator(),
                      M{QStringLiteral("Esporta &grafico...\tCtrl+E"), ID_SPECTRUM_PICTURE_EXPORT, {}},
                      M{QStringLiteral("&Copia grafico\tCtrl+C"), ID_SPECTRUM_PICTURE_COPY, {}},
                      M{QStringLiteral("Stampa grafico e &tabella...\tCtrl+P"), ID_SPECTRUM_PRINT_WITH_PLOT, {}},
                      M{QStringLiteral("Esporta a&rmoniche in CSV..."), ID_SPECTRUM_EXPORT_CSV, {}},
                      Separator(),
                      M{QStringLiteral("&Esci"), IDOK, {}},
                  }},
                M{QStringLiteral("&Spettro"), 0, {M{QStringLiteral("&Refresh"), IDC_REFRESH, {}}}},
                M{QStringLiteral("&Visualizza"), 0,
                  {M{QStringLiteral("Barra degli Stru&menti"), ID_VIEW_TOOLBAR, {}}}},
            }};
}

}  // namespace

void InstallMenus()
{
    Resources::AddMenu(MainMenu());
    Resources::AddMenu(SpectrumMenu());
}
