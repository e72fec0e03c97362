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
    {ID_VIEW_TIME_IN_SECONDS, QT_TRANSLATE_NOOP("StringTable", "Scrive il tempo in secondi; togliendo il segno, in radianti di fase della portante\nTempo in secondi")},
    {ID_VIEW_BIT_MARKS, QT_TRANSLATE_NOOP("StringTable", "Segna l'inizio di ogni bit sui pannelli e ne scrive il valore\nBit sui pannelli")},
    {ID_SPECTRUM_VIEW_HERTZ, QT_TRANSLATE_NOOP("StringTable", "Scrive sull'asse orizzontale le frequenze in hertz invece dei numeri delle armoniche\nAsse in hertz")},
    {ID_SPECTRUM_VIEW_DECIBEL, QT_TRANSLATE_NOOP("StringTable", "Mostra le ampiezze in decibel rispetto alla riga più forte\nAmpiezze in decibel")},
    {ID_SPECTRUM_CARRIER_COUNT, QT_TRANSLATE_NOOP("StringTable", "Porta il numero di armoniche al doppio di quella della portante, con le sue bande laterali, e ricalcola\nPortante e bande laterali")},
    {ID_VIEW_CONSTELLATION, QT_TRANSLATE_NOOP("StringTable", "Mostra i punti I/Q della modulazione di fase o QAM e i simboli trasmessi\nCostellazione")},
    {ID_SOUND_LISTEN, QT_TRANSLATE_NOOP("StringTable", "Ascolta il segnale modulato alle sue frequenze reali\nAscolta")},
    {ID_SOUND_EXPORT_WAV, QT_TRANSLATE_NOOP("StringTable", "Esporta il segnale modulato come file audio WAV\nEsporta audio (WAV)")},
    {ID_FILE_OPEN_SIGNAL, QT_TRANSLATE_NOOP("StringTable", "Apre un file di segnale salvato e ne mostra la simulazione\nApri")},
    {ID_EXPORT_SIGNALS_CSV, QT_TRANSLATE_NOOP("StringTable", "Esporta i campioni dei tre segnali in un file CSV\nEsporta in CSV")},
    {ID_SPECTRUM_EXPORT_CSV, QT_TRANSLATE_NOOP("StringTable", "Esporta le armoniche calcolate in un file CSV\nEsporta in CSV")},
    {ID_PICTURE_EXPORT_PANES, QT_TRANSLATE_NOOP("StringTable", "Salva i tre riquadri come immagine PNG, SVG o PDF\nEsporta i tre riquadri")},
    {ID_PICTURE_EXPORT_MODULATING, QT_TRANSLATE_NOOP("StringTable", "Salva il riquadro del segnale Modulante come immagine\nEsporta il segnale Modulante")},
    {ID_PICTURE_EXPORT_CARRIER, QT_TRANSLATE_NOOP("StringTable", "Salva il riquadro del segnale Portante come immagine\nEsporta il segnale Portante")},
    {ID_PICTURE_EXPORT_MODULATED, QT_TRANSLATE_NOOP("StringTable", "Salva il riquadro del segnale Modulato come immagine\nEsporta il segnale Modulato")},
    {ID_PICTURE_COPY, QT_TRANSLATE_NOOP("StringTable", "Copia negli appunti l'immagine dei tre riquadri\nCopia immagine")},
    {ID_PICTURE_PRINT_PANES, QT_TRANSLATE_NOOP("StringTable", "Stampa i tre riquadri su una pagina, con schema, parametri e data\nStampa i riquadri")},
    {ID_SPECTRUM_PICTURE_EXPORT, QT_TRANSLATE_NOOP("StringTable", "Salva il grafico delle armoniche come immagine PNG, SVG o PDF\nEsporta il grafico")},
    {ID_SPECTRUM_PICTURE_COPY, QT_TRANSLATE_NOOP("StringTable", "Copia negli appunti l'immagine del grafico delle armoniche\nCopia grafico")},
    {ID_SPECTRUM_PRINT_WITH_PLOT, QT_TRANSLATE_NOOP("StringTable", "Stampa il grafico delle armoniche sopra la tabella dei valori\nStampa grafico e tabella")},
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
    {IDS_TIME_AXIS_TITLE, QT_TRANSLATE_NOOP("StringTable", "t [%1]")},
    {IDS_VOLTAGE_AXIS_TITLE, QT_TRANSLATE_NOOP("StringTable", "V")},
    {IDS_SPECTRUM_AXIS_HARMONIC, QT_TRANSLATE_NOOP("StringTable", "Armonica")},
    {IDS_SPECTRUM_AXIS_HERTZ, QT_TRANSLATE_NOOP("StringTable", "f [%1]")},
    {IDS_SPECTRUM_AXIS_VOLTS, QT_TRANSLATE_NOOP("StringTable", "A [V]")},
    {IDS_SPECTRUM_AXIS_DECIBEL, QT_TRANSLATE_NOOP("StringTable", "A [dB]: 0 dB = riga più forte, fondo a −80 dB")},
    {IDS_SPECTRUM_LEGEND_ALIAS, QT_TRANSLATE_NOOP("StringTable", "alias: armoniche da %1 (N/2) in su")},
    {IDS_SOUND_RATE_OUT_OF_RANGE, QT_TRANSLATE_NOOP("StringTable", "Impossibile ascoltare il segnale: con 25 campioni per periodo della portante servono %1 campioni al secondo, fuori dall'intervallo dell'uscita audio (da %2 a %3 Hz).\nSi ascolta una portante tra 320 e 7680 Hz; il segnale si può comunque esportare in WAV.")},
    {IDS_SOUND_NO_DEVICE, QT_TRANSLATE_NOOP("StringTable", "Impossibile ascoltare il segnale: non c'è nessun dispositivo audio di uscita.")},
    {IDS_SOUND_RATE_NOT_SUPPORTED, QT_TRANSLATE_NOOP("StringTable", "Impossibile ascoltare il segnale: il dispositivo audio \"%1\" non accetta %2 campioni al secondo.")},
    {IDS_SOUND_NOT_BUILT, QT_TRANSLATE_NOOP("StringTable", "L'ascolto non è disponibile: il programma è stato compilato senza Qt Multimedia.\nIl segnale si può esportare in WAV.")},
    {IDS_SOUND_START_FAILED, QT_TRANSLATE_NOOP("StringTable", "Impossibile ascoltare il segnale: l'uscita audio non è partita.")},
    {IDS_WAV_FILTER, QT_TRANSLATE_NOOP("StringTable", "File audio WAV (*.wav)|*.wav|")},
    {IDS_WAV_OPEN_FAILED, QT_TRANSLATE_NOOP("StringTable", "Impossibile creare il file audio \"%1\": %2.\nNessun file è stato modificato.")},
    {IDS_WAV_ENCODE_FAILED, QT_TRANSLATE_NOOP("StringTable", "Impossibile preparare il file audio: %1.\nNessun file è stato modificato.")},
    {IDS_WAV_BAD_RATE, QT_TRANSLATE_NOOP("StringTable", "Impossibile esportare il segnale in WAV: servirebbero %1 campioni al secondo (25 per periodo della portante), fuori dai limiti del formato (da 1 a 1000000000).")},
    {IDS_OPEN_FAILED, QT_TRANSLATE_NOOP("StringTable", "Impossibile aprire il file \"%1\":\n%2.\nLa finestra non è stata modificata.")},
    {IDS_OPEN_MISSING_FILE, QT_TRANSLATE_NOOP("StringTable", "il file non esiste")},
    {IDS_OPEN_UNREADABLE, QT_TRANSLATE_NOOP("StringTable", "il file non si può leggere")},
    {IDS_OPEN_TOO_LARGE, QT_TRANSLATE_NOOP("StringTable", "il file è troppo grande per un file di segnale (%1 byte, al massimo %2)")},
    {IDS_OPEN_NOT_JSON, QT_TRANSLATE_NOOP("StringTable", "non è un file di segnale: il testo non è JSON valido (errore al carattere %1)")},
    {IDS_OPEN_NOT_OBJECT, QT_TRANSLATE_NOOP("StringTable", "non è un file di segnale: il testo JSON non è un oggetto")},
    {IDS_OPEN_WRONG_FORMAT, QT_TRANSLATE_NOOP("StringTable", "non è un file di segnale: la chiave \"format\" non vale \"brevant-signal\"")},
    {IDS_OPEN_WRONG_VERSION, QT_TRANSLATE_NOOP("StringTable", "il file è di una versione del formato che il programma non conosce (\"version\" vale %1, il programma legge la versione 1)")},
    {IDS_OPEN_NO_RECORD, QT_TRANSLATE_NOOP("StringTable", "il file non contiene i parametri della simulazione che lo ha prodotto (la chiave \"parametri\"): è stato scritto da una versione precedente di Quendra o da un altro programma")},
    {IDS_OPEN_MISSING_KEY, QT_TRANSLATE_NOOP("StringTable", "manca la chiave \"%1\"")},
    {IDS_OPEN_WRONG_TYPE, QT_TRANSLATE_NOOP("StringTable", "la chiave \"%1\" non è %2")},
    {IDS_OPEN_NOT_FINITE, QT_TRANSLATE_NOOP("StringTable", "la chiave \"%1\" non è un numero finito")},
    {IDS_OPEN_OUT_OF_RANGE, QT_TRANSLATE_NOOP("StringTable", "la chiave \"%1\" vale %2, fuori dai limiti (da %3 a %4)")},
    {IDS_OPEN_WRONG_LENGTH, QT_TRANSLATE_NOOP("StringTable", "la chiave \"%1\" contiene %2 numeri invece di %3")},
    {IDS_OPEN_BAD_ELEMENT, QT_TRANSLATE_NOOP("StringTable", "l'elemento %2 della chiave \"%1\" non è un numero finito")},
    {IDS_OPEN_BAD_SCHEME, QT_TRANSLATE_NOOP("StringTable", "lo schema \"%1\" non corrisponde al codice %2")},
    {IDS_OPEN_BAD_TIPO, QT_TRANSLATE_NOOP("StringTable", "la chiave \"tipo\" vale %1: sono ammessi 2 (segnale modulante) e 0 (segnale modulato)")},
    {IDS_OPEN_RECORD_REFUSED, QT_TRANSLATE_NOOP("StringTable", "i parametri non sarebbero accettati dalla finestra dei parametri: %1")},
    {IDS_OPEN_MISMATCH, QT_TRANSLATE_NOOP("StringTable", "i campioni non sono quelli che i parametri producono (\"%1\", elemento %2: %3 nel file, %4 ricalcolato); il file è stato modificato, o scritto da una versione del programma che calcola diversamente")},
    {IDS_OPEN_FIELD_MISMATCH, QT_TRANSLATE_NOOP("StringTable", "la chiave \"%1\" vale %2, ma i parametri danno %3")},
    {IDS_OPEN_TYPE_NUMBER, QT_TRANSLATE_NOOP("StringTable", "un numero")},
    {IDS_OPEN_TYPE_INTEGER, QT_TRANSLATE_NOOP("StringTable", "un numero intero")},
    {IDS_OPEN_TYPE_TEXT, QT_TRANSLATE_NOOP("StringTable", "un testo")},
    {IDS_OPEN_TYPE_ARRAY, QT_TRANSLATE_NOOP("StringTable", "un elenco di numeri")},
    {IDS_OPEN_TYPE_OBJECT, QT_TRANSLATE_NOOP("StringTable", "un oggetto")},
    {IDS_CSV_FILTER, QT_TRANSLATE_NOOP("StringTable", "CSV italiano: punto e virgola, virgola decimale (*.csv)|*.csv|CSV semplice: virgola, punto decimale (*.csv)|*.csv|")},
    {IDS_CSV_SAVE_FAILED, QT_TRANSLATE_NOOP("StringTable", "Impossibile salvare il file CSV \"%1\":\n%2.\nOperazione annullata!")},
    {IDS_PARAMETER_LINE_TRUNCATED, QT_TRANSLATE_NOOP("StringTable", "segnale troncato a %1 campioni: mostrati %2 bit di %3")},
    {IDS_PICTURE_FILTER, QT_TRANSLATE_NOOP("StringTable", "Immagine PNG (*.png)|*.png|Immagine PNG a doppia risoluzione (*.png)|*.png|"
                         "Immagine PNG di larghezza scelta (*.png)|*.png|Disegno vettoriale SVG (*.svg)|*.svg|"
                         "Documento PDF (*.pdf)|*.pdf|")},
    {IDS_PICTURE_WIDTH_CAPTION, QT_TRANSLATE_NOOP("StringTable", "Larghezza dell'immagine")},
    {IDS_PICTURE_WIDTH_LABEL, QT_TRANSLATE_NOOP("StringTable", "Larghezza dell'immagine PNG in pixel (da %1 a %2):")},
    {IDS_PICTURE_CANNOT_CREATE, QT_TRANSLATE_NOOP("StringTable", "Impossibile creare il file \"%1\":\n%2.\nL'immagine non è stata salvata.")},
    {IDS_PICTURE_CANNOT_WRITE, QT_TRANSLATE_NOOP("StringTable", "Errore durante la scrittura del file \"%1\":\n%2.\n"
                               "L'immagine non è stata salvata e il file esistente è rimasto com'era.")},
    {IDS_PICTURE_TOO_LARGE, QT_TRANSLATE_NOOP("StringTable", "Memoria insufficiente per un'immagine di %1 × %2 pixel.\nL'immagine non è stata salvata.")},
    {IDS_PICTURE_COPIED, QT_TRANSLATE_NOOP("StringTable", "Immagine copiata negli appunti")},
    {IDS_PICTURE_PRINTED_ON, QT_TRANSLATE_NOOP("StringTable", "Stampato il %1")},
    {IDS_PICTURE_TITLE_PANES, QT_TRANSLATE_NOOP("StringTable", "Segnale modulante, portante e segnale modulato")},
    {IDS_PICTURE_NOTHING_YET, QT_TRANSLATE_NOOP("StringTable", "Nessun segnale da mostrare: scegliere prima una modulazione.")},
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
