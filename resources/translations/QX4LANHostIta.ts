<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
    <context>
        <name>ConfigFileCommands</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 esiste già.
Sostituirlo?</translation>
        </message>
    </context>
    <context>
        <name>CurtainRenderer</name>
        <message>
            <source>Korvex QX4 series</source>
            <translation>Serie Korvex QX4</translation>
        </message>
        <message>
            <source>TRANSMITTER</source>
            <translation>TRASMETTITORE</translation>
        </message>
        <message>
            <source>RECEIVER</source>
            <translation>RICEVITORE</translation>
        </message>
        <message>
            <source>TEACH-IN</source>
            <translation>TEACH-IN</translation>
        </message>
    </context>
    <context>
        <name>Measures</name>
        <message>
            <source>Beams Status Array</source>
            <translation>Matrice stato raggi</translation>
        </message>
        <message>
            <source>Top Beam Dark</source>
            <translation>Raggio sup. oscurato</translation>
        </message>
        <message>
            <source>Top Beam Light</source>
            <translation>Raggio sup. libero</translation>
        </message>
        <message>
            <source>Bottom Beam Dark</source>
            <translation>Raggio inf. oscurato</translation>
        </message>
        <message>
            <source>Bottom Beam Light</source>
            <translation>Raggio inf. libero</translation>
        </message>
        <message>
            <source>Middle Beam Dark</source>
            <translation>Raggio centr. oscurato</translation>
        </message>
        <message>
            <source>Middle Beam Light</source>
            <translation>Raggio centr. libero</translation>
        </message>
        <message>
            <source>Total Beams Dark</source>
            <translation>Totale raggi oscurati</translation>
        </message>
        <message>
            <source>Total Beams Light</source>
            <translation>Totale raggi liberi</translation>
        </message>
        <message>
            <source>Contig. Beams Dark</source>
            <translation>Raggi contig. oscurati</translation>
        </message>
        <message>
            <source>Contig. Beams Light</source>
            <translation>Raggi contig. liberi</translation>
        </message>
        <message>
            <source>Transitions Dark</source>
            <translation>Transizioni a scuro</translation>
        </message>
        <message>
            <source>Transitions Light </source>
            <translation>Transizioni a chiaro</translation>
        </message>
    </context>
    <context>
        <name>StringTable</name>
        <message>
            <source>&amp;About QX4LAN Host...</source>
            <translation>&amp;Informazioni su QX4LAN Host...</translation>
        </message>
        <message>
            <source>Co&amp;nnect</source>
            <translation>Co&amp;nnetti</translation>
        </message>
        <message>
            <source>Disco&amp;nnect</source>
            <translation>Disco&amp;nnetti</translation>
        </message>
        <message>
            <source>&amp;Configure</source>
            <translation>&amp;Configura</translation>
        </message>
        <message>
            <source>&amp;End</source>
            <translation>&amp;Termina</translation>
        </message>
        <message>
            <source>Close connection and exit?</source>
            <translation>Chiudere la connessione e uscire?</translation>
        </message>
        <message>
            <source>Communication error!</source>
            <translation>Errore di comunicazione!</translation>
        </message>
        <message>
            <source>Waiting for connection...</source>
            <translation>In attesa di connessione...</translation>
        </message>
        <message>
            <source>Configuring...</source>
            <translation>Configurazione...</translation>
        </message>
        <message>
            <source>On line</source>
            <translation>In linea</translation>
        </message>
        <message>
            <source>Off line</source>
            <translation>Non in linea</translation>
        </message>
        <message>
            <source>Measure
     1</source>
            <translation>Misura
     1</translation>
        </message>
        <message>
            <source>Measure
     2</source>
            <translation>Misura
     2</translation>
        </message>
        <message>
            <source>Set a value between 1 and %d.</source>
            <translation>Impostare un valore tra 1 e %d.</translation>
        </message>
        <message>
            <source>This configuration exceeds 20ms/scan cycle.
Do you wish to continue?</source>
            <translation>Questa configurazione supera 20 ms per ciclo di scansione.
Continuare?</translation>
        </message>
        <message>
            <source>QX4 Configutation File (*.QX4)|*.QX4||</source>
            <translation>File di configurazione QX4 (*.QX4)|*.QX4||</translation>
        </message>
        <message>
            <source>Can't save file!</source>
            <translation>Impossibile salvare il file!</translation>
        </message>
        <message>
            <source>Can't open file!</source>
            <translation>Impossibile aprire il file!</translation>
        </message>
        <message>
            <source>Close configuration session?</source>
            <translation>Chiudere la sessione di configurazione?</translation>
        </message>
        <message>
            <source>Remote Settings changed. Upload now?</source>
            <translation>Impostazioni remote modificate. Scriverle ora?</translation>
        </message>
        <message>
            <source>TEACH-IN changed. Upload now?</source>
            <translation>TEACH-IN modificato. Scriverlo ora?</translation>
        </message>
        <message>
            <source>Measures</source>
            <translation>Misure</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configurazione</translation>
        </message>
        <message>
            <source>Connection lost</source>
            <translation>Connessione persa</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Inserire un numero intero.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Inserire un numero intero positivo.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
        </message>
        <message>
            <source>Please enter no more than %1 characters.</source>
            <translation>Inserire al massimo %1 caratteri.</translation>
        </message>
        <message>
            <source>UDP port 30303 is used by another program, so adapters cannot be discovered.
Close that program and press Discover again, or type the adapter's address.</source>
            <translation>La porta UDP 30303 è usata da un altro programma, quindi non è possibile cercare gli adattatori.
Chiudere quel programma e premere di nuovo Cerca, oppure digitare l'indirizzo dell'adattatore.</translation>
        </message>
        <message>
            <source>The connection to the curtain was lost.
The values on the pages are kept: File &gt; Save writes them to a file, and after connecting again they can be uploaded.</source>
            <translation>La connessione con la barriera è stata persa.
I valori delle pagine vengono mantenuti: File &gt; Salva li scrive in un file e, dopo una nuova connessione, si possono scrivere nella barriera.</translation>
        </message>
        <message>
            <source>The pages still hold the values from before the connection was lost.
Keep them and upload them later? No shows the curtain's values.</source>
            <translation>Le pagine contengono ancora i valori di prima della perdita della connessione.
Mantenerli e scriverli più tardi? No mostra i valori della barriera.</translation>
        </message>
        <message>
            <source>Curtain silent</source>
            <translation>Barriera muta</translation>
        </message>
        <message>
            <source>The record's transmission flags are ones no field allows. Nothing was sent.</source>
            <translation>Nessun campo ammette i flag di trasmissione del record. Non è stato inviato nulla.</translation>
        </message>
        <message>
            <source>The record's baud rate is one no field allows. Nothing was sent.</source>
            <translation>Nessun campo ammette la velocità in baud del record. Non è stato inviato nulla.</translation>
        </message>
        <message>
            <source>The record's Measure 1 is one no field allows. Nothing was sent.</source>
            <translation>Nessun campo ammette la misura 1 del record. Non è stato inviato nulla.</translation>
        </message>
        <message>
            <source>The record's Measure 2 is one no field allows. Nothing was sent.</source>
            <translation>Nessun campo ammette la misura 2 del record. Non è stato inviato nulla.</translation>
        </message>
        <message>
            <source>The record's sending mode is one no field allows. Nothing was sent.</source>
            <translation>Nessun campo ammette la modalità di invio del record. Non è stato inviato nulla.</translation>
        </message>
        <message>
            <source>The record's output delay is one no field allows. Nothing was sent.</source>
            <translation>Nessun campo ammette il ritardo di uscita del record. Non è stato inviato nulla.</translation>
        </message>
        <message>
            <source>Save the values shown on the pages?
No saves the values the curtain last held.</source>
            <translation>Salvare i valori mostrati nelle pagine?
No salva gli ultimi valori noti della barriera.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>ViewDescription</name>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%1, %2: %3</source>
            <translation>%1, %2: %3</translation>
        </message>
        <message>
            <source>No beam dark</source>
            <translation>Nessun raggio oscurato</translation>
        </message>
        <message>
            <source>Dark beams: %1</source>
            <translation>Raggi oscurati: %1</translation>
        </message>
        <message>
            <source>Beam under the pointer: %1</source>
            <translation>Raggio sotto il puntatore: %1</translation>
        </message>
    </context>
    <context>
        <name>qx4::CAboutBox</name>
        <message>
            <source>About QX4 Host</source>
            <translation>Informazioni su QX4 Host</translation>
        </message>
        <message>
            <source>Korvex QX4 series - QX4LAN Host Interface</source>
            <translation>Serie Korvex QX4 - Interfaccia QX4LAN Host</translation>
        </message>
        <message>
            <source>Version 1.0.0.10</source>
            <translation>Versione 1.0.0.10</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>qx4::CCustomTabCtrl</name>
        <message>
            <source>Tabs</source>
            <translation>Schede</translation>
        </message>
    </context>
    <context>
        <name>qx4::CHostDlg</name>
        <message>
            <source>Start</source>
            <translation>Avvio</translation>
        </message>
        <message>
            <source>Page loading</source>
            <translation>Caricamento pagina</translation>
        </message>
        <message>
            <source>&amp;Download</source>
            <translation>&amp;Leggi</translation>
        </message>
        <message>
            <source>&amp;Upload</source>
            <translation>&amp;Scrivi</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Show the adapter's web page</source>
            <translation>Mostra la pagina web dell'adattatore</translation>
        </message>
        <message>
            <source>Port :</source>
            <translation>Porta:</translation>
        </message>
        <message>
            <source>Disco&amp;ver</source>
            <translation>Ce&amp;rca</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Esci</translation>
        </message>
        <message>
            <source>Serial port</source>
            <translation>Porta seriale</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Apri</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salva</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;iuto</translation>
        </message>
        <message>
            <source>&amp;Guide</source>
            <translation>&amp;Guida</translation>
        </message>
        <message>
            <source>Scan &amp;history...</source>
            <translation>Cr&amp;onologia scansione...</translation>
        </message>
    </context>
    <context>
        <name>qx4::CPage1</name>
        <message>
            <source>Remote Prog.</source>
            <translation>Prog. remota</translation>
        </message>
        <message>
            <source>Transmission Enable</source>
            <translation>Abilitazione trasmissione</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <source>Baud Rate :</source>
            <translation>Baud rate:</translation>
        </message>
        <message>
            <source>Default Conf.</source>
            <translation>Conf. predefinita</translation>
        </message>
        <message>
            <source>Res&amp;tore</source>
            <translation>Ri&amp;pristina</translation>
        </message>
        <message>
            <source>Data Packet</source>
            <translation>Pacchetto dati</translation>
        </message>
        <message>
            <source>Binary Transmission</source>
            <translation>Trasmissione binaria</translation>
        </message>
        <message>
            <source>ASCII Transmission</source>
            <translation>Trasmissione ASCII</translation>
        </message>
        <message>
            <source>Short Protocol</source>
            <translation>Protocollo breve</translation>
        </message>
        <message>
            <source>Sending Mode</source>
            <translation>Modalità di invio</translation>
        </message>
        <message>
            <source>Send Cyclical</source>
            <translation>Invio ciclico</translation>
        </message>
        <message>
            <source>Send On Dig. Output Change</source>
            <translation>Invio al cambio uscita dig.</translation>
        </message>
        <message>
            <source>Send On Ana. Output Change</source>
            <translation>Invio al cambio uscita analogica</translation>
        </message>
        <message>
            <source>Send On Request</source>
            <translation>Invio su richiesta</translation>
        </message>
        <message>
            <source>&amp;Request</source>
            <translation>Ric&amp;hiedi</translation>
        </message>
        <message>
            <source>Detection Analysis - Output Mode</source>
            <translation>Analisi rilevamento - Modo uscita</translation>
        </message>
        <message>
            <source>Detection :</source>
            <translation>Rilevamento:</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normale</translation>
        </message>
        <message>
            <source>TEACH-IN</source>
            <translation>TEACH-IN</translation>
        </message>
        <message>
            <source>TEACH-IN Mode :</source>
            <translation>Modo TEACH-IN:</translation>
        </message>
        <message>
            <source>Absolute</source>
            <translation>Assoluto</translation>
        </message>
        <message>
            <source>Relative</source>
            <translation>Relativo</translation>
        </message>
        <message>
            <source>Output Mode :</source>
            <translation>Modo uscita:</translation>
        </message>
        <message>
            <source>N. Open</source>
            <translation>N. aperto</translation>
        </message>
        <message>
            <source>N. Closed</source>
            <translation>N. chiuso</translation>
        </message>
        <message>
            <source>Output
Delayed</source>
            <translation>Uscita
ritardata</translation>
        </message>
        <message>
            <source>Output delay (ms)</source>
            <translation>Ritardo uscita (ms)</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>Measurement Analysis</source>
            <translation>Analisi misure</translation>
        </message>
        <message>
            <source>Measure 1 :</source>
            <translation>Misura 1:</translation>
        </message>
        <message>
            <source>Measure 2 :</source>
            <translation>Misura 2:</translation>
        </message>
        <message>
            <source>Output
Hold</source>
            <translation>Uscita
fissa</translation>
        </message>
        <message>
            <source>Stop Toggle</source>
            <translation>Commuta arresto</translation>
        </message>
    </context>
    <context>
        <name>qx4::CPage3</name>
        <message>
            <source>TEACH-IN</source>
            <translation>TEACH-IN</translation>
        </message>
        <message>
            <source>Define Section</source>
            <translation>Definisci sezione</translation>
        </message>
        <message>
            <source>From Beam :</source>
            <translation>Dal raggio:</translation>
        </message>
        <message>
            <source>To Beam :</source>
            <translation>Al raggio:</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Aggiungi</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>A&amp;zzera</translation>
        </message>
        <message>
            <source>In&amp;vert</source>
            <translation>In&amp;verti</translation>
        </message>
    </context>
    <context>
        <name>qx4::CScanHistoryWnd</name>
        <message>
            <source>%1: minimum %2, maximum %3, mean %4</source>
            <translation>%1: minimo %2, massimo %3, media %4</translation>
        </message>
        <message>
            <source>Arrays: %1</source>
            <translation>Matrici di raggi: %1</translation>
        </message>
        <message>
            <source>Beam %1, time %2 s</source>
            <translation>Raggio %1, tempo %2 s</translation>
        </message>
        <message>
            <source>Beam -, time -</source>
            <translation>Raggio -, tempo -</translation>
        </message>
        <message>
            <source>Beams from bottom to top, time from left to right, newest on the right; black is dark</source>
            <translation>Raggi dal basso verso l'alto, tempo da sinistra a destra, il più recente a destra; nero è oscurato</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>File CSV (*.csv)</translation>
        </message>
        <message>
            <source>Export data image</source>
            <translation>Esporta immagine dei dati</translation>
        </message>
        <message>
            <source>Export data image...</source>
            <translation>Esporta immagine dei dati...</translation>
        </message>
        <message>
            <source>Export statistics</source>
            <translation>Esporta statistiche</translation>
        </message>
        <message>
            <source>Export statistics...</source>
            <translation>Esporta statistiche...</translation>
        </message>
        <message>
            <source>Light-to-dark transitions per beam</source>
            <translation>Passaggi da chiaro a oscurato per raggio</translation>
        </message>
        <message>
            <source>Measure %1</source>
            <translation>Misura %1</translation>
        </message>
        <message>
            <source>Measure 1: %1; measure 2: %2</source>
            <translation>Misura 1: %1; misura 2: %2</translation>
        </message>
        <message>
            <source>Measure trends</source>
            <translation>Andamento delle misure</translation>
        </message>
        <message>
            <source>Most light-to-dark transitions: %1</source>
            <translation>Più passaggi da chiaro a oscurato: %1</translation>
        </message>
        <message>
            <source>Object %1: start %2 s, duration %3 s, beams %4-%5</source>
            <translation>Oggetto %1: inizio %2 s, durata %3 s, raggi %4-%5</translation>
        </message>
        <message>
            <source>Objects: %1</source>
            <translation>Oggetti: %1</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>Immagini PNG (*.png)</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Pointer readout</source>
            <translation>Lettura sotto il puntatore</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Azzera</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Azzera statistiche</translation>
        </message>
        <message>
            <source>Save picture</source>
            <translation>Salva immagine</translation>
        </message>
        <message>
            <source>Save picture...</source>
            <translation>Salva immagine...</translation>
        </message>
        <message>
            <source>Scan history</source>
            <translation>Cronologia scansione</translation>
        </message>
        <message>
            <source>Scan picture</source>
            <translation>Immagine della scansione</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiche</translation>
        </message>
        <message>
            <source>beam %1 (%2)</source>
            <translation>raggio %1 (%2)</translation>
        </message>
        <message>
            <source>none</source>
            <translation>nessuna</translation>
        </message>
        <message>
            <source>columns per array: %1</source>
            <translation>colonne per matrice: %1</translation>
        </message>
        <message>
            <source>arrays per column: %1</source>
            <translation>matrici per colonna: %1</translation>
        </message>
        <message>
            <source>paused</source>
            <translation>in pausa</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSheets</name>
        <message>
            <source>Configuration</source>
            <translation>Configurazione</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSkinnedFrame</name>
        <message>
            <source>Minimize</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Ingrandisci</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>qx4::CWebBrowser2</name>
        <message>
            <source>this computer</source>
            <translation>questo computer</translation>
        </message>
        <message>
            <source>Page from %1</source>
            <translation>Pagina da %1</translation>
        </message>
        <message>
            <source>Page from %1 says: %2</source>
            <translation>La pagina da %1 dice: %2</translation>
        </message>
    </context>
    <context>
        <name>qx4::GuideWindow</name>
        <message>
            <source>Guide pages</source>
            <translation>Pagine della guida</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Indice</translation>
        </message>
        <message>
            <source>Guide</source>
            <translation>Guida</translation>
        </message>
    </context>
    <context>
        <name>qx4::LayoutScrollArea</name>
        <message>
            <source>Scroll the window horizontally</source>
            <translation>Scorri la finestra in orizzontale</translation>
        </message>
        <message>
            <source>Scroll the window vertically</source>
            <translation>Scorri la finestra in verticale</translation>
        </message>
    </context>
    <context>
        <name>qx4::RecentFilesMenu</name>
        <message>
            <source>&amp;Recent Files</source>
            <translation>File &amp;recenti</translation>
        </message>
    </context>
    <context>
        <name>qx4::VirtualQX4Ctrl</name>
        <message>
            <source>Save picture...</source>
            <translation>Salva immagine...</translation>
        </message>
        <message>
            <source>Record live data...</source>
            <translation>Registra dati in tempo reale...</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Interrompi registrazione</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>Immagini PNG (*.png)</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>File CSV (*.csv)</translation>
        </message>
        <message>
            <source>Scan history...</source>
            <translation>Cronologia scansione...</translation>
        </message>
        <message>
            <source>Light curtain</source>
            <translation>Barriera ottica</translation>
        </message>
    </context>
</TS>
