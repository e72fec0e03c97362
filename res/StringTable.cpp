// The string table, in id order.
#include "res/InstallResources.h"

#include "platform/Resources.h"

namespace {

const std::pair<unsigned, const char*> kStrings[] = {
    {1, "Termina l'applicazione\nEsci"},
    {101, "Infor&mazioni su Quendra"},
    {1019, "Forza il rinfresco del grafico\nRefresh"},
    {32772, "Simula la modulazione di ampiezza\nModulazione di Ampiezza"},
    {32773, "Simula la modulazione di frequenza\nModulazione di Frequenza"},
    {32774, "Simula la modulazione di fase\nModulazione di Fase"},
    {32775, "Simula la modulazione QAM\nModulazione QAM"},
    {32776, "Visualizza lo spettro del segnale modulante\nSpettro del segnale Modulante"},
    {32778, "Visualizza lo spettro del segnale modulato\nSpettro del segnale Modulato"},
    {32779, "Stampa i valori calcolati\nStampa..."},
    {32781, "Salva i valori calcolati\nSalva"},
    {32782, "Salva i valori calcolati come...\nSalva con Nome..."},
    {32786, "Modifica le impostazioni della stampante\nImposta Stampante..."},
    {32788, "Forza il rinfresco dei segnali\nRefresh"},
    {32790, "Tempo di simulazione troppo basso\nVerrà impostato automaticamente  il tempo di simulazione minimo."},
    {32794, "Salva il segnale Modulante\nSalva segnale Modulante"},
    {32795, "Salva il segnale Modulante come.."},
    {32796, "Salva il segnale Modulato come.."},
    {32797, "Salva il segnale Modulato\nSalva segnale Modulato"},
    {40001, "La sequenza di impulsi è troppo lunga: al massimo 100000 impulsi."},
    {40002, "Numero di armoniche troppo alto: al massimo 100000."},
    {40003, "Il file %1 esiste già.\nSostituirlo?"},
    {40004, "Signal files (*.sig)|*.sig|"},
    {40101, "Ampiezza del segnale portante troppo grande!\nSono accettati valori maggiori di 0 e fino a 1e+300."},
    {40102, "Frequenza del segnale portante fuori dai limiti!\nSono accettati valori da 1e-300 a 1e+300 Hz."},
    {40103, "Deviazione di frequenza troppo grande!\nSono accettati valori da -1000000 a 1000000 volte la frequenza portante."},
    {40104, "Sfasamento fuori dai limiti!\nSono accettati valori da -1e+300 a 1e+300 gradi."},
    {57664, "Visualizza le informazioni sul programma, il numero di versione e le informazioni di copyright\nInformazioni su..."},
    {57665, "Tempo di Simulazione non valido!"},
    {57668, "Frequenza del segnale portante non valida!"},
    {57669, "Ampiezza del segnale portante non valida!"},
    {59392, "Visualizza/Nasconde la barra degli strumenti"},
    {59393, "Visualizza/Nasconde la barra di stato"},
    {59394, "Sequenza di impulsi non specificata!"},
    {59395, "Il numero di impulsi deve essere un multiplo di 4!"},
    {59396, "Il numero di impulsi deve essere un multiplo di 2!"},
    {59397, "Sequenza di impulsi non valida!"},
    {59398, "Quendra"},
    {59399, "Impossibile salvare il segnale.\nOperazione annullata!"},
    {61446, "Vuoi salvare le modifiche del segnale Modulante?"},
    {61447, "Vuoi salvare le modifiche del segnale Modulato?"},
};

}  // namespace

void InstallStringTable()
{
    Resources::AddStrings(kStrings);
}
