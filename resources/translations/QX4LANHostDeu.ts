<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>ConfigFileCommands</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
        </message>
    </context>
    <context>
        <name>CurtainRenderer</name>
        <message>
            <source>Korvex QX4 series</source>
            <translation>Korvex QX4-Serie</translation>
        </message>
        <message>
            <source>TRANSMITTER</source>
            <translation>SENDER</translation>
        </message>
        <message>
            <source>RECEIVER</source>
            <translation>EMPFÄNGER</translation>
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
            <translation>Strahlstatus-Feld</translation>
        </message>
        <message>
            <source>Top Beam Dark</source>
            <translation>Oberster Strahl dunkel</translation>
        </message>
        <message>
            <source>Top Beam Light</source>
            <translation>Oberster Strahl hell</translation>
        </message>
        <message>
            <source>Bottom Beam Dark</source>
            <translation>Unterster Strahl dunkel</translation>
        </message>
        <message>
            <source>Bottom Beam Light</source>
            <translation>Unterster Strahl hell</translation>
        </message>
        <message>
            <source>Middle Beam Dark</source>
            <translation>Mittlerer Strahl dunkel</translation>
        </message>
        <message>
            <source>Middle Beam Light</source>
            <translation>Mittlerer Strahl hell</translation>
        </message>
        <message>
            <source>Total Beams Dark</source>
            <translation>Strahlen dunkel gesamt</translation>
        </message>
        <message>
            <source>Total Beams Light</source>
            <translation>Strahlen hell gesamt</translation>
        </message>
        <message>
            <source>Contig. Beams Dark</source>
            <translation>Strahlblock dunkel</translation>
        </message>
        <message>
            <source>Contig. Beams Light</source>
            <translation>Strahlblock hell</translation>
        </message>
        <message>
            <source>Transitions Dark</source>
            <translation>Übergänge dunkel</translation>
        </message>
        <message>
            <source>Transitions Light </source>
            <translation>Übergänge hell</translation>
        </message>
    </context>
    <context>
        <name>StringTable</name>
        <message>
            <source>&amp;About QX4LAN Host...</source>
            <translation>&amp;Info über QX4LAN Host...</translation>
        </message>
        <message>
            <source>Co&amp;nnect</source>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>Disco&amp;nnect</source>
            <translation>&amp;Trennen</translation>
        </message>
        <message>
            <source>&amp;Configure</source>
            <translation>&amp;Konfigurieren</translation>
        </message>
        <message>
            <source>&amp;End</source>
            <translation>&amp;Abschließen</translation>
        </message>
        <message>
            <source>Close connection and exit?</source>
            <translation>Verbindung schließen und beenden?</translation>
        </message>
        <message>
            <source>Communication error!</source>
            <translation>Kommunikationsfehler!</translation>
        </message>
        <message>
            <source>Waiting for connection...</source>
            <translation>Warte auf Verbindung...</translation>
        </message>
        <message>
            <source>Configuring...</source>
            <translation>Konfiguration...</translation>
        </message>
        <message>
            <source>On line</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Off line</source>
            <translation>Offline</translation>
        </message>
        <message>
            <source>Measure
     1</source>
            <translation>Messwert
     1</translation>
        </message>
        <message>
            <source>Measure
     2</source>
            <translation>Messwert
     2</translation>
        </message>
        <message>
            <source>Set a value between 1 and %d.</source>
            <translation>Geben Sie einen Wert zwischen 1 und %d ein.</translation>
        </message>
        <message>
            <source>This configuration exceeds 20ms/scan cycle.
Do you wish to continue?</source>
            <translation>Diese Konfiguration überschreitet 20 ms pro Abtastzyklus.
Möchten Sie fortfahren?</translation>
        </message>
        <message>
            <source>QX4 Configutation File (*.QX4)|*.QX4||</source>
            <translation>QX4-Konfigurationsdatei (*.QX4)|*.QX4||</translation>
        </message>
        <message>
            <source>Can't save file!</source>
            <translation>Datei kann nicht gespeichert werden!</translation>
        </message>
        <message>
            <source>Can't open file!</source>
            <translation>Datei kann nicht geöffnet werden!</translation>
        </message>
        <message>
            <source>Close configuration session?</source>
            <translation>Konfigurationssitzung schließen?</translation>
        </message>
        <message>
            <source>Remote Settings changed. Upload now?</source>
            <translation>Ferneinstellungen geändert. Jetzt schreiben?</translation>
        </message>
        <message>
            <source>TEACH-IN changed. Upload now?</source>
            <translation>TEACH-IN geändert. Jetzt schreiben?</translation>
        </message>
        <message>
            <source>Measures</source>
            <translation>Messwerte</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Konfiguration</translation>
        </message>
        <message>
            <source>Connection lost</source>
            <translation>Verbindung unterbrochen</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
        </message>
        <message>
            <source>Please enter no more than %1 characters.</source>
            <translation>Bitte geben Sie nicht mehr als %1 Zeichen ein.</translation>
        </message>
        <message>
            <source>UDP port 30303 is used by another program, so adapters cannot be discovered.
Close that program and press Discover again, or type the adapter's address.</source>
            <translation>Der UDP-Port 30303 wird von einem anderen Programm belegt, daher können keine Adapter gesucht werden.
Beenden Sie dieses Programm und klicken Sie erneut auf „Suchen“, oder geben Sie die Adresse des Adapters ein.</translation>
        </message>
        <message>
            <source>The connection to the curtain was lost.
The values on the pages are kept: File &gt; Save writes them to a file, and after connecting again they can be uploaded.</source>
            <translation>Die Verbindung zum Lichtvorhang wurde unterbrochen.
Die Werte auf den Seiten bleiben erhalten: Datei &gt; Speichern schreibt sie in eine Datei, und nach dem erneuten Verbinden können sie geschrieben werden.</translation>
        </message>
        <message>
            <source>The pages still hold the values from before the connection was lost.
Keep them and upload them later? No shows the curtain's values.</source>
            <translation>Die Seiten enthalten noch die Werte von vor der Unterbrechung.
Behalten und später schreiben? Nein zeigt die Werte des Lichtvorhangs.</translation>
        </message>
        <message>
            <source>Curtain silent</source>
            <translation>Lichtvorhang stumm</translation>
        </message>
        <message>
            <source>The record's transmission flags are ones no field allows. Nothing was sent.</source>
            <translation>Die Übertragungsflags des Datensatzes lässt kein Feld zu. Es wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>The record's baud rate is one no field allows. Nothing was sent.</source>
            <translation>Die Baudrate des Datensatzes lässt kein Feld zu. Es wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>The record's Measure 1 is one no field allows. Nothing was sent.</source>
            <translation>Den Messwert 1 des Datensatzes lässt kein Feld zu. Es wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>The record's Measure 2 is one no field allows. Nothing was sent.</source>
            <translation>Den Messwert 2 des Datensatzes lässt kein Feld zu. Es wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>The record's sending mode is one no field allows. Nothing was sent.</source>
            <translation>Den Sendemodus des Datensatzes lässt kein Feld zu. Es wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>The record's output delay is one no field allows. Nothing was sent.</source>
            <translation>Die Ausgangsverzögerung des Datensatzes lässt kein Feld zu. Es wurde nichts gesendet.</translation>
        </message>
        <message>
            <source>Save the values shown on the pages?
No saves the values the curtain last held.</source>
            <translation>Die auf den Seiten angezeigten Werte speichern?
Nein speichert die Werte, die der Lichtvorhang zuletzt hatte.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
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
            <translation>Kein Strahl dunkel</translation>
        </message>
        <message>
            <source>Dark beams: %1</source>
            <translation>Dunkle Strahlen: %1</translation>
        </message>
        <message>
            <source>Beam under the pointer: %1</source>
            <translation>Strahl unter dem Mauszeiger: %1</translation>
        </message>
    </context>
    <context>
        <name>qx4::CAboutBox</name>
        <message>
            <source>About QX4 Host</source>
            <translation>Info über QX4 Host</translation>
        </message>
        <message>
            <source>Korvex QX4 series - QX4LAN Host Interface</source>
            <translation>Korvex QX4-Serie - QX4LAN Host-Schnittstelle</translation>
        </message>
        <message>
            <source>Version 1.0.0.10</source>
            <translation>Version 1.0.0.10</translation>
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
            <translation>Registerkarten</translation>
        </message>
    </context>
    <context>
        <name>qx4::CHostDlg</name>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Page loading</source>
            <translation>Seite wird geladen</translation>
        </message>
        <message>
            <source>&amp;Download</source>
            <translation>&amp;Lesen</translation>
        </message>
        <message>
            <source>&amp;Upload</source>
            <translation>&amp;Schreiben</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Show the adapter's web page</source>
            <translation>Webseite des Adapters zeigen</translation>
        </message>
        <message>
            <source>Port :</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>Disco&amp;ver</source>
            <translation>Su&amp;chen</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Serial port</source>
            <translation>Serielle Schnittstelle</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Öffnen</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Guide</source>
            <translation>&amp;Anleitung</translation>
        </message>
        <message>
            <source>Scan &amp;history...</source>
            <translation>Scan-&amp;Verlauf...</translation>
        </message>
    </context>
    <context>
        <name>qx4::CPage1</name>
        <message>
            <source>Remote Prog.</source>
            <translation>Fernprog.</translation>
        </message>
        <message>
            <source>Transmission Enable</source>
            <translation>Übertragung freigeben</translation>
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
            <translation>Baudrate:</translation>
        </message>
        <message>
            <source>Default Conf.</source>
            <translation>Standardkonf.</translation>
        </message>
        <message>
            <source>Res&amp;tore</source>
            <translation>&amp;Zurücksetzen</translation>
        </message>
        <message>
            <source>Data Packet</source>
            <translation>Datenpaket</translation>
        </message>
        <message>
            <source>Binary Transmission</source>
            <translation>Binäre Übertragung</translation>
        </message>
        <message>
            <source>ASCII Transmission</source>
            <translation>ASCII-Übertragung</translation>
        </message>
        <message>
            <source>Short Protocol</source>
            <translation>Kurzprotokoll</translation>
        </message>
        <message>
            <source>Sending Mode</source>
            <translation>Sendemodus</translation>
        </message>
        <message>
            <source>Send Cyclical</source>
            <translation>Zyklisch senden</translation>
        </message>
        <message>
            <source>Send On Dig. Output Change</source>
            <translation>Senden bei Änderung Dig.-Ausg.</translation>
        </message>
        <message>
            <source>Send On Ana. Output Change</source>
            <translation>Senden bei Änderung Ana.-Ausg.</translation>
        </message>
        <message>
            <source>Send On Request</source>
            <translation>Senden auf Anforderung</translation>
        </message>
        <message>
            <source>&amp;Request</source>
            <translation>An&amp;fordern</translation>
        </message>
        <message>
            <source>Detection Analysis - Output Mode</source>
            <translation>Erkennungsanalyse - Ausgangsmodus</translation>
        </message>
        <message>
            <source>Detection :</source>
            <translation>Erkennung:</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>TEACH-IN</source>
            <translation>TEACH-IN</translation>
        </message>
        <message>
            <source>TEACH-IN Mode :</source>
            <translation>TEACH-IN-Modus:</translation>
        </message>
        <message>
            <source>Absolute</source>
            <translation>Absolut</translation>
        </message>
        <message>
            <source>Relative</source>
            <translation>Relativ</translation>
        </message>
        <message>
            <source>Output Mode :</source>
            <translation>Ausgangsmodus:</translation>
        </message>
        <message>
            <source>N. Open</source>
            <translation>Schließer</translation>
        </message>
        <message>
            <source>N. Closed</source>
            <translation>Öffner</translation>
        </message>
        <message>
            <source>Output
Delayed</source>
            <translation>Ausgang
verzögert</translation>
        </message>
        <message>
            <source>Output delay (ms)</source>
            <translation>Ausgangsverzögerung (ms)</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>Measurement Analysis</source>
            <translation>Messwertanalyse</translation>
        </message>
        <message>
            <source>Measure 1 :</source>
            <translation>Messwert 1:</translation>
        </message>
        <message>
            <source>Measure 2 :</source>
            <translation>Messwert 2:</translation>
        </message>
        <message>
            <source>Output
Hold</source>
            <translation>Ausg.
halten</translation>
        </message>
        <message>
            <source>Stop Toggle</source>
            <translation>Stopp umschalten</translation>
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
            <translation>Abschnitt festlegen</translation>
        </message>
        <message>
            <source>From Beam :</source>
            <translation>Von Strahl:</translation>
        </message>
        <message>
            <source>To Beam :</source>
            <translation>Bis Strahl:</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>Hinz&amp;ufügen</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>Lösch&amp;en</translation>
        </message>
        <message>
            <source>In&amp;vert</source>
            <translation>&amp;Invertieren</translation>
        </message>
    </context>
    <context>
        <name>qx4::CScanHistoryWnd</name>
        <message>
            <source>%1: minimum %2, maximum %3, mean %4</source>
            <translation>%1: Minimum %2, Maximum %3, Mittelwert %4</translation>
        </message>
        <message>
            <source>Arrays: %1</source>
            <translation>Strahlfelder: %1</translation>
        </message>
        <message>
            <source>Beam %1, time %2 s</source>
            <translation>Strahl %1, Zeit %2 s</translation>
        </message>
        <message>
            <source>Beam -, time -</source>
            <translation>Strahl -, Zeit -</translation>
        </message>
        <message>
            <source>Beams from bottom to top, time from left to right, newest on the right; black is dark</source>
            <translation>Strahlen von unten nach oben, Zeit von links nach rechts, das Neueste rechts; schwarz ist dunkel</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>CSV-Dateien (*.csv)</translation>
        </message>
        <message>
            <source>Export data image</source>
            <translation>Datenbild exportieren</translation>
        </message>
        <message>
            <source>Export data image...</source>
            <translation>Datenbild exportieren...</translation>
        </message>
        <message>
            <source>Export statistics</source>
            <translation>Statistik exportieren</translation>
        </message>
        <message>
            <source>Export statistics...</source>
            <translation>Statistik exportieren...</translation>
        </message>
        <message>
            <source>Light-to-dark transitions per beam</source>
            <translation>Hell-dunkel-Wechsel je Strahl</translation>
        </message>
        <message>
            <source>Measure %1</source>
            <translation>Messwert %1</translation>
        </message>
        <message>
            <source>Measure 1: %1; measure 2: %2</source>
            <translation>Messwert 1: %1; Messwert 2: %2</translation>
        </message>
        <message>
            <source>Measure trends</source>
            <translation>Verlauf der Messwerte</translation>
        </message>
        <message>
            <source>Most light-to-dark transitions: %1</source>
            <translation>Meiste Hell-dunkel-Wechsel: %1</translation>
        </message>
        <message>
            <source>Object %1: start %2 s, duration %3 s, beams %4-%5</source>
            <translation>Objekt %1: Beginn %2 s, Dauer %3 s, Strahlen %4-%5</translation>
        </message>
        <message>
            <source>Objects: %1</source>
            <translation>Objekte: %1</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>PNG-Bilder (*.png)</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Anhalten</translation>
        </message>
        <message>
            <source>Pointer readout</source>
            <translation>Anzeige unter dem Zeiger</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Statistik zurücksetzen</translation>
        </message>
        <message>
            <source>Save picture</source>
            <translation>Bild speichern</translation>
        </message>
        <message>
            <source>Save picture...</source>
            <translation>Bild speichern...</translation>
        </message>
        <message>
            <source>Scan history</source>
            <translation>Scan-Verlauf</translation>
        </message>
        <message>
            <source>Scan picture</source>
            <translation>Scan-Bild</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistik</translation>
        </message>
        <message>
            <source>beam %1 (%2)</source>
            <translation>Strahl %1 (%2)</translation>
        </message>
        <message>
            <source>none</source>
            <translation>keiner</translation>
        </message>
        <message>
            <source>columns per array: %1</source>
            <translation>Spalten je Strahlfeld: %1</translation>
        </message>
        <message>
            <source>arrays per column: %1</source>
            <translation>Strahlfelder je Spalte: %1</translation>
        </message>
        <message>
            <source>paused</source>
            <translation>angehalten</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSheets</name>
        <message>
            <source>Configuration</source>
            <translation>Konfiguration</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSkinnedFrame</name>
        <message>
            <source>Minimize</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximieren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>qx4::CWebBrowser2</name>
        <message>
            <source>this computer</source>
            <translation>diesem Computer</translation>
        </message>
        <message>
            <source>Page from %1</source>
            <translation>Seite von %1</translation>
        </message>
        <message>
            <source>Page from %1 says: %2</source>
            <translation>Seite von %1 meldet: %2</translation>
        </message>
    </context>
    <context>
        <name>qx4::GuideWindow</name>
        <message>
            <source>Guide pages</source>
            <translation>Seiten der Anleitung</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Guide</source>
            <translation>Anleitung</translation>
        </message>
    </context>
    <context>
        <name>qx4::LayoutScrollArea</name>
        <message>
            <source>Scroll the window horizontally</source>
            <translation>Fensterinhalt waagerecht verschieben</translation>
        </message>
        <message>
            <source>Scroll the window vertically</source>
            <translation>Fensterinhalt senkrecht verschieben</translation>
        </message>
    </context>
    <context>
        <name>qx4::RecentFilesMenu</name>
        <message>
            <source>&amp;Recent Files</source>
            <translation>&amp;Zuletzt verwendete Dateien</translation>
        </message>
    </context>
    <context>
        <name>qx4::VirtualQX4Ctrl</name>
        <message>
            <source>Save picture...</source>
            <translation>Bild speichern...</translation>
        </message>
        <message>
            <source>Record live data...</source>
            <translation>Live-Daten aufzeichnen...</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Aufzeichnung beenden</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>PNG-Bilder (*.png)</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>CSV-Dateien (*.csv)</translation>
        </message>
        <message>
            <source>Scan history...</source>
            <translation>Scan-Verlauf...</translation>
        </message>
        <message>
            <source>Light curtain</source>
            <translation>Lichtvorhang</translation>
        </message>
    </context>
</TS>
