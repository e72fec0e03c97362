// The string table, in id order: a command's prompt under its command's id,
// every other text under an IDS_ id.
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <algorithm>
#include <utility>

namespace {

// Place a new entry by the value of its id, not by its name or its position in resource.h:
// IDS_SIM_TIME_TOO_LOW is 32790 and so stands among the commands, between ID_REFRESH (32788) and
// ID_SAVE_MODULATING (32794). In a command's entry the newline parts the long prompt from a short
// name, and some entries have only the prompt; in a message it is a plain line break. The limit
// 100000 is written out in two messages and must be changed together with MAX_SEQUENCE_LENGTH and
// MAX_HARMONICS.
constexpr std::pair<unsigned, const char*> kStrings[] = {
    {IDOK, "Termina l'applicazione\nEsci"},
    {IDS_ABOUTBOX, "Infor&mazioni su Quendra"},
    {IDC_REFRESH, "Forza il rinfresco del grafico\nRefresh"},
    {ID_MOD_AMPLITUDE, "Simula la modulazione di ampiezza\nModulazione di Ampiezza"},
    {ID_MOD_FREQUENCY, "Simula la modulazione di frequenza\nModulazione di Frequenza"},
    {ID_MOD_PHASE, "Simula la modulazione di fase\nModulazione di Fase"},
    {ID_MOD_QAM, "Simula la modulazione QAM\nModulazione QAM"},
    {ID_SPECTRUM_MODULATING, "Visualizza lo spettro del segnale modulante\nSpettro del segnale Modulante"},
    {ID_SPECTRUM_MODULATED, "Visualizza lo spettro del segnale modulato\nSpettro del segnale Modulato"},
    {ID_SPECTRUM_PRINT, "Stampa i valori calcolati\nStampa..."},
    {ID_SPECTRUM_SAVE, "Salva i valori calcolati\nSalva"},
    {ID_SPECTRUM_SAVE_AS, "Salva i valori calcolati come...\nSalva con Nome..."},
    {ID_PRINT_SETUP, "Modifica le impostazioni della stampante\nImposta Stampante..."},
    {ID_REFRESH, "Forza il rinfresco dei segnali\nRefresh"},
    {IDS_SIM_TIME_TOO_LOW, "Tempo di simulazione troppo basso\nVerrà impostato automaticamente  il tempo di simulazione minimo."},
    {ID_SAVE_MODULATING, "Salva il segnale Modulante\nSalva segnale Modulante"},
    {ID_SAVE_AS_MODULATING, "Salva il segnale Modulante come.."},
    {ID_SAVE_AS_MODULATED, "Salva il segnale Modulato come.."},
    {ID_SAVE_MODULATED, "Salva il segnale Modulato\nSalva segnale Modulato"},
    {ID_VIEW_SHOW_ALL, "Mostra tutto il segnale e toglie i cursori fissi\nMostra tutto il segnale"},
    {ID_VIEW_ZOOM_IN, "Ingrandisce l'asse dei tempi dei tre grafici (tasto +)\nIngrandisci"},
    {ID_VIEW_ZOOM_OUT, "Riduce l'asse dei tempi dei tre grafici (tasto -)\nRiduci"},
    {IDS_SEQUENCE_TOO_LONG, "La sequenza di impulsi è troppo lunga: al massimo 100000 impulsi."},
    {IDS_TOO_MANY_HARMONICS, "Numero di armoniche troppo alto: al massimo 100000."},
    {IDS_OVERWRITE_APPENDED, "Il file %1 esiste già.\nSostituirlo?"},
    {IDS_SIGNAL_FILTER, "Signal files (*.sig)|*.sig|"},
    {IDS_AMPLITUDE_TOO_LARGE, "Ampiezza del segnale portante troppo grande!\nSono accettati valori maggiori di 0 e fino a 1e+300."},
    {IDS_FREQUENCY_OUT_OF_RANGE, "Frequenza del segnale portante fuori dai limiti!\nSono accettati valori da 1e-300 a 1e+300 Hz."},
    {IDS_DEVIATION_OUT_OF_RANGE, "Deviazione di frequenza troppo grande!\nSono accettati valori da -1000000 a 1000000 volte la frequenza portante."},
    {IDS_PHASE_SHIFT_OUT_OF_RANGE, "Sfasamento fuori dai limiti!\nSono accettati valori da -1e+300 a 1e+300 gradi."},
    {IDS_CURSOR_READOUT, "t = %1   Vm = %2   Vp = %3   Vmto = %4"},
    {IDS_CURSOR_INTERVAL, "   Δt = %1   1/Δt = %2"},
    {IDS_CURSOR_TIME, "%1 rad"},
    {IDS_CURSOR_RATE, "%1 1/rad"},
    {IDS_CURSOR_VALUE, "%1 V"},
    {IDS_CURSOR_NO_VALUE, "—"},
    {ID_APP_ABOUT, "Visualizza le informazioni sul programma, il numero di versione e le informazioni di copyright\nInformazioni su..."},
    {IDS_BAD_SIM_TIME, "Tempo di Simulazione non valido!"},
    {IDS_BAD_FREQUENCY, "Frequenza del segnale portante non valida!"},
    {IDS_BAD_AMPLITUDE, "Ampiezza del segnale portante non valida!"},
    {ID_VIEW_TOOLBAR, "Visualizza/Nasconde la barra degli strumenti"},
    {ID_VIEW_STATUS_BAR, "Visualizza/Nasconde la barra di stato"},
    {IDS_NO_SEQUENCE, "Sequenza di impulsi non specificata!"},
    {IDS_SEQUENCE_NOT_MULTIPLE_OF_4, "Il numero di impulsi deve essere un multiplo di 4!"},
    {IDS_SEQUENCE_NOT_MULTIPLE_OF_2, "Il numero di impulsi deve essere un multiplo di 2!"},
    {IDS_BAD_SEQUENCE, "Sequenza di impulsi non valida!"},
    {IDS_APP_TITLE, "Quendra"},
    {IDS_SAVE_FAILED, "Impossibile salvare il segnale.\nOperazione annullata!"},
    {IDS_QUERY_SAVE_MODULATING, "Vuoi salvare le modifiche del segnale Modulante?"},
    {IDS_QUERY_SAVE_MODULATED, "Vuoi salvare le modifiche del segnale Modulato?"},
};

// Strictly increasing ids: a second entry under one id would silently replace
// the first when the table is installed.
static_assert(std::ranges::adjacent_find(kStrings, std::ranges::greater_equal{},
                                         &std::pair<unsigned, const char*>::first)
                  == std::ranges::end(kStrings),
              "the string table is kept in increasing id order");

}  // namespace

// Hands over the whole array, so a new row in the table needs no change here. The texts go in as
// written, in Italian, whatever language is installed. The numbered places %1 to %4 go in unfilled
// as well; a text that is reworded or translated has to keep its numbers, as they tell which value
// belongs where, even if their order in the sentence changes.
void InstallStringTable()
{
    // The array and the literals it points to have static storage, so pointers to the texts stay
    // valid until the program ends. A table built inside this function would not give that
    // guarantee for its rows.
    Resources::AddStrings(kStrings);
}
