// Menu trees; '&' marks the mnemonic, an empty text a separator.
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
                      Separator(),
                      M{QStringLiteral("&Ingrandisci\t+"), ID_VIEW_ZOOM_IN, {}},
                      M{QStringLiteral("&Riduci\t-"), ID_VIEW_ZOOM_OUT, {}},
                      M{QStringLiteral("Mostra &tutto il segnale"), ID_VIEW_SHOW_ALL, {}},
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
