<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>ConfigFileCommands</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CurtainRenderer</name>
        <message>
            <source>Korvex QX4 series</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TRANSMITTER</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RECEIVER</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TEACH-IN</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Measures</name>
        <message>
            <source>Beams Status Array</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top Beam Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top Beam Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom Beam Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom Beam Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Middle Beam Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Middle Beam Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total Beams Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total Beams Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Contig. Beams Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Contig. Beams Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transitions Dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transitions Light </source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>StringTable</name>
        <message>
            <source>&amp;About QX4LAN Host...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Co&amp;nnect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disco&amp;nnect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Configure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;End</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close connection and exit?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Communication error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for connection...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuring...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure
     1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure
     2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set a value between 1 and %d.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This configuration exceeds 20ms/scan cycle.
Do you wish to continue?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>QX4 Configutation File (*.QX4)|*.QX4||</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't save file!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't open file!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close configuration session?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remote Settings changed. Upload now?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TEACH-IN changed. Upload now?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measures</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection lost</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter no more than %1 characters.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UDP port 30303 is used by another program, so adapters cannot be discovered.
Close that program and press Discover again, or type the adapter's address.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The connection to the curtain was lost.
The values on the pages are kept: File &gt; Save writes them to a file, and after connecting again they can be uploaded.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The pages still hold the values from before the connection was lost.
Keep them and upload them later? No shows the curtain's values.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Curtain silent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The record's transmission flags are ones no field allows. Nothing was sent.</source>
            <translation>The record's transmission flags are ones no field allows. Nothing was sent.</translation>
        </message>
        <message>
            <source>The record's baud rate is one no field allows. Nothing was sent.</source>
            <translation>The record's baud rate is one no field allows. Nothing was sent.</translation>
        </message>
        <message>
            <source>The record's Measure 1 is one no field allows. Nothing was sent.</source>
            <translation>The record's Measure 1 is one no field allows. Nothing was sent.</translation>
        </message>
        <message>
            <source>The record's Measure 2 is one no field allows. Nothing was sent.</source>
            <translation>The record's Measure 2 is one no field allows. Nothing was sent.</translation>
        </message>
        <message>
            <source>The record's sending mode is one no field allows. Nothing was sent.</source>
            <translation>The record's sending mode is one no field allows. Nothing was sent.</translation>
        </message>
        <message>
            <source>The record's output delay is one no field allows. Nothing was sent.</source>
            <translation>The record's output delay is one no field allows. Nothing was sent.</translation>
        </message>
        <message>
            <source>Save the values shown on the pages?
No saves the values the curtain last held.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>ViewDescription</name>
        <message>
            <source>%1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1, %2: %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No beam dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dark beams: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Beam under the pointer: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CAboutBox</name>
        <message>
            <source>About QX4 Host</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Korvex QX4 series - QX4LAN Host Interface</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version 1.0.0.10</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CCustomTabCtrl</name>
        <message>
            <source>Tabs</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CHostDlg</name>
        <message>
            <source>Start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page loading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Upload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the adapter's web page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Port :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disco&amp;ver</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Help</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Guide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan &amp;history...</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CPage1</name>
        <message>
            <source>Remote Prog.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transmission Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Software</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hardware</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Baud Rate :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Default Conf.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Res&amp;tore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data Packet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Binary Transmission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ASCII Transmission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Short Protocol</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sending Mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send Cyclical</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send On Dig. Output Change</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send On Ana. Output Change</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send On Request</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Request</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detection Analysis - Output Mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detection :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Normal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TEACH-IN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TEACH-IN Mode :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Absolute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Relative</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output Mode :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>N. Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>N. Closed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output
Delayed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output delay (ms)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measurement Analysis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure 1 :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure 2 :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Output
Hold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop Toggle</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CPage3</name>
        <message>
            <source>TEACH-IN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Define Section</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>From Beam :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>To Beam :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In&amp;vert</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CScanHistoryWnd</name>
        <message>
            <source>%1: minimum %2, maximum %3, mean %4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Arrays: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Beam %1, time %2 s</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Beam -, time -</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Beams from bottom to top, time from left to right, newest on the right; black is dark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export data image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export data image...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export statistics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export statistics...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light-to-dark transitions per beam</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure 1: %1; measure 2: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Measure trends</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Most light-to-dark transitions: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Object %1: start %2 s, duration %3 s, beams %4-%5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Objects: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pointer readout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reset statistics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save picture...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan history</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Statistics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>beam %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>none</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>columns per array: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>arrays per column: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>paused</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CSheets</name>
        <message>
            <source>Configuration</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CSkinnedFrame</name>
        <message>
            <source>Minimize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maximize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::CWebBrowser2</name>
        <message>
            <source>this computer</source>
            <translation>this computer</translation>
        </message>
        <message>
            <source>Page from %1</source>
            <translation>Page from %1</translation>
        </message>
        <message>
            <source>Page from %1 says: %2</source>
            <translation>Page from %1 says: %2</translation>
        </message>
    </context>
    <context>
        <name>qx4::GuideWindow</name>
        <message>
            <source>Guide pages</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Contents</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guide</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::LayoutScrollArea</name>
        <message>
            <source>Scroll the window horizontally</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scroll the window vertically</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::RecentFilesMenu</name>
        <message>
            <source>&amp;Recent Files</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>qx4::VirtualQX4Ctrl</name>
        <message>
            <source>Save picture...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Record live data...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop recording</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scan history...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light curtain</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
