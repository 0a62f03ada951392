<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>Raggio superiore oscurato</translation>
    </message>
    <message>
        <source>Top Beam Light</source>
        <translation>Raggio superiore libero</translation>
    </message>
    <message>
        <source>Bottom Beam Dark</source>
        <translation>Raggio inferiore oscurato</translation>
    </message>
    <message>
        <source>Bottom Beam Light</source>
        <translation>Raggio inferiore libero</translation>
    </message>
    <message>
        <source>Middle Beam Dark</source>
        <translation>Raggio centrale oscurato</translation>
    </message>
    <message>
        <source>Middle Beam Light</source>
        <translation>Raggio centrale libero</translation>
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
        <translation>Transizioni oscurate</translation>
    </message>
    <message>
        <source>Transitions Light </source>
        <translation>Transizioni libere</translation>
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
        <source>Can&apos;t save file!</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>Can&apos;t open file!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Close configuration session?</source>
        <translation>Chiudere la sessione di configurazione?</translation>
    </message>
    <message>
        <source>Remote Settings changed. Upload now?</source>
        <translation>Impostazioni remote modificate. Trasferirle ora?</translation>
    </message>
    <message>
        <source>TEACH-IN changed. Upload now?</source>
        <translation>TEACH-IN modificato. Trasferirlo ora?</translation>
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
    <name>qx4::CHostDlg</name>
    <message>
        <source>Adapter address; empty connects to this machine</source>
        <translation>Indirizzo dell&apos;adattatore; vuoto: questo computer</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
</context>
</TS>
