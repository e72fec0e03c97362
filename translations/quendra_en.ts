<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it">
<context>
    <name>CDataExchange</name>
    <message>
        <source>Immettere un numero valido, con il punto come separatore decimale (per esempio 1500 oppure 0.02).</source>
        <translation>Enter a valid number, with a point as the decimal separator (for example 1500 or 0.02).</translation>
    </message>
    <message>
        <source>Immettere un numero intero senza segno (per esempio 6).</source>
        <translation>Enter a whole number without a sign (for example 6).</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>la cartella non esiste più</source>
        <translation>the folder no longer exists</translation>
    </message>
    <message>
        <source>spazio esaurito sul disco</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>quota del disco superata</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>il file supera la dimensione massima consentita</source>
        <translation>the file exceeds the largest size allowed</translation>
    </message>
    <message>
        <source>il disco è in sola lettura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>errore del dispositivo</source>
        <translation>device error</translation>
    </message>
    <message>
        <source>scrittura non riuscita</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Errore durante la scrittura del file &quot;%1&quot;:
%2.
Il file precedente non è stato modificato.</source>
        <translation>Error while writing the file &quot;%1&quot;:
%2.
The previous file has not been changed.</translation>
    </message>
    <message>
        <source>il file non è aperto</source>
        <translation>the file is not open</translation>
    </message>
    <message>
        <source>il percorso è una cartella</source>
        <translation>the path is a folder</translation>
    </message>
    <message>
        <source>il nome del file è troppo lungo</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
</context>
<context>
    <name>CFileDialog</name>
    <message>
        <source>Salva con nome</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Tutti i file (*.*)|*.*|</source>
        <translation>All files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>CModulationDlg</name>
    <message>
        <source>Modulazione di Ampiezza</source>
        <translation>Amplitude Modulation</translation>
    </message>
    <message>
        <source>Modulazione di Frequenza</source>
        <translation>Frequency Modulation</translation>
    </message>
    <message>
        <source>Modulazione di Fase</source>
        <translation>Phase Modulation</translation>
    </message>
    <message>
        <source>Modulazione QAM</source>
        <translation>QAM Modulation</translation>
    </message>
</context>
<context>
    <name>CQuendraDlg</name>
    <message>
        <source>segnali</source>
        <translation>signals</translation>
    </message>
    <message>
        <source>modulante</source>
        <translation>modulating</translation>
    </message>
    <message>
        <source>portante</source>
        <translation>carrier</translation>
    </message>
    <message>
        <source>modulato</source>
        <translation>modulated</translation>
    </message>
    <message>
        <source>Parametri dei segnali</source>
        <translation>Signal parameters</translation>
    </message>
    <message>
        <source>Avviso di troncamento</source>
        <translation>Truncation warning</translation>
    </message>
    <message>
        <source>SenzaNome.wav</source>
        <translation>Untitled.wav</translation>
    </message>
    <message>
        <source>segnali.csv</source>
        <translation>signals.csv</translation>
    </message>
    <message>
        <source>costellazione</source>
        <translation>constellation</translation>
    </message>
</context>
<context>
    <name>CSpectrumDlg</name>
    <message>
        <source>Spettro del segnale Modulante</source>
        <translation>Spectrum of the Modulating Signal</translation>
    </message>
    <message>
        <source>Spettro del segnale Modulato</source>
        <translation>Spectrum of the Modulated Signal</translation>
    </message>
    <message>
        <source>Grafico delle armoniche</source>
        <translation>Harmonics plot</translation>
    </message>
    <message>
        <source>Tabella delle armoniche</source>
        <translation>Harmonics table</translation>
    </message>
    <message>
        <source>Armonica</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <source>Ampiezza</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Fase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Spettro</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>armoniche.csv</source>
        <translation>harmonics.csv</translation>
    </message>
    <message>
        <source>spettro</source>
        <translation>spectrum</translation>
    </message>
</context>
<context>
    <name>CSpinButton</name>
    <message>
        <source>Aumenta</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Diminuisci</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: %1 [OPZIONE]...
Simulatore didattico di modulazioni digitali: ASK e OOK, FSK e CPFSK,
PSK e DPSK, 4-QAM e 16-QAM, con lo spettro dei segnali.

Opzioni:
  -h, --help      mostra questo aiuto ed esce
  -v, --version   mostra la versione ed esce
      --lang LINGUA
                  lingua dell&apos;interfaccia, it (italiano) o en (inglese),
                  ricordata per gli avvii successivi

Accetta anche le opzioni comuni delle applicazioni Qt, per esempio
-platform NOME e -style STILE.
</source>
        <translation>Usage: %1 [OPTION]...
Teaching simulator of digital modulations: ASK and OOK, FSK and CPFSK,
PSK and DPSK, 4-QAM and 16-QAM, with the spectra of the signals.

Options:
  -h, --help      show this help and exit
  -v, --version   show the version and exit
      --lang LANGUAGE
                  language of the interface, it (Italian) or en (English),
                  remembered for the next start

The common options of Qt applications are accepted too, for example
-platform NAME and -style STYLE.
</translation>
    </message>
    <message>
        <source>Quendra %1
%2
Licenza GPL 3 o successiva &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Questo programma è software libero: lo si può modificare e ridistribuire.
Non c&apos;è alcuna garanzia, nei limiti consentiti dalla legge.
</source>
        <translation>Quendra %1
%2
Licence: GPL 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>%1: opzione sconosciuta «%2»
</source>
        <translation>%1: unknown option &apos;%2&apos;
</translation>
    </message>
    <message>
        <source>%1: l&apos;opzione «%2» richiede un valore
</source>
        <translation>%1: option &apos;%2&apos; requires a value
</translation>
    </message>
    <message>
        <source>%1: l&apos;opzione «%2» non accetta valori
</source>
        <translation>%1: option &apos;%2&apos; does not take a value
</translation>
    </message>
    <message>
        <source>%1: argomento inatteso «%2»
</source>
        <translation>%1: unexpected argument &apos;%2&apos;
</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta «%2» (sono accettate: it, en)
</source>
        <translation>%1: unknown language &apos;%2&apos; (accepted: it, en)
</translation>
    </message>
    <message>
        <source>Usare «%1 --help» per ulteriori informazioni.
</source>
        <translation>Try &apos;%1 --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>%1: errore di scrittura sull&apos;uscita standard
</source>
        <translation>%1: error writing to standard output
</translation>
    </message>
</context>
<context>
    <name>ConstellationDlg</name>
    <message>
        <source>I in fase con Vp(t), Q in quadratura; un 1 avanza la fase di Δφ</source>
        <translation>I in phase with Vp(t), Q in quadrature; a 1 advances the phase by Δφ</translation>
    </message>
    <message>
        <source>I in fase con Vp(t), Q in quadratura</source>
        <translation>I in phase with Vp(t), Q in quadrature</translation>
    </message>
    <message>
        <source>Costellazione</source>
        <translation>Constellation</translation>
    </message>
</context>
<context>
    <name>DialogBars</name>
    <message>
        <source>Pronto</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Barra dei menu</source>
        <translation>Menu bar</translation>
    </message>
    <message>
        <source>Barra di stato</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Barra degli strumenti</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>DialogHost</name>
    <message>
        <source>Imposta Stampante</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Informazioni su Quendra...</source>
        <translation>About Quendra...</translation>
    </message>
    <message>
        <source>Quendra Versione 2.0</source>
        <translation>Quendra Version 2.0</translation>
    </message>
    <message>
        <source>Simulatore di modulazioni</source>
        <translation>Modulation simulator</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© 2026 Gli sviluppatori di Quendra</source>
        <translation>© 2026 The Quendra developers</translation>
    </message>
    <message>
        <source>Licenza GPL 3 o successiva</source>
        <translation>Licence: GPL 3 or later</translation>
    </message>
    <message>
        <source>Quendra</source>
        <translation>Quendra</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>Button1</translation>
    </message>
    <message>
        <source>Segnale Modulante Vm(t)</source>
        <translation>Modulating Signal Vm(t)</translation>
    </message>
    <message>
        <source>Segnale Portante Vp(t)</source>
        <translation>Carrier Signal Vp(t)</translation>
    </message>
    <message>
        <source>Segnale Modulato Vmto(t)</source>
        <translation>Modulated Signal Vmto(t)</translation>
    </message>
    <message>
        <source>Modulazione</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Generazione Automatica</source>
        <translation>Automatic Generation</translation>
    </message>
    <message>
        <source>Generazione Casuale</source>
        <translation>Random Generation</translation>
    </message>
    <message>
        <source>Radio1</source>
        <translation>Radio1</translation>
    </message>
    <message>
        <source>Radio2</source>
        <translation>Radio2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Deviazione di Frequenza</source>
        <translation>Frequency Deviation</translation>
    </message>
    <message>
        <source>Sfasamento</source>
        <translation>Phase Shift</translation>
    </message>
    <message>
        <source>Ampiezza Portante</source>
        <translation>Carrier Amplitude</translation>
    </message>
    <message>
        <source>Frequenza Portante</source>
        <translation>Carrier Frequency</translation>
    </message>
    <message>
        <source>Sequenza di Impulsi</source>
        <translation>Bit Sequence</translation>
    </message>
    <message>
        <source>Tempo di Simulazione</source>
        <translation>Simulation Time</translation>
    </message>
    <message>
        <source>Spettro del segnale</source>
        <translation>Signal Spectrum</translation>
    </message>
    <message>
        <source>Spin1</source>
        <translation>Spin1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Numero Armoniche</source>
        <translation>Number of Harmonics</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Costellazione</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Esporta immagine...</source>
        <translation>&amp;Export Picture...</translation>
    </message>
    <message>
        <source>C&amp;opia immagine</source>
        <translation>C&amp;opy Picture</translation>
    </message>
</context>
<context>
    <name>InfoLine</name>
    <message>
        <source>Tempo di Simulazione: %1[s]   -   Frequenza prima Armonica %2[Hz]</source>
        <translation>Simulation Time: %1[s]   -   First Harmonic Frequency %2[Hz]</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Lingua</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Italiano</source>
        <translation>&amp;Italiano</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Segnale Modula&amp;nte</source>
        <translation>Modulati&amp;ng Signal</translation>
    </message>
    <message>
        <source>Segnale &amp;Modulato</source>
        <translation>&amp;Modulated Signal</translation>
    </message>
    <message>
        <source>Salva con &amp;Nome...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Imposta Stampante...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>&amp;Esci</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Modulazione</source>
        <translation>&amp;Modulation</translation>
    </message>
    <message>
        <source>&amp;Ampiezza</source>
        <translation>&amp;Amplitude</translation>
    </message>
    <message>
        <source>F&amp;requenza</source>
        <translation>&amp;Frequency</translation>
    </message>
    <message>
        <source>&amp;Fase</source>
        <translation>&amp;Phase</translation>
    </message>
    <message>
        <source>&amp;QAM</source>
        <translation>&amp;QAM</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>&amp;Spettro</source>
        <translation>&amp;Spectrum</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Barra degli Stru&amp;menti</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Barra di &amp;Stato</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Infor&amp;mazioni su Quendra...</source>
        <translation>&amp;About Quendra...</translation>
    </message>
    <message>
        <source>Sal&amp;va</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Stampa...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Apri...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Esporta imma&amp;gine</source>
        <translation>&amp;Export Picture</translation>
    </message>
    <message>
        <source>&amp;Tre riquadri...	Ctrl+E</source>
        <translation>&amp;Three Panes...	Ctrl+E</translation>
    </message>
    <message>
        <source>Segnale Modula&amp;nte...</source>
        <translation>Modulati&amp;ng Signal...</translation>
    </message>
    <message>
        <source>Segnale &amp;Portante...</source>
        <translation>&amp;Carrier Signal...</translation>
    </message>
    <message>
        <source>Segnale &amp;Modulato...</source>
        <translation>&amp;Modulated Signal...</translation>
    </message>
    <message>
        <source>&amp;Copia immagine	Ctrl+C</source>
        <translation>&amp;Copy Picture	Ctrl+C</translation>
    </message>
    <message>
        <source>S&amp;tampa riquadri...	Ctrl+P</source>
        <translation>&amp;Print Panes...	Ctrl+P</translation>
    </message>
    <message>
        <source>Esporta segnali in CS&amp;V...</source>
        <translation>Export Signals to CS&amp;V...</translation>
    </message>
    <message>
        <source>Asc&amp;olta</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>Esporta au&amp;dio (WAV)...</source>
        <translation>Export Au&amp;dio (WAV)...</translation>
    </message>
    <message>
        <source>&amp;Costellazione</source>
        <translation>&amp;Constellation</translation>
    </message>
    <message>
        <source>Esporta &amp;grafico...	Ctrl+E</source>
        <translation>&amp;Export Plot...	Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Copia grafico	Ctrl+C</source>
        <translation>&amp;Copy Plot	Ctrl+C</translation>
    </message>
    <message>
        <source>Stampa grafico e &amp;tabella...	Ctrl+P</source>
        <translation>Print Plot and &amp;Table...	Ctrl+P</translation>
    </message>
    <message>
        <source>Esporta a&amp;rmoniche in CSV...</source>
        <translation>Export &amp;Harmonics to CSV...</translation>
    </message>
    <message>
        <source>&amp;Portante e bande laterali</source>
        <translation>&amp;Carrier and Sidebands</translation>
    </message>
    <message>
        <source>Asse delle frequenze in &amp;hertz</source>
        <translation>Frequency Axis in &amp;Hertz</translation>
    </message>
    <message>
        <source>Ampiezze in &amp;decibel</source>
        <translation>Amplitudes in &amp;Decibels</translation>
    </message>
    <message>
        <source>&amp;Tempo in secondi</source>
        <translation>Ti&amp;me in Seconds</translation>
    </message>
    <message>
        <source>&amp;Bit sui pannelli</source>
        <translation>&amp;Bits on the Panes</translation>
    </message>
    <message>
        <source>&amp;Ingrandisci	+</source>
        <translation>Zoom &amp;In	+</translation>
    </message>
    <message>
        <source>&amp;Riduci	-</source>
        <translation>Zoom &amp;Out	-</translation>
    </message>
    <message>
        <source>M&amp;ostra tutto il segnale</source>
        <translation>Show the &amp;Whole Signal</translation>
    </message>
</context>
<context>
    <name>ParameterLine</name>
    <message>
        <source>(%1 bit)</source>
        <translation>(%1 bits)</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>dd/MM/yyyy &apos;alle&apos; HH:mm</source>
        <translation>dd/MM/yyyy &apos;at&apos; HH:mm</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>il nome è quello di una cartella</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>il disegno dell&apos;immagine non è riuscito</source>
        <translation>the picture could not be drawn</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>&amp;Interrompi</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Stampa di &quot;%1&quot; in corso: pagina %2 di %3</source>
        <translation>Printing &quot;%1&quot;: page %2 of %3</translation>
    </message>
    <message>
        <source>Impossibile creare il file &quot;%1&quot;:
%2.
La stampa non è stata eseguita.</source>
        <translation>The file &quot;%1&quot; could not be created:
%2.
Nothing has been printed.</translation>
    </message>
    <message>
        <source>Errore durante la scrittura del file &quot;%1&quot;:
%2.
La stampa non è stata completata e il file non è stato scritto.</source>
        <translation>Error while writing the file &quot;%1&quot;:
%2.
Printing was not completed and the file has not been written.</translation>
    </message>
    <message>
        <source>Stampa interrotta: il file &quot;%1&quot; non è stato scritto.</source>
        <translation>Printing stopped: the file &quot;%1&quot; has not been written.</translation>
    </message>
    <message>
        <source>Errore della stampante &quot;%1&quot;:
la stampa non è stata completata.</source>
        <translation>Error on the printer &quot;%1&quot;:
printing was not completed.</translation>
    </message>
    <message>
        <source>Impossibile avviare la stampa sulla stampante &quot;%1&quot;.</source>
        <translation>Printing could not be started on the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Stampa interrotta: non è stato stampato nulla.</source>
        <translation>Printing stopped: nothing has been printed.</translation>
    </message>
    <message>
        <source>Non c&apos;è nulla da stampare.</source>
        <translation>There is nothing to print.</translation>
    </message>
    <message>
        <source>Nessuna stampante disponibile: la stampa non è stata eseguita.
Per stampare senza stampante scegliere &quot;Stampa su file (PDF)&quot; nella finestra di stampa.</source>
        <translation>No printer available: nothing has been printed.
To print without a printer, choose &quot;Print to File (PDF)&quot; in the print dialog.</translation>
    </message>
</context>
<context>
    <name>SignalSave</name>
    <message>
        <source>SenzaNome</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Termina l&apos;applicazione
Esci</source>
        <translation>Quit the application
Exit</translation>
    </message>
    <message>
        <source>Infor&amp;mazioni su Quendra</source>
        <translation>&amp;About Quendra</translation>
    </message>
    <message>
        <source>Forza il rinfresco del grafico
Refresh</source>
        <translation>Redraw the plot
Refresh</translation>
    </message>
    <message>
        <source>Simula la modulazione di ampiezza
Modulazione di Ampiezza</source>
        <translation>Simulate amplitude modulation
Amplitude Modulation</translation>
    </message>
    <message>
        <source>Simula la modulazione di frequenza
Modulazione di Frequenza</source>
        <translation>Simulate frequency modulation
Frequency Modulation</translation>
    </message>
    <message>
        <source>Simula la modulazione di fase
Modulazione di Fase</source>
        <translation>Simulate phase modulation
Phase Modulation</translation>
    </message>
    <message>
        <source>Simula la modulazione QAM
Modulazione QAM</source>
        <translation>Simulate QAM modulation
QAM Modulation</translation>
    </message>
    <message>
        <source>Visualizza lo spettro del segnale modulante
Spettro del segnale Modulante</source>
        <translation>Show the spectrum of the modulating signal
Spectrum of the Modulating Signal</translation>
    </message>
    <message>
        <source>Visualizza lo spettro del segnale modulato
Spettro del segnale Modulato</source>
        <translation>Show the spectrum of the modulated signal
Spectrum of the Modulated Signal</translation>
    </message>
    <message>
        <source>Stampa i valori calcolati
Stampa...</source>
        <translation>Print the computed values
Print...</translation>
    </message>
    <message>
        <source>Salva i valori calcolati
Salva</source>
        <translation>Save the computed values
Save</translation>
    </message>
    <message>
        <source>Salva i valori calcolati come...
Salva con Nome...</source>
        <translation>Save the computed values as...
Save As...</translation>
    </message>
    <message>
        <source>Modifica le impostazioni della stampante
Imposta Stampante...</source>
        <translation>Change the printer settings
Print Setup...</translation>
    </message>
    <message>
        <source>Forza il rinfresco dei segnali
Refresh</source>
        <translation>Redraw the signals
Refresh</translation>
    </message>
    <message>
        <source>Tempo di simulazione troppo basso
Verrà impostato automaticamente  il tempo di simulazione minimo.</source>
        <translation>Simulation time too short
The shortest simulation time will be set automatically.</translation>
    </message>
    <message>
        <source>Salva il segnale Modulante
Salva segnale Modulante</source>
        <translation>Save the modulating signal
Save Modulating Signal</translation>
    </message>
    <message>
        <source>Salva il segnale Modulante come..</source>
        <translation>Save the modulating signal as...</translation>
    </message>
    <message>
        <source>Salva il segnale Modulato come..</source>
        <translation>Save the modulated signal as...</translation>
    </message>
    <message>
        <source>Salva il segnale Modulato
Salva segnale Modulato</source>
        <translation>Save the modulated signal
Save Modulated Signal</translation>
    </message>
    <message>
        <source>Mostra menu e finestre in italiano
Italiano</source>
        <translation>Show menus and windows in Italian
Italiano</translation>
    </message>
    <message>
        <source>Mostra menu e finestre in inglese
English</source>
        <translation>Show menus and windows in English
English</translation>
    </message>
    <message>
        <source>La sequenza di impulsi è troppo lunga: al massimo 100000 impulsi.</source>
        <translation>The bit sequence is too long: at most 100000 bits.</translation>
    </message>
    <message>
        <source>Numero di armoniche troppo alto: al massimo 100000.</source>
        <translation>Too many harmonics: at most 100000.</translation>
    </message>
    <message>
        <source>Il file %1 esiste già.
Sostituirlo?</source>
        <translation>The file %1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Signal files (*.sig)|*.sig|</source>
        <translation>Signal files (*.sig)|*.sig|</translation>
    </message>
    <message>
        <source>Ampiezza del segnale portante troppo grande!
Sono accettati valori maggiori di 0 e fino a 1e+300.</source>
        <translation>Carrier amplitude too large!
Values greater than 0 and up to 1e+300 are accepted.</translation>
    </message>
    <message>
        <source>Frequenza del segnale portante fuori dai limiti!
Sono accettati valori da 1e-300 a 1e+300 Hz.</source>
        <translation>Carrier frequency out of range!
Values from 1e-300 to 1e+300 Hz are accepted.</translation>
    </message>
    <message>
        <source>Deviazione di frequenza troppo grande!
Sono accettati valori da -1000000 a 1000000 volte la frequenza portante.</source>
        <translation>Frequency deviation too large!
Values from -1000000 to 1000000 times the carrier frequency are accepted.</translation>
    </message>
    <message>
        <source>Sfasamento fuori dai limiti!
Sono accettati valori da -1e+300 a 1e+300 gradi.</source>
        <translation>Phase shift out of range!
Values from -1e+300 to 1e+300 degrees are accepted.</translation>
    </message>
    <message>
        <source>La traduzione inglese non è stata trovata: l&apos;interfaccia resta in italiano.
The English translation was not found: the interface stays in Italian.</source>
        <translation>La traduzione inglese non è stata trovata: l&apos;interfaccia resta in italiano.
The English translation was not found: the interface stays in Italian.</translation>
    </message>
    <message>
        <source>Visualizza le informazioni sul programma, il numero di versione e le informazioni di copyright
Informazioni su...</source>
        <translation>Show information about the program, its version number and copyright
About...</translation>
    </message>
    <message>
        <source>Tempo di Simulazione non valido!</source>
        <translation>Invalid simulation time!</translation>
    </message>
    <message>
        <source>Frequenza del segnale portante non valida!</source>
        <translation>Invalid carrier frequency!</translation>
    </message>
    <message>
        <source>Ampiezza del segnale portante non valida!</source>
        <translation>Invalid carrier amplitude!</translation>
    </message>
    <message>
        <source>Visualizza/Nasconde la barra degli strumenti</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Visualizza/Nasconde la barra di stato</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Sequenza di impulsi non specificata!</source>
        <translation>No bit sequence given!</translation>
    </message>
    <message>
        <source>Il numero di impulsi deve essere un multiplo di 4!</source>
        <translation>The number of bits must be a multiple of 4!</translation>
    </message>
    <message>
        <source>Il numero di impulsi deve essere un multiplo di 2!</source>
        <translation>The number of bits must be a multiple of 2!</translation>
    </message>
    <message>
        <source>Sequenza di impulsi non valida!</source>
        <translation>Invalid bit sequence!</translation>
    </message>
    <message>
        <source>Quendra</source>
        <translation>Quendra</translation>
    </message>
    <message>
        <source>Impossibile salvare il segnale.
Operazione annullata!</source>
        <translation>The signal could not be saved.
Operation cancelled!</translation>
    </message>
    <message>
        <source>Vuoi salvare le modifiche del segnale Modulante?</source>
        <translation>Do you want to save the changes to the modulating signal?</translation>
    </message>
    <message>
        <source>Vuoi salvare le modifiche del segnale Modulato?</source>
        <translation>Do you want to save the changes to the modulated signal?</translation>
    </message>
    <message>
        <source>Scrive sull&apos;asse orizzontale le frequenze in hertz invece dei numeri delle armoniche
Asse in hertz</source>
        <translation>Write the frequencies in hertz on the horizontal axis instead of the harmonic numbers
Frequency Axis in Hertz</translation>
    </message>
    <message>
        <source>Mostra le ampiezze in decibel rispetto alla riga più forte
Ampiezze in decibel</source>
        <translation>Show the amplitudes in decibels relative to the strongest line
Amplitudes in Decibels</translation>
    </message>
    <message>
        <source>Porta il numero di armoniche al doppio di quella della portante, con le sue bande laterali, e ricalcola
Portante e bande laterali</source>
        <translation>Set the number of harmonics to twice the carrier&apos;s, so that its sidebands are shown, and compute again
Carrier and Sidebands</translation>
    </message>
    <message>
        <source>Mostra i punti I/Q della modulazione di fase o QAM e i simboli trasmessi
Costellazione</source>
        <translation>Show the I/Q points of phase or QAM modulation and the symbols sent
Constellation</translation>
    </message>
    <message>
        <source>Ascolta il segnale modulato alle sue frequenze reali
Ascolta</source>
        <translation>Listen to the modulated signal at its real frequencies
Listen</translation>
    </message>
    <message>
        <source>Esporta il segnale modulato come file audio WAV
Esporta audio (WAV)</source>
        <translation>Export the modulated signal as a WAV audio file
Export Audio (WAV)</translation>
    </message>
    <message>
        <source>Apre un file di segnale salvato e ne mostra la simulazione
Apri</source>
        <translation>Open a saved signal file and show its simulation
Open</translation>
    </message>
    <message>
        <source>Esporta i campioni dei tre segnali in un file CSV
Esporta in CSV</source>
        <translation>Export the samples of the three signals to a CSV file
Export to CSV</translation>
    </message>
    <message>
        <source>Esporta le armoniche calcolate in un file CSV
Esporta in CSV</source>
        <translation>Export the computed harmonics to a CSV file
Export to CSV</translation>
    </message>
    <message>
        <source>Salva i tre riquadri come immagine PNG, SVG o PDF
Esporta i tre riquadri</source>
        <translation>Save the three panes as a PNG, SVG or PDF picture
Export the Three Panes</translation>
    </message>
    <message>
        <source>Salva il riquadro del segnale Modulante come immagine
Esporta il segnale Modulante</source>
        <translation>Save the pane of the modulating signal as a picture
Export the Modulating Signal</translation>
    </message>
    <message>
        <source>Salva il riquadro del segnale Portante come immagine
Esporta il segnale Portante</source>
        <translation>Save the pane of the carrier signal as a picture
Export the Carrier Signal</translation>
    </message>
    <message>
        <source>Salva il riquadro del segnale Modulato come immagine
Esporta il segnale Modulato</source>
        <translation>Save the pane of the modulated signal as a picture
Export the Modulated Signal</translation>
    </message>
    <message>
        <source>Copia negli appunti l&apos;immagine dei tre riquadri
Copia immagine</source>
        <translation>Copy the picture of the three panes to the clipboard
Copy Picture</translation>
    </message>
    <message>
        <source>Stampa i tre riquadri su una pagina, con schema, parametri e data
Stampa i riquadri</source>
        <translation>Print the three panes on one page, with scheme, parameters and date
Print the Panes</translation>
    </message>
    <message>
        <source>Salva il grafico delle armoniche come immagine PNG, SVG o PDF
Esporta il grafico</source>
        <translation>Save the harmonics plot as a PNG, SVG or PDF picture
Export the Plot</translation>
    </message>
    <message>
        <source>Copia negli appunti l&apos;immagine del grafico delle armoniche
Copia grafico</source>
        <translation>Copy the picture of the harmonics plot to the clipboard
Copy Plot</translation>
    </message>
    <message>
        <source>Stampa il grafico delle armoniche sopra la tabella dei valori
Stampa grafico e tabella</source>
        <translation>Print the harmonics plot above the table of values
Print Plot and Table</translation>
    </message>
    <message>
        <source>Armonica</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <source>f [%1]</source>
        <translation>f [%1]</translation>
    </message>
    <message>
        <source>A [V]</source>
        <translation>A [V]</translation>
    </message>
    <message>
        <source>A [dB]: 0 dB = riga più forte, fondo a −80 dB</source>
        <translation>A [dB]: 0 dB = strongest line, floor at −80 dB</translation>
    </message>
    <message>
        <source>alias: armoniche da %1 (N/2) in su</source>
        <translation>aliases: harmonics from %1 (N/2) upwards</translation>
    </message>
    <message>
        <source>Impossibile ascoltare il segnale: con 25 campioni per periodo della portante servono %1 campioni al secondo, fuori dall&apos;intervallo dell&apos;uscita audio (da %2 a %3 Hz).
Si ascolta una portante tra 320 e 7680 Hz; il segnale si può comunque esportare in WAV.</source>
        <translation>The signal cannot be played: at 25 samples per carrier period it needs %1 samples per second, outside the range of the audio output (%2 to %3 Hz).
A carrier between 320 and 7680 Hz can be played; the signal can still be exported as WAV.</translation>
    </message>
    <message>
        <source>Impossibile ascoltare il segnale: non c&apos;è nessun dispositivo audio di uscita.</source>
        <translation>The signal cannot be played: there is no audio output device.</translation>
    </message>
    <message>
        <source>Impossibile ascoltare il segnale: il dispositivo audio &quot;%1&quot; non accetta %2 campioni al secondo.</source>
        <translation>The signal cannot be played: the audio device &quot;%1&quot; does not accept %2 samples per second.</translation>
    </message>
    <message>
        <source>L&apos;ascolto non è disponibile: il programma è stato compilato senza Qt Multimedia.
Il segnale si può esportare in WAV.</source>
        <translation>Listening is not available: the program was built without Qt Multimedia.
The signal can be exported as WAV.</translation>
    </message>
    <message>
        <source>Impossibile ascoltare il segnale: l&apos;uscita audio non è partita.</source>
        <translation>The signal cannot be played: the audio output did not start.</translation>
    </message>
    <message>
        <source>File audio WAV (*.wav)|*.wav|</source>
        <translation>WAV audio files (*.wav)|*.wav|</translation>
    </message>
    <message>
        <source>Impossibile creare il file audio &quot;%1&quot;: %2.
Nessun file è stato modificato.</source>
        <translation>The audio file &quot;%1&quot; could not be created: %2.
No file has been changed.</translation>
    </message>
    <message>
        <source>Impossibile preparare il file audio: %1.
Nessun file è stato modificato.</source>
        <translation>The audio file could not be prepared: %1.
No file has been changed.</translation>
    </message>
    <message>
        <source>Impossibile esportare il segnale in WAV: servirebbero %1 campioni al secondo (25 per periodo della portante), fuori dai limiti del formato (da 1 a 1000000000).</source>
        <translation>The signal cannot be exported as WAV: it would need %1 samples per second (25 per carrier period), outside the limits of the format (1 to 1000000000).</translation>
    </message>
    <message>
        <source>Impossibile aprire il file &quot;%1&quot;:
%2.
La finestra non è stata modificata.</source>
        <translation>The file &quot;%1&quot; could not be opened:
%2.
The window has not been changed.</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>il file non si può leggere</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>il file è troppo grande per un file di segnale (%1 byte, al massimo %2)</source>
        <translation>the file is too large for a signal file (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>non è un file di segnale: il testo non è JSON valido (errore al carattere %1)</source>
        <translation>not a signal file: the text is not valid JSON (error at character %1)</translation>
    </message>
    <message>
        <source>non è un file di segnale: il testo JSON non è un oggetto</source>
        <translation>not a signal file: the JSON text is not an object</translation>
    </message>
    <message>
        <source>non è un file di segnale: la chiave &quot;format&quot; non vale &quot;brevant-signal&quot;</source>
        <translation>not a signal file: the key &quot;format&quot; is not &quot;brevant-signal&quot;</translation>
    </message>
    <message>
        <source>il file è di una versione del formato che il programma non conosce (&quot;version&quot; vale %1, il programma legge la versione 1)</source>
        <translation>the file is in a version of the format the program does not know (&quot;version&quot; is %1; the program reads version 1)</translation>
    </message>
    <message>
        <source>il file non contiene i parametri della simulazione che lo ha prodotto (la chiave &quot;parametri&quot;): è stato scritto da una versione precedente di Quendra o da un altro programma</source>
        <translation>the file does not hold the parameters of the simulation that made it (the key &quot;parametri&quot;): it was written by an earlier version of Quendra or by another program</translation>
    </message>
    <message>
        <source>manca la chiave &quot;%1&quot;</source>
        <translation>the key &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>la chiave &quot;%1&quot; non è %2</source>
        <translation>the key &quot;%1&quot; is not %2</translation>
    </message>
    <message>
        <source>la chiave &quot;%1&quot; non è un numero finito</source>
        <translation>the key &quot;%1&quot; is not a finite number</translation>
    </message>
    <message>
        <source>la chiave &quot;%1&quot; vale %2, fuori dai limiti (da %3 a %4)</source>
        <translation>the key &quot;%1&quot; is %2, out of range (%3 to %4)</translation>
    </message>
    <message>
        <source>la chiave &quot;%1&quot; contiene %2 numeri invece di %3</source>
        <translation>the key &quot;%1&quot; holds %2 numbers instead of %3</translation>
    </message>
    <message>
        <source>l&apos;elemento %2 della chiave &quot;%1&quot; non è un numero finito</source>
        <translation>element %2 of the key &quot;%1&quot; is not a finite number</translation>
    </message>
    <message>
        <source>lo schema &quot;%1&quot; non corrisponde al codice %2</source>
        <translation>the scheme &quot;%1&quot; does not match the code %2</translation>
    </message>
    <message>
        <source>la chiave &quot;tipo&quot; vale %1: sono ammessi 2 (segnale modulante) e 0 (segnale modulato)</source>
        <translation>the key &quot;tipo&quot; is %1: only 2 (modulating signal) and 0 (modulated signal) are allowed</translation>
    </message>
    <message>
        <source>i parametri non sarebbero accettati dalla finestra dei parametri: %1</source>
        <translation>the parameters would not be accepted by the parameter dialog: %1</translation>
    </message>
    <message>
        <source>i campioni non sono quelli che i parametri producono (&quot;%1&quot;, elemento %2: %3 nel file, %4 ricalcolato); il file è stato modificato, o scritto da una versione del programma che calcola diversamente</source>
        <translation>the samples are not the ones the parameters produce (&quot;%1&quot;, element %2: %3 in the file, %4 computed again); the file has been changed, or written by a version of the program that computes differently</translation>
    </message>
    <message>
        <source>la chiave &quot;%1&quot; vale %2, ma i parametri danno %3</source>
        <translation>the key &quot;%1&quot; is %2, but the parameters give %3</translation>
    </message>
    <message>
        <source>un numero</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>un numero intero</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>un testo</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>un elenco di numeri</source>
        <translation>a list of numbers</translation>
    </message>
    <message>
        <source>un oggetto</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>CSV italiano: punto e virgola, virgola decimale (*.csv)|*.csv|CSV semplice: virgola, punto decimale (*.csv)|*.csv|</source>
        <translation>Italian CSV: semicolon, decimal comma (*.csv)|*.csv|Plain CSV: comma, decimal point (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source>Impossibile salvare il file CSV &quot;%1&quot;:
%2.
Operazione annullata!</source>
        <translation>The CSV file &quot;%1&quot; could not be saved:
%2.
Operation cancelled!</translation>
    </message>
    <message>
        <source>segnale troncato a %1 campioni: mostrati %2 bit di %3</source>
        <translation>signal cut at %1 samples: %2 of %3 bits shown</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)|*.png|Immagine PNG a doppia risoluzione (*.png)|*.png|Immagine PNG di larghezza scelta (*.png)|*.png|Disegno vettoriale SVG (*.svg)|*.svg|Documento PDF (*.pdf)|*.pdf|</source>
        <translation>PNG picture (*.png)|*.png|PNG picture at double resolution (*.png)|*.png|PNG picture of a chosen width (*.png)|*.png|SVG vector drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|</translation>
    </message>
    <message>
        <source>Larghezza dell&apos;immagine</source>
        <translation>Picture Width</translation>
    </message>
    <message>
        <source>Larghezza dell&apos;immagine PNG in pixel (da %1 a %2):</source>
        <translation>Width of the PNG picture in pixels (%1 to %2):</translation>
    </message>
    <message>
        <source>Impossibile creare il file &quot;%1&quot;:
%2.
L&apos;immagine non è stata salvata.</source>
        <translation>The file &quot;%1&quot; could not be created:
%2.
The picture has not been saved.</translation>
    </message>
    <message>
        <source>Errore durante la scrittura del file &quot;%1&quot;:
%2.
L&apos;immagine non è stata salvata e il file esistente è rimasto com&apos;era.</source>
        <translation>Error while writing the file &quot;%1&quot;:
%2.
The picture has not been saved and the existing file is as it was.</translation>
    </message>
    <message>
        <source>Memoria insufficiente per un&apos;immagine di %1 × %2 pixel.
L&apos;immagine non è stata salvata.</source>
        <translation>Not enough memory for a picture of %1 × %2 pixels.
The picture has not been saved.</translation>
    </message>
    <message>
        <source>Immagine copiata negli appunti</source>
        <translation>Picture copied to the clipboard</translation>
    </message>
    <message>
        <source>Stampato il %1</source>
        <translation>Printed on %1</translation>
    </message>
    <message>
        <source>Segnale modulante, portante e segnale modulato</source>
        <translation>Modulating signal, carrier and modulated signal</translation>
    </message>
    <message>
        <source>Nessun segnale da mostrare: scegliere prima una modulazione.</source>
        <translation>No signal to show: choose a modulation first.</translation>
    </message>
    <message>
        <source>Scrive il tempo in secondi; togliendo il segno, in radianti di fase della portante
Tempo in secondi</source>
        <translation>Shows time in seconds; unchecked, in radians of carrier phase
Time in seconds</translation>
    </message>
    <message>
        <source>Segna l&apos;inizio di ogni bit sui pannelli e ne scrive il valore
Bit sui pannelli</source>
        <translation>Marks where each bit begins on the panes and writes its value
Bits on the panes</translation>
    </message>
    <message>
        <source>Mostra tutto il segnale e toglie i cursori fissi
Mostra tutto il segnale</source>
        <translation>Shows the whole signal and removes the fixed cursors
Show the whole signal</translation>
    </message>
    <message>
        <source>Ingrandisce l&apos;asse dei tempi dei tre grafici (tasto +)
Ingrandisci</source>
        <translation>Zooms in on the time axis of the three panes (key +)
Zoom in</translation>
    </message>
    <message>
        <source>Riduce l&apos;asse dei tempi dei tre grafici (tasto -)
Riduci</source>
        <translation>Zooms out on the time axis of the three panes (key -)
Zoom out</translation>
    </message>
    <message>
        <source>t [%1]</source>
        <translation>t [%1]</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>t = %1   Vm = %2   Vp = %3   Vmto = %4</source>
        <translation>t = %1   Vm = %2   Vp = %3   Vmto = %4</translation>
    </message>
    <message>
        <source>   Δt = %1   1/Δt = %2</source>
        <translation>   Δt = %1   1/Δt = %2</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 1/rad</source>
        <translation>%1 1/rad</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>© 2026 Gli sviluppatori di Quendra</source>
        <translation>© 2026 The Quendra developers</translation>
    </message>
</context>
<context>
    <name>WavEncoder</name>
    <message>
        <source>chiusura del file non riuscita</source>
        <translation>closing the file failed</translation>
    </message>
</context>
<context>
    <name>WavExport</name>
    <message>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>il nome non è valido per questa cartella</source>
        <translation>the name is not valid in this folder</translation>
    </message>
</context>
</TS>
