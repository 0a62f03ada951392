<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
    <context>
        <name>ConfigFileCommands</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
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
            <translation>Estado de haces</translation>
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
            <translation>Total haces iluminados</translation>
        </message>
        <message>
            <source>Contig. Beams Dark</source>
            <translation>Haces contig. oscuros</translation>
        </message>
        <message>
            <source>Contig. Beams Light</source>
            <translation>Haces contig. ilum.</translation>
        </message>
        <message>
            <source>Transitions Dark</source>
            <translation>Transiciones a oscuro</translation>
        </message>
        <message>
            <source>Transitions Light </source>
            <translation>Transic. a iluminado</translation>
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
            <translation>Desco&amp;nectar</translation>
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
            <source>Can't save file!</source>
            <translation>¡No se puede guardar el archivo!</translation>
        </message>
        <message>
            <source>Can't open file!</source>
            <translation>¡No se puede abrir el archivo!</translation>
        </message>
        <message>
            <source>Close configuration session?</source>
            <translation>¿Cerrar la sesión de configuración?</translation>
        </message>
        <message>
            <source>Remote Settings changed. Upload now?</source>
            <translation>Los ajustes remotos han cambiado. ¿Escribirlos ahora?</translation>
        </message>
        <message>
            <source>TEACH-IN changed. Upload now?</source>
            <translation>TEACH-IN ha cambiado. ¿Escribirlo ahora?</translation>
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
            <source>Connection lost</source>
            <translation>Conexión perdida</translation>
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
        <message>
            <source>UDP port 30303 is used by another program, so adapters cannot be discovered.
Close that program and press Discover again, or type the adapter's address.</source>
            <translation>Otro programa está usando el puerto UDP 30303, por lo que no se pueden buscar adaptadores.
Cierre ese programa y pulse de nuevo Buscar, o escriba la dirección del adaptador.</translation>
        </message>
        <message>
            <source>The connection to the curtain was lost.
The values on the pages are kept: File &gt; Save writes them to a file, and after connecting again they can be uploaded.</source>
            <translation>Se ha perdido la conexión con la cortina.
Los valores de las páginas se conservan: Archivo &gt; Guardar los escribe en un archivo y, tras volver a conectar, se pueden escribir en la cortina.</translation>
        </message>
        <message>
            <source>The pages still hold the values from before the connection was lost.
Keep them and upload them later? No shows the curtain's values.</source>
            <translation>Las páginas aún contienen los valores de antes de perder la conexión.
¿Conservarlos y escribirlos más tarde? No muestra los valores de la cortina.</translation>
        </message>
        <message>
            <source>Curtain silent</source>
            <translation>Cortina sin datos</translation>
        </message>
        <message>
            <source>The record's transmission flags are ones no field allows. Nothing was sent.</source>
            <translation>Ningún campo admite los indicadores de transmisión del registro. No se ha enviado nada.</translation>
        </message>
        <message>
            <source>The record's baud rate is one no field allows. Nothing was sent.</source>
            <translation>Ningún campo admite la velocidad en baudios del registro. No se ha enviado nada.</translation>
        </message>
        <message>
            <source>The record's Measure 1 is one no field allows. Nothing was sent.</source>
            <translation>Ningún campo admite la medida 1 del registro. No se ha enviado nada.</translation>
        </message>
        <message>
            <source>The record's Measure 2 is one no field allows. Nothing was sent.</source>
            <translation>Ningún campo admite la medida 2 del registro. No se ha enviado nada.</translation>
        </message>
        <message>
            <source>The record's sending mode is one no field allows. Nothing was sent.</source>
            <translation>Ningún campo admite el modo de envío del registro. No se ha enviado nada.</translation>
        </message>
        <message>
            <source>The record's output delay is one no field allows. Nothing was sent.</source>
            <translation>Ningún campo admite el retardo de salida del registro. No se ha enviado nada.</translation>
        </message>
        <message>
            <source>Save the values shown on the pages?
No saves the values the curtain last held.</source>
            <translation>¿Guardar los valores que muestran las páginas?
No guarda los valores que la cortina tenía por última vez.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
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
            <translation>Ningún haz oscuro</translation>
        </message>
        <message>
            <source>Dark beams: %1</source>
            <translation>Haces oscuros: %1</translation>
        </message>
        <message>
            <source>Beam under the pointer: %1</source>
            <translation>Haz bajo el puntero: %1</translation>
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
        <name>qx4::CCustomTabCtrl</name>
        <message>
            <source>Tabs</source>
            <translation>Pestañas</translation>
        </message>
    </context>
    <context>
        <name>qx4::CHostDlg</name>
        <message>
            <source>Start</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Page loading</source>
            <translation>Cargando página</translation>
        </message>
        <message>
            <source>&amp;Download</source>
            <translation>&amp;Leer</translation>
        </message>
        <message>
            <source>&amp;Upload</source>
            <translation>&amp;Escribir</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Show the adapter's web page</source>
            <translation>Mostrar la página web del adaptador</translation>
        </message>
        <message>
            <source>Port :</source>
            <translation>Pto.:</translation>
        </message>
        <message>
            <source>Disco&amp;ver</source>
            <translation>B&amp;uscar</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Serial port</source>
            <translation>Puerto serie</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Abrir</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>&amp;Guide</source>
            <translation>&amp;Guía</translation>
        </message>
        <message>
            <source>Scan &amp;history...</source>
            <translation>&amp;Historial de barrido...</translation>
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
            <translation>Habilitar transmisión</translation>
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
            <translation>Velocidad:</translation>
        </message>
        <message>
            <source>Default Conf.</source>
            <translation>Conf. por defecto</translation>
        </message>
        <message>
            <source>Res&amp;tore</source>
            <translation>&amp;Restaurar</translation>
        </message>
        <message>
            <source>Data Packet</source>
            <translation>Paquete de datos</translation>
        </message>
        <message>
            <source>Binary Transmission</source>
            <translation>Transmisión binaria</translation>
        </message>
        <message>
            <source>ASCII Transmission</source>
            <translation>Transmisión ASCII</translation>
        </message>
        <message>
            <source>Short Protocol</source>
            <translation>Protocolo corto</translation>
        </message>
        <message>
            <source>Sending Mode</source>
            <translation>Modo de envío</translation>
        </message>
        <message>
            <source>Send Cyclical</source>
            <translation>Envío cíclico</translation>
        </message>
        <message>
            <source>Send On Dig. Output Change</source>
            <translation>Envío al cambiar salida dig.</translation>
        </message>
        <message>
            <source>Send On Ana. Output Change</source>
            <translation>Envío al cambiar salida analógica</translation>
        </message>
        <message>
            <source>Send On Request</source>
            <translation>Envío bajo petición</translation>
        </message>
        <message>
            <source>&amp;Request</source>
            <translation>S&amp;olicitar</translation>
        </message>
        <message>
            <source>Detection Analysis - Output Mode</source>
            <translation>Análisis de detección - Modo de salida</translation>
        </message>
        <message>
            <source>Detection :</source>
            <translation>Detección:</translation>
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
            <translation>Modo TEACH-IN:</translation>
        </message>
        <message>
            <source>Absolute</source>
            <translation>Absoluto</translation>
        </message>
        <message>
            <source>Relative</source>
            <translation>Relativo</translation>
        </message>
        <message>
            <source>Output Mode :</source>
            <translation>Modo de salida:</translation>
        </message>
        <message>
            <source>N. Open</source>
            <translation>N. abierto</translation>
        </message>
        <message>
            <source>N. Closed</source>
            <translation>N. cerrado</translation>
        </message>
        <message>
            <source>Output
Delayed</source>
            <translation>Salida
retardada</translation>
        </message>
        <message>
            <source>Output delay (ms)</source>
            <translation>Retardo de salida (ms)</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>Measurement Analysis</source>
            <translation>Análisis de medidas</translation>
        </message>
        <message>
            <source>Measure 1 :</source>
            <translation>Medida 1:</translation>
        </message>
        <message>
            <source>Measure 2 :</source>
            <translation>Medida 2:</translation>
        </message>
        <message>
            <source>Output
Hold</source>
            <translation>Salida
fija</translation>
        </message>
        <message>
            <source>Stop Toggle</source>
            <translation>Alternar parada</translation>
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
            <translation>Definir sección</translation>
        </message>
        <message>
            <source>From Beam :</source>
            <translation>Desde haz:</translation>
        </message>
        <message>
            <source>To Beam :</source>
            <translation>Hasta haz:</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>Aña&amp;dir</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Borrar</translation>
        </message>
        <message>
            <source>In&amp;vert</source>
            <translation>&amp;Invertir</translation>
        </message>
    </context>
    <context>
        <name>qx4::CScanHistoryWnd</name>
        <message>
            <source>%1: minimum %2, maximum %3, mean %4</source>
            <translation>%1: mínimo %2, máximo %3, media %4</translation>
        </message>
        <message>
            <source>Arrays: %1</source>
            <translation>Matrices de haces: %1</translation>
        </message>
        <message>
            <source>Beam %1, time %2 s</source>
            <translation>Haz %1, tiempo %2 s</translation>
        </message>
        <message>
            <source>Beam -, time -</source>
            <translation>Haz -, tiempo -</translation>
        </message>
        <message>
            <source>Beams from bottom to top, time from left to right, newest on the right; black is dark</source>
            <translation>Haces de abajo arriba, tiempo de izquierda a derecha, lo más reciente a la derecha; negro es oscuro</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Archivos CSV (*.csv)</translation>
        </message>
        <message>
            <source>Export data image</source>
            <translation>Exportar imagen de datos</translation>
        </message>
        <message>
            <source>Export data image...</source>
            <translation>Exportar imagen de datos...</translation>
        </message>
        <message>
            <source>Export statistics</source>
            <translation>Exportar estadísticas</translation>
        </message>
        <message>
            <source>Export statistics...</source>
            <translation>Exportar estadísticas...</translation>
        </message>
        <message>
            <source>Light-to-dark transitions per beam</source>
            <translation>Cambios de claro a oscuro por haz</translation>
        </message>
        <message>
            <source>Measure %1</source>
            <translation>Medida %1</translation>
        </message>
        <message>
            <source>Measure 1: %1; measure 2: %2</source>
            <translation>Medida 1: %1; medida 2: %2</translation>
        </message>
        <message>
            <source>Measure trends</source>
            <translation>Evolución de las medidas</translation>
        </message>
        <message>
            <source>Most light-to-dark transitions: %1</source>
            <translation>Más cambios de claro a oscuro: %1</translation>
        </message>
        <message>
            <source>Object %1: start %2 s, duration %3 s, beams %4-%5</source>
            <translation>Objeto %1: inicio %2 s, duración %3 s, haces %4-%5</translation>
        </message>
        <message>
            <source>Objects: %1</source>
            <translation>Objetos: %1</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>Imágenes PNG (*.png)</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Pointer readout</source>
            <translation>Lectura bajo el puntero</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Restablecer estadísticas</translation>
        </message>
        <message>
            <source>Save picture</source>
            <translation>Guardar imagen</translation>
        </message>
        <message>
            <source>Save picture...</source>
            <translation>Guardar imagen...</translation>
        </message>
        <message>
            <source>Scan history</source>
            <translation>Historial de barrido</translation>
        </message>
        <message>
            <source>Scan picture</source>
            <translation>Imagen del barrido</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Estadísticas</translation>
        </message>
        <message>
            <source>beam %1 (%2)</source>
            <translation>haz %1 (%2)</translation>
        </message>
        <message>
            <source>none</source>
            <translation>ninguna</translation>
        </message>
        <message>
            <source>columns per array: %1</source>
            <translation>columnas por matriz: %1</translation>
        </message>
        <message>
            <source>arrays per column: %1</source>
            <translation>matrices por columna: %1</translation>
        </message>
        <message>
            <source>paused</source>
            <translation>en pausa</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSheets</name>
        <message>
            <source>Configuration</source>
            <translation>Configuración</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSkinnedFrame</name>
        <message>
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximizar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>qx4::CWebBrowser2</name>
        <message>
            <source>this computer</source>
            <translation>este equipo</translation>
        </message>
        <message>
            <source>Page from %1</source>
            <translation>Página de %1</translation>
        </message>
        <message>
            <source>Page from %1 says: %2</source>
            <translation>La página de %1 dice: %2</translation>
        </message>
    </context>
    <context>
        <name>qx4::GuideWindow</name>
        <message>
            <source>Guide pages</source>
            <translation>Páginas de la guía</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Guide</source>
            <translation>Guía</translation>
        </message>
    </context>
    <context>
        <name>qx4::LayoutScrollArea</name>
        <message>
            <source>Scroll the window horizontally</source>
            <translation>Desplazar la ventana horizontalmente</translation>
        </message>
        <message>
            <source>Scroll the window vertically</source>
            <translation>Desplazar la ventana verticalmente</translation>
        </message>
    </context>
    <context>
        <name>qx4::RecentFilesMenu</name>
        <message>
            <source>&amp;Recent Files</source>
            <translation>Archivos &amp;recientes</translation>
        </message>
    </context>
    <context>
        <name>qx4::VirtualQX4Ctrl</name>
        <message>
            <source>Save picture...</source>
            <translation>Guardar imagen...</translation>
        </message>
        <message>
            <source>Record live data...</source>
            <translation>Grabar datos en vivo...</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Detener grabación</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>Imágenes PNG (*.png)</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Archivos CSV (*.csv)</translation>
        </message>
        <message>
            <source>Scan history...</source>
            <translation>Historial de barrido...</translation>
        </message>
        <message>
            <source>Light curtain</source>
            <translation>Cortina óptica</translation>
        </message>
    </context>
</TS>
