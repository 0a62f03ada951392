<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CurtainRenderer</name>
    <message>
        <source>Korvex QX4 series</source>
        <translation>Serie Korvex QX4</translation>
    </message>
    <message>
        <source>TRANSMITTER</source>
        <translation>EMISOR</translation>
    </message>
    <message>
        <source>RECEIVER</source>
        <translation>RECEPTOR</translation>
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
        <translation>Matriz de estado de haces</translation>
    </message>
    <message>
        <source>Top Beam Dark</source>
        <translation>Haz superior oscuro</translation>
    </message>
    <message>
        <source>Top Beam Light</source>
        <translation>Haz superior iluminado</translation>
    </message>
    <message>
        <source>Bottom Beam Dark</source>
        <translation>Haz inferior oscuro</translation>
    </message>
    <message>
        <source>Bottom Beam Light</source>
        <translation>Haz inferior iluminado</translation>
    </message>
    <message>
        <source>Middle Beam Dark</source>
        <translation>Haz central oscuro</translation>
    </message>
    <message>
        <source>Middle Beam Light</source>
        <translation>Haz central iluminado</translation>
    </message>
    <message>
        <source>Total Beams Dark</source>
        <translation>Total de haces oscuros</translation>
    </message>
    <message>
        <source>Total Beams Light</source>
        <translation>Total de haces iluminados</translation>
    </message>
    <message>
        <source>Contig. Beams Dark</source>
        <translation>Haces contig. oscuros</translation>
    </message>
    <message>
        <source>Contig. Beams Light</source>
        <translation>Haces contig. iluminados</translation>
    </message>
    <message>
        <source>Transitions Dark</source>
        <translation>Transiciones a oscuro</translation>
    </message>
    <message>
        <source>Transitions Light </source>
        <translation>Transiciones a iluminado</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About QX4LAN Host...</source>
        <translation>&amp;Acerca de QX4LAN Host...</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>Co&amp;nectar</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>C&amp;ortar</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Close connection and exit?</source>
        <translation>¿Cerrar la conexión y salir?</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>¡Error de comunicación!</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Esperando la conexión...</translation>
    </message>
    <message>
        <source>Configuring...</source>
        <translation>Configurando...</translation>
    </message>
    <message>
        <source>On line</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Off line</source>
        <translation>Fuera de línea</translation>
    </message>
    <message>
        <source>Measure
     1</source>
        <translation>Medida
     1</translation>
    </message>
    <message>
        <source>Measure
     2</source>
        <translation>Medida
     2</translation>
    </message>
    <message>
        <source>Set a value between 1 and %d.</source>
        <translation>Introduzca un valor entre 1 y %d.</translation>
    </message>
    <message>
        <source>This configuration exceeds 20ms/scan cycle.
Do you wish to continue?</source>
        <translation>Esta configuración supera 20 ms por ciclo de exploración.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>QX4 Configutation File (*.QX4)|*.QX4||</source>
        <translation>Archivo de configuración QX4 (*.QX4)|*.QX4||</translation>
    </message>
    <message>
        <source>Can&apos;t save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>Can&apos;t open file!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Close configuration session?</source>
        <translation>¿Cerrar la sesión de configuración?</translation>
    </message>
    <message>
        <source>Remote Settings changed. Upload now?</source>
        <translation>Los ajustes remotos han cambiado. ¿Transferirlos ahora?</translation>
    </message>
    <message>
        <source>TEACH-IN changed. Upload now?</source>
        <translation>TEACH-IN ha cambiado. ¿Transferirlo ahora?</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Introduzca un número entero positivo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>qx4::CAboutBox</name>
    <message>
        <source>About QX4 Host</source>
        <translation>Acerca de QX4 Host</translation>
    </message>
    <message>
        <source>Korvex QX4 series - QX4LAN Host Interface</source>
        <translation>Serie Korvex QX4 - Interfaz QX4LAN Host</translation>
    </message>
    <message>
        <source>Version 1.0.0.10</source>
        <translation>Versión 1.0.0.10</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>qx4::CHostDlg</name>
    <message>
        <source>Adapter address; empty connects to this machine</source>
        <translation>Dirección del adaptador; vacía conecta con este equipo</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
</context>
</TS>
