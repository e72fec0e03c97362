// The string table, in id order: a command's prompt under its command's id,
// every other text under an IDS_ id.
#include "res/InstallResources.h"

#include "platform/Ids.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <algorithm>
#include <utility>

namespace {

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
    {ID_FILE_OPEN_SIGNAL, "Apre un file di segnale salvato e ne mostra la simulazione\nApri"},
    {ID_EXPORT_SIGNALS_CSV, "Esporta i campioni dei tre segnali in un file CSV\nEsporta in CSV"},
    {ID_SPECTRUM_EXPORT_CSV, "Esporta le armoniche calcolate in un file CSV\nEsporta in CSV"},
    {ID_PICTURE_EXPORT_PANES, "Salva i tre riquadri come immagine PNG, SVG o PDF\nEsporta i tre riquadri"},
    {ID_PICTURE_EXPORT_MODULATING, "Salva il riquadro del segnale Modulante come immagine\nEsporta il segnale Modulante"},
    {ID_PICTURE_EXPORT_CARRIER, "Salva il riquadro del segnale Portante come immagine\nEsporta il segnale Portante"},
    {ID_PICTURE_EXPORT_MODULATED, "Salva il riquadro del segnale Modulato come immagine\nEsporta il segnale Modulato"},
    {ID_PICTURE_COPY, "Copia negli appunti l'immagine dei tre riquadri\nCopia immagine"},
    {ID_PICTURE_PRINT_PANES, "Stampa i tre riquadri su una pagina, con schema, parametri e data\nStampa i riquadri"},
    {ID_SPECTRUM_PICTURE_EXPORT, "Salva il grafico delle armoniche come immagine PNG, SVG o PDF\nEsporta il grafico"},
    {ID_SPECTRUM_PICTURE_COPY, "Copia negli appunti l'immagine del grafico delle armoniche\nCopia grafico"},
    {ID_SPECTRUM_PRINT_WITH_PLOT, "Stampa il grafico delle armoniche sopra la tabella dei valori\nStampa grafico e tabella"},
    {IDS_SEQUENCE_TOO_LONG, "La sequenza di impulsi è troppo lunga: al massimo 100000 impulsi."},
    {IDS_TOO_MANY_HARMONICS, "Numero di armoniche troppo alto: al massimo 100000."},
    {IDS_OVERWRITE_APPENDED, "Il file %1 esiste già.\nSostituirlo?"},
    {IDS_SIGNAL_FILTER, "Signal files (*.sig)|*.sig|"},
    {IDS_AMPLITUDE_TOO_LARGE, "Ampiezza del segnale portante troppo grande!\nSono accettati valori maggiori di 0 e fino a 1e+300."},
    {IDS_FREQUENCY_OUT_OF_RANGE, "Frequenza del segnale portante fuori dai limiti!\nSono accettati valori da 1e-300 a 1e+300 Hz."},
    {IDS_DEVIATION_OUT_OF_RANGE, "Deviazione di frequenza troppo grande!\nSono accettati valori da -1000000 a 1000000 volte la frequenza portante."},
    {IDS_PHASE_SHIFT_OUT_OF_RANGE, "Sfasamento fuori dai limiti!\nSono accettati valori da -1e+300 a 1e+300 gradi."},
    {IDS_OPEN_FAILED, "Impossibile aprire il file \"%1\":\n%2.\nLa finestra non è stata modificata."},
    {IDS_OPEN_MISSING_FILE, "il file non esiste"},
    {IDS_OPEN_UNREADABLE, "il file non si può leggere"},
    {IDS_OPEN_TOO_LARGE, "il file è troppo grande per un file di segnale (%1 byte, al massimo %2)"},
    {IDS_OPEN_NOT_JSON, "non è un file di segnale: il testo non è JSON valido (errore al carattere %1)"},
    {IDS_OPEN_NOT_OBJECT, "non è un file di segnale: il testo JSON non è un oggetto"},
    {IDS_OPEN_WRONG_FORMAT, "non è un file di segnale: la chiave \"format\" non vale \"brevant-signal\""},
    {IDS_OPEN_WRONG_VERSION, "il file è di una versione del formato che il programma non conosce (\"version\" vale %1, il programma legge la versione 1)"},
    {IDS_OPEN_NO_RECORD, "il file non contiene i parametri della simulazione che lo ha prodotto (la chiave \"parametri\"): è stato scritto da una versione precedente di Quendra o da un altro programma"},
    {IDS_OPEN_MISSING_KEY, "manca la chiave \"%1\""},
    {IDS_OPEN_WRONG_TYPE, "la chiave \"%1\" non è %2"},
    {IDS_OPEN_NOT_FINITE, "la chiave \"%1\" non è un numero finito"},
    {IDS_OPEN_OUT_OF_RANGE, "la chiave \"%1\" vale %2, fuori dai limiti (da %3 a %4)"},
    {IDS_OPEN_WRONG_LENGTH, "la chiave \"%1\" contiene %2 numeri invece di %3"},
    {IDS_OPEN_BAD_ELEMENT, "l'elemento %2 della chiave \"%1\" non è un numero finito"},
    {IDS_OPEN_BAD_SCHEME, "lo schema \"%1\" non corrisponde al codice %2"},
    {IDS_OPEN_BAD_TIPO, "la chiave \"tipo\" vale %1: sono ammessi 2 (segnale modulante) e 0 (segnale modulato)"},
    {IDS_OPEN_RECORD_REFUSED, "i parametri non sarebbero accettati dalla finestra dei parametri: %1"},
    {IDS_OPEN_MISMATCH, "i campioni non sono quelli che i parametri producono (\"%1\", elemento %2: %3 nel file, %4 ricalcolato); il file è stato modificato, o scritto da una versione del programma che calcola diversamente"},
    {IDS_OPEN_FIELD_MISMATCH, "la chiave \"%1\" vale %2, ma i parametri danno %3"},
    {IDS_OPEN_TYPE_NUMBER, "un numero"},
    {IDS_OPEN_TYPE_INTEGER, "un numero intero"},
    {IDS_OPEN_TYPE_TEXT, "un testo"},
    {IDS_OPEN_TYPE_ARRAY, "un elenco di numeri"},
    {IDS_OPEN_TYPE_OBJECT, "un oggetto"},
    {IDS_CSV_FILTER, "CSV italiano: punto e virgola, virgola decimale (*.csv)|*.csv|CSV semplice: virgola, punto decimale (*.csv)|*.csv|"},
    {IDS_CSV_SAVE_FAILED, "Impossibile salvare il file CSV \"%1\":\n%2.\nOperazione annullata!"},
    {IDS_PARAMETER_LINE_TRUNCATED, "segnale troncato a %1 campioni: mostrati %2 bit di %3"},
    {IDS_PICTURE_FILTER, "Immagine PNG (*.png)|*.png|Immagine PNG a doppia risoluzione (*.png)|*.png|"
                         "Immagine PNG di larghezza scelta (*.png)|*.png|Disegno vettoriale SVG (*.svg)|*.svg|"
                         "Documento PDF (*.pdf)|*.pdf|"},
    {IDS_PICTURE_WIDTH_CAPTION, "Larghezza dell'immagine"},
    {IDS_PICTURE_WIDTH_LABEL, "Larghezza dell'immagine PNG in pixel (da %1 a %2):"},
    {IDS_PICTURE_CANNOT_CREATE, "Impossibile creare il file \"%1\":\n%2.\nL'immagine non è stata salvata."},
    {IDS_PICTURE_CANNOT_WRITE, "Errore durante la scrittura del file \"%1\":\n%2.\n"
                               "L'immagine non è stata salvata e il file esistente è rimasto com'era."},
    {IDS_PICTURE_TOO_LARGE, "Memoria insufficiente per un'immagine di %1 × %2 pixel.\nL'immagine non è stata salvata."},
    {IDS_PICTURE_COPIED, "Immagine copiata negli appunti"},
    {IDS_PICTURE_PRINTED_ON, "Stampato il %1"},
    {IDS_PICTURE_TITLE_PANES, "Segnale modulante, portante e segnale modulato"},
    {IDS_PICTURE_NOTHING_YET, "Nessun segnale da mostrare: scegliere prima una modulazione."},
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

void InstallStringTable()
{
    Resources::AddStrings(kStrings);
}
