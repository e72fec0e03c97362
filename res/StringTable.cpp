// The string table, in id order: a command's prompt under its command's id,
// every other text under an IDS_ id. Each text is marked for lupdate in the
// context the framework translates it in (Resources.h).
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::pair<unsigned, const char*> kStrings[] = {
    {IDOK, QT_TRANSLATE_NOOP("StringTable", "Termina l'applicazione\nEsci")},
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP("StringTable", "Infor&mazioni su Quendra")},
    {IDC_REFRESH, QT_TRANSLATE_NOOP("StringTable", "Forza il rinfresco del grafico\nRefresh")},
    {ID_MOD_AMPLITUDE, QT_TRANSLATE_NOOP("StringTable", "Simula la modulazione di ampiezza\nModulazione di Ampiezza")},
    {ID_MOD_FREQUENCY, QT_TRANSLATE_NOOP("StringTable", "Simula la modulazione di frequenza\nModulazione di Frequenza")},
    {ID_MOD_PHASE, QT_TRANSLATE_NOOP("StringTable", "Simula la modulazione di fase\nModulazione di Fase")},
    {ID_MOD_QAM, QT_TRANSLATE_NOOP("StringTable", "Simula la modulazione QAM\nModulazione QAM")},
    {ID_SPECTRUM_MODULATING, QT_TRANSLATE_NOOP("StringTable", "Visualizza lo spettro del segnale modulante\nSpettro del segnale Modulante")},
    {ID_SPECTRUM_MODULATED, QT_TRANSLATE_NOOP("StringTable", "Visualizza lo spettro del segnale modulato\nSpettro del segnale Modulato")},
    {ID_SPECTRUM_PRINT, QT_TRANSLATE_NOOP("StringTable", "Stampa i valori calcolati\nStampa...")},
    {ID_SPECTRUM_SAVE, QT_TRANSLATE_NOOP("StringTable", "Salva i valori calcolati\nSalva")},
    {ID_SPECTRUM_SAVE_AS, QT_TRANSLATE_NOOP("StringTable", "Salva i valori calcolati come...\nSalva con Nome...")},
    {ID_PRINT_SETUP, QT_TRANSLATE_NOOP("StringTable", "Modifica le impostazioni della stampante\nImposta Stampante...")},
    {ID_REFRESH, QT_TRANSLATE_NOOP("StringTable", "Forza il rinfresco dei segnali\nRefresh")},
    {IDS_SIM_TIME_TOO_LOW, QT_TRANSLATE_NOOP("StringTable", "Tempo di simulazione troppo basso\nVerrà impostato automaticamente  il tempo di simulazione minimo.")},
    {ID_SAVE_MODULATING, QT_TRANSLATE_NOOP("StringTable", "Salva il segnale Modulante\nSalva segnale Modulante")},
    {ID_SAVE_AS_MODULATING, QT_TRANSLATE_NOOP("StringTable", "Salva il segnale Modulante come..")},
    {ID_SAVE_AS_MODULATED, QT_TRANSLATE_NOOP("StringTable", "Salva il segnale Modulato come..")},
    {ID_SAVE_MODULATED, QT_TRANSLATE_NOOP("StringTable", "Salva il segnale Modulato\nSalva segnale Modulato")},
    {ID_VIEW_LANGUAGE_ITALIAN, QT_TRANSLATE_NOOP("StringTable", "Mostra menu e finestre in italiano\nItaliano")},
    {ID_VIEW_LANGUAGE_ENGLISH, QT_TRANSLATE_NOOP("StringTable", "Mostra menu e finestre in inglese\nEnglish")},
    {IDS_SEQUENCE_TOO_LONG, QT_TRANSLATE_NOOP("StringTable", "La sequenza di impulsi è troppo lunga: al massimo 100000 impulsi.")},
    {IDS_TOO_MANY_HARMONICS, QT_TRANSLATE_NOOP("StringTable", "Numero di armoniche troppo alto: al massimo 100000.")},
    {IDS_OVERWRITE_APPENDED, QT_TRANSLATE_NOOP("StringTable", "Il file %1 esiste già.\nSostituirlo?")},
    {IDS_SIGNAL_FILTER, QT_TRANSLATE_NOOP("StringTable", "Signal files (*.sig)|*.sig|")},
    {IDS_AMPLITUDE_TOO_LARGE, QT_TRANSLATE_NOOP("StringTable", "Ampiezza del segnale portante troppo grande!\nSono accettati valori maggiori di 0 e fino a 1e+300.")},
    {IDS_FREQUENCY_OUT_OF_RANGE, QT_TRANSLATE_NOOP("StringTable", "Frequenza del segnale portante fuori dai limiti!\nSono accettati valori da 1e-300 a 1e+300 Hz.")},
    {IDS_DEVIATION_OUT_OF_RANGE, QT_TRANSLATE_NOOP("StringTable", "Deviazione di frequenza troppo grande!\nSono accettati valori da -1000000 a 1000000 volte la frequenza portante.")},
    {IDS_PHASE_SHIFT_OUT_OF_RANGE, QT_TRANSLATE_NOOP("StringTable", "Sfasamento fuori dai limiti!\nSono accettati valori da -1e+300 a 1e+300 gradi.")},
    {IDS_LANGUAGE_NOT_FOUND, QT_TRANSLATE_NOOP("StringTable", "La traduzione inglese non è stata trovata: l'interfaccia resta in italiano.\nThe English translation was not found: the interface stays in Italian.")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("StringTable", "Visualizza le informazioni sul programma, il numero di versione e le informazioni di copyright\nInformazioni su...")},
    {IDS_BAD_SIM_TIME, QT_TRANSLATE_NOOP("StringTable", "Tempo di Simulazione non valido!")},
    {IDS_BAD_FREQUENCY, QT_TRANSLATE_NOOP("StringTable", "Frequenza del segnale portante non valida!")},
    {IDS_BAD_AMPLITUDE, QT_TRANSLATE_NOOP("StringTable", "Ampiezza del segnale portante non valida!")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("StringTable", "Visualizza/Nasconde la barra degli strumenti")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("StringTable", "Visualizza/Nasconde la barra di stato")},
    {IDS_NO_SEQUENCE, QT_TRANSLATE_NOOP("StringTable", "Sequenza di impulsi non specificata!")},
    {IDS_SEQUENCE_NOT_MULTIPLE_OF_4, QT_TRANSLATE_NOOP("StringTable", "Il numero di impulsi deve essere un multiplo di 4!")},
    {IDS_SEQUENCE_NOT_MULTIPLE_OF_2, QT_TRANSLATE_NOOP("StringTable", "Il numero di impulsi deve essere un multiplo di 2!")},
    {IDS_BAD_SEQUENCE, QT_TRANSLATE_NOOP("StringTable", "Sequenza di impulsi non valida!")},
    {IDS_APP_TITLE, QT_TRANSLATE_NOOP("StringTable", "Quendra")},
    {IDS_SAVE_FAILED, QT_TRANSLATE_NOOP("StringTable", "Impossibile salvare il segnale.\nOperazione annullata!")},
    {IDS_QUERY_SAVE_MODULATING, QT_TRANSLATE_NOOP("StringTable", "Vuoi salvare le modifiche del segnale Modulante?")},
    {IDS_QUERY_SAVE_MODULATED, QT_TRANSLATE_NOOP("StringTable", "Vuoi salvare le modifiche del segnale Modulato?")},
};

// Strictly increasing ids: a second entry under one id would silently replace
// the first when the table is installed.
static_assert(std::ranges::adjacent_find(kStrings, std::ranges::greater_equal{},
                                         &std::pair<unsigned, const char*>::first)
                  == std::ranges::end(kStrings),
              "the string table is kept in increasing id order");

}  // namespace

void InstallStringTable()
{
    Resources::AddStrings(kStrings);
}
