<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>ConfigFileCommands</name>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
        </message>
    </context>
    <context>
        <name>CurtainRenderer</name>
        <message>
            <source>Korvex QX4 series</source>
            <translation>Série Korvex QX4</translation>
        </message>
        <message>
            <source>TRANSMITTER</source>
            <translation>ÉMETTEUR</translation>
        </message>
        <message>
            <source>RECEIVER</source>
            <translation>RÉCEPTEUR</translation>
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
            <translation>État des faisceaux</translation>
        </message>
        <message>
            <source>Top Beam Dark</source>
            <translation>Faisceau haut occulté</translation>
        </message>
        <message>
            <source>Top Beam Light</source>
            <translation>Faisceau haut libre</translation>
        </message>
        <message>
            <source>Bottom Beam Dark</source>
            <translation>Faisceau bas occulté</translation>
        </message>
        <message>
            <source>Bottom Beam Light</source>
            <translation>Faisceau bas libre</translation>
        </message>
        <message>
            <source>Middle Beam Dark</source>
            <translation>Faisceau central occulté</translation>
        </message>
        <message>
            <source>Middle Beam Light</source>
            <translation>Faisceau central libre</translation>
        </message>
        <message>
            <source>Total Beams Dark</source>
            <translation>Total faisceaux occultés</translation>
        </message>
        <message>
            <source>Total Beams Light</source>
            <translation>Total faisceaux libres</translation>
        </message>
        <message>
            <source>Contig. Beams Dark</source>
            <translation>Faisc. contig. occultés</translation>
        </message>
        <message>
            <source>Contig. Beams Light</source>
            <translation>Faisc. contig. libres</translation>
        </message>
        <message>
            <source>Transitions Dark</source>
            <translation>Transitions vers sombre</translation>
        </message>
        <message>
            <source>Transitions Light </source>
            <translation>Transitions vers clair</translation>
        </message>
    </context>
    <context>
        <name>StringTable</name>
        <message>
            <source>&amp;About QX4LAN Host...</source>
            <translation>À &amp;propos de QX4LAN Host...</translation>
        </message>
        <message>
            <source>Co&amp;nnect</source>
            <translation>Co&amp;nnecter</translation>
        </message>
        <message>
            <source>Disco&amp;nnect</source>
            <translation>Déco&amp;nnecter</translation>
        </message>
        <message>
            <source>&amp;Configure</source>
            <translation>&amp;Configurer</translation>
        </message>
        <message>
            <source>&amp;End</source>
            <translation>&amp;Terminer</translation>
        </message>
        <message>
            <source>Close connection and exit?</source>
            <translation>Fermer la connexion et quitter ?</translation>
        </message>
        <message>
            <source>Communication error!</source>
            <translation>Erreur de communication !</translation>
        </message>
        <message>
            <source>Waiting for connection...</source>
            <translation>Attente de connexion...</translation>
        </message>
        <message>
            <source>Configuring...</source>
            <translation>Configuration...</translation>
        </message>
        <message>
            <source>On line</source>
            <translation>En ligne</translation>
        </message>
        <message>
            <source>Off line</source>
            <translation>Hors ligne</translation>
        </message>
        <message>
            <source>Measure
     1</source>
            <translation>Mesure
     1</translation>
        </message>
        <message>
            <source>Measure
     2</source>
            <translation>Mesure
     2</translation>
        </message>
        <message>
            <source>Set a value between 1 and %d.</source>
            <translation>Entrez une valeur entre 1 et %d.</translation>
        </message>
        <message>
            <source>This configuration exceeds 20ms/scan cycle.
Do you wish to continue?</source>
            <translation>Cette configuration dépasse 20 ms par cycle de balayage.
Voulez-vous continuer ?</translation>
        </message>
        <message>
            <source>QX4 Configutation File (*.QX4)|*.QX4||</source>
            <translation>Fichier de configuration QX4 (*.QX4)|*.QX4||</translation>
        </message>
        <message>
            <source>Can't save file!</source>
            <translation>Impossible d'enregistrer le fichier !</translation>
        </message>
        <message>
            <source>Can't open file!</source>
            <translation>Impossible d'ouvrir le fichier !</translation>
        </message>
        <message>
            <source>Close configuration session?</source>
            <translation>Fermer la session de configuration ?</translation>
        </message>
        <message>
            <source>Remote Settings changed. Upload now?</source>
            <translation>Paramètres distants modifiés. Les écrire maintenant ?</translation>
        </message>
        <message>
            <source>TEACH-IN changed. Upload now?</source>
            <translation>TEACH-IN modifié. L’écrire maintenant ?</translation>
        </message>
        <message>
            <source>Measures</source>
            <translation>Mesures</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Connection lost</source>
            <translation>Connexion perdue</translation>
        </message>
        <message>
            <source>Please enter an integer.</source>
            <translation>Veuillez entrer un nombre entier.</translation>
        </message>
        <message>
            <source>Please enter a positive integer.</source>
            <translation>Veuillez entrer un nombre entier positif.</translation>
        </message>
        <message>
            <source>Please enter an integer between %1 and %2.</source>
            <translation>Veuillez entrer un nombre entier compris entre %1 et %2.</translation>
        </message>
        <message>
            <source>Please enter no more than %1 characters.</source>
            <translation>Veuillez entrer au maximum %1 caractères.</translation>
        </message>
        <message>
            <source>UDP port 30303 is used by another program, so adapters cannot be discovered.
Close that program and press Discover again, or type the adapter's address.</source>
            <translation>Le port UDP 30303 est utilisé par un autre programme : impossible de rechercher les adaptateurs.
Fermez ce programme et cliquez de nouveau sur Chercher, ou saisissez l'adresse de l'adaptateur.</translation>
        </message>
        <message>
            <source>The connection to the curtain was lost.
The values on the pages are kept: File &gt; Save writes them to a file, and after connecting again they can be uploaded.</source>
            <translation>La connexion au rideau a été perdue.
Les valeurs des pages sont conservées : Fichier &gt; Enregistrer les écrit dans un fichier, et après une nouvelle connexion elles peuvent être écrites dans le rideau.</translation>
        </message>
        <message>
            <source>The pages still hold the values from before the connection was lost.
Keep them and upload them later? No shows the curtain's values.</source>
            <translation>Les pages contiennent encore les valeurs d'avant la perte de connexion.
Les garder pour les écrire plus tard ? Non affiche les valeurs du rideau.</translation>
        </message>
        <message>
            <source>Curtain silent</source>
            <translation>Rideau muet</translation>
        </message>
        <message>
            <source>The record's transmission flags are ones no field allows. Nothing was sent.</source>
            <translation>Aucun champ n'admet les indicateurs de transmission de l'enregistrement. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>The record's baud rate is one no field allows. Nothing was sent.</source>
            <translation>Aucun champ n'admet le débit en bauds de l'enregistrement. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>The record's Measure 1 is one no field allows. Nothing was sent.</source>
            <translation>Aucun champ n'admet la mesure 1 de l'enregistrement. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>The record's Measure 2 is one no field allows. Nothing was sent.</source>
            <translation>Aucun champ n'admet la mesure 2 de l'enregistrement. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>The record's sending mode is one no field allows. Nothing was sent.</source>
            <translation>Aucun champ n'admet le mode d'envoi de l'enregistrement. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>The record's output delay is one no field allows. Nothing was sent.</source>
            <translation>Aucun champ n'admet le retard de sortie de l'enregistrement. Rien n'a été envoyé.</translation>
        </message>
        <message>
            <source>Save the values shown on the pages?
No saves the values the curtain last held.</source>
            <translation>Enregistrer les valeurs affichées dans les pages ?
Non enregistre les dernières valeurs connues du rideau.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>ViewDescription</name>
        <message>
            <source>%1: %2</source>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>%1, %2: %3</source>
            <translation>%1, %2 : %3</translation>
        </message>
        <message>
            <source>No beam dark</source>
            <translation>Aucun faisceau occulté</translation>
        </message>
        <message>
            <source>Dark beams: %1</source>
            <translation>Faisceaux occultés : %1</translation>
        </message>
        <message>
            <source>Beam under the pointer: %1</source>
            <translation>Faisceau sous le pointeur : %1</translation>
        </message>
    </context>
    <context>
        <name>qx4::CAboutBox</name>
        <message>
            <source>About QX4 Host</source>
            <translation>À propos de QX4 Host</translation>
        </message>
        <message>
            <source>Korvex QX4 series - QX4LAN Host Interface</source>
            <translation>Série Korvex QX4 - Interface QX4LAN Host</translation>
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
            <translation>Onglets</translation>
        </message>
    </context>
    <context>
        <name>qx4::CHostDlg</name>
        <message>
            <source>Start</source>
            <translation>Démarrage</translation>
        </message>
        <message>
            <source>Page loading</source>
            <translation>Chargement de la page</translation>
        </message>
        <message>
            <source>&amp;Download</source>
            <translation>&amp;Lire</translation>
        </message>
        <message>
            <source>&amp;Upload</source>
            <translation>Écr&amp;ire</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP :</translation>
        </message>
        <message>
            <source>Show the adapter's web page</source>
            <translation>Afficher la page web de l'adaptateur</translation>
        </message>
        <message>
            <source>Port :</source>
            <translation>Port :</translation>
        </message>
        <message>
            <source>Disco&amp;ver</source>
            <translation>C&amp;hercher</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Serial port</source>
            <translation>Port série</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ouvrir</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Guide</source>
            <translation>&amp;Guide</translation>
        </message>
        <message>
            <source>Scan &amp;history...</source>
            <translation>&amp;Historique du balayage...</translation>
        </message>
    </context>
    <context>
        <name>qx4::CPage1</name>
        <message>
            <source>Remote Prog.</source>
            <translation>Prog. à distance</translation>
        </message>
        <message>
            <source>Transmission Enable</source>
            <translation>Activation transmission</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Logiciel</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Matériel</translation>
        </message>
        <message>
            <source>Baud Rate :</source>
            <translation>Débit :</translation>
        </message>
        <message>
            <source>Default Conf.</source>
            <translation>Conf. par défaut</translation>
        </message>
        <message>
            <source>Res&amp;tore</source>
            <translation>&amp;Restaurer</translation>
        </message>
        <message>
            <source>Data Packet</source>
            <translation>Paquet de données</translation>
        </message>
        <message>
            <source>Binary Transmission</source>
            <translation>Transmission binaire</translation>
        </message>
        <message>
            <source>ASCII Transmission</source>
            <translation>Transmission ASCII</translation>
        </message>
        <message>
            <source>Short Protocol</source>
            <translation>Protocole court</translation>
        </message>
        <message>
            <source>Sending Mode</source>
            <translation>Mode d'envoi</translation>
        </message>
        <message>
            <source>Send Cyclical</source>
            <translation>Envoi cyclique</translation>
        </message>
        <message>
            <source>Send On Dig. Output Change</source>
            <translation>Envoi si changement sortie num.</translation>
        </message>
        <message>
            <source>Send On Ana. Output Change</source>
            <translation>Envoi si changement sortie ana.</translation>
        </message>
        <message>
            <source>Send On Request</source>
            <translation>Envoi sur demande</translation>
        </message>
        <message>
            <source>&amp;Request</source>
            <translation>&amp;Demander</translation>
        </message>
        <message>
            <source>Detection Analysis - Output Mode</source>
            <translation>Analyse de détection - Mode de sortie</translation>
        </message>
        <message>
            <source>Detection :</source>
            <translation>Détection :</translation>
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
            <translation>Mode TEACH-IN :</translation>
        </message>
        <message>
            <source>Absolute</source>
            <translation>Absolu</translation>
        </message>
        <message>
            <source>Relative</source>
            <translation>Relatif</translation>
        </message>
        <message>
            <source>Output Mode :</source>
            <translation>Mode de sortie :</translation>
        </message>
        <message>
            <source>N. Open</source>
            <translation>N. ouvert</translation>
        </message>
        <message>
            <source>N. Closed</source>
            <translation>N. fermé</translation>
        </message>
        <message>
            <source>Output
Delayed</source>
            <translation>Sortie
retardée</translation>
        </message>
        <message>
            <source>Output delay (ms)</source>
            <translation>Retard de sortie (ms)</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>Measurement Analysis</source>
            <translation>Analyse des mesures</translation>
        </message>
        <message>
            <source>Measure 1 :</source>
            <translation>Mesure 1 :</translation>
        </message>
        <message>
            <source>Measure 2 :</source>
            <translation>Mesure 2 :</translation>
        </message>
        <message>
            <source>Output
Hold</source>
            <translation>Sortie
figée</translation>
        </message>
        <message>
            <source>Stop Toggle</source>
            <translation>Basculer l'arrêt</translation>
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
            <translation>Définir une section</translation>
        </message>
        <message>
            <source>From Beam :</source>
            <translation>Du faisceau :</translation>
        </message>
        <message>
            <source>To Beam :</source>
            <translation>Au faisceau :</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>A&amp;jouter</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Effacer</translation>
        </message>
        <message>
            <source>In&amp;vert</source>
            <translation>In&amp;verser</translation>
        </message>
    </context>
    <context>
        <name>qx4::CScanHistoryWnd</name>
        <message>
            <source>%1: minimum %2, maximum %3, mean %4</source>
            <translation>%1 : minimum %2, maximum %3, moyenne %4</translation>
        </message>
        <message>
            <source>Arrays: %1</source>
            <translation>Trames de faisceaux : %1</translation>
        </message>
        <message>
            <source>Beam %1, time %2 s</source>
            <translation>Faisceau %1, temps %2 s</translation>
        </message>
        <message>
            <source>Beam -, time -</source>
            <translation>Faisceau -, temps -</translation>
        </message>
        <message>
            <source>Beams from bottom to top, time from left to right, newest on the right; black is dark</source>
            <translation>Faisceaux de bas en haut, temps de gauche à droite, le plus récent à droite ; noir signifie occulté</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Fichiers CSV (*.csv)</translation>
        </message>
        <message>
            <source>Export data image</source>
            <translation>Exporter l'image des données</translation>
        </message>
        <message>
            <source>Export data image...</source>
            <translation>Exporter l'image des données...</translation>
        </message>
        <message>
            <source>Export statistics</source>
            <translation>Exporter les statistiques</translation>
        </message>
        <message>
            <source>Export statistics...</source>
            <translation>Exporter les statistiques...</translation>
        </message>
        <message>
            <source>Light-to-dark transitions per beam</source>
            <translation>Passages clair-occulté par faisceau</translation>
        </message>
        <message>
            <source>Measure %1</source>
            <translation>Mesure %1</translation>
        </message>
        <message>
            <source>Measure 1: %1; measure 2: %2</source>
            <translation>Mesure 1 : %1 ; mesure 2 : %2</translation>
        </message>
        <message>
            <source>Measure trends</source>
            <translation>Évolution des mesures</translation>
        </message>
        <message>
            <source>Most light-to-dark transitions: %1</source>
            <translation>Le plus de passages clair-occulté : %1</translation>
        </message>
        <message>
            <source>Object %1: start %2 s, duration %3 s, beams %4-%5</source>
            <translation>Objet %1 : début %2 s, durée %3 s, faisceaux %4-%5</translation>
        </message>
        <message>
            <source>Objects: %1</source>
            <translation>Objets : %1</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>Images PNG (*.png)</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Pointer readout</source>
            <translation>Lecture sous le pointeur</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Reset statistics</source>
            <translation>Réinitialiser les statistiques</translation>
        </message>
        <message>
            <source>Save picture</source>
            <translation>Enregistrer l'image</translation>
        </message>
        <message>
            <source>Save picture...</source>
            <translation>Enregistrer l'image...</translation>
        </message>
        <message>
            <source>Scan history</source>
            <translation>Historique du balayage</translation>
        </message>
        <message>
            <source>Scan picture</source>
            <translation>Image du balayage</translation>
        </message>
        <message>
            <source>Statistics</source>
            <translation>Statistiques</translation>
        </message>
        <message>
            <source>beam %1 (%2)</source>
            <translation>faisceau %1 (%2)</translation>
        </message>
        <message>
            <source>none</source>
            <translation>aucune</translation>
        </message>
        <message>
            <source>columns per array: %1</source>
            <translation>colonnes par trame : %1</translation>
        </message>
        <message>
            <source>arrays per column: %1</source>
            <translation>trames par colonne : %1</translation>
        </message>
        <message>
            <source>paused</source>
            <translation>en pause</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSheets</name>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
    </context>
    <context>
        <name>qx4::CSkinnedFrame</name>
        <message>
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Agrandir</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>qx4::CWebBrowser2</name>
        <message>
            <source>this computer</source>
            <translation>cet ordinateur</translation>
        </message>
        <message>
            <source>Page from %1</source>
            <translation>Page de %1</translation>
        </message>
        <message>
            <source>Page from %1 says: %2</source>
            <translation>La page de %1 indique : %2</translation>
        </message>
    </context>
    <context>
        <name>qx4::GuideWindow</name>
        <message>
            <source>Guide pages</source>
            <translation>Pages du guide</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Sommaire</translation>
        </message>
        <message>
            <source>Guide</source>
            <translation>Guide</translation>
        </message>
    </context>
    <context>
        <name>qx4::LayoutScrollArea</name>
        <message>
            <source>Scroll the window horizontally</source>
            <translation>Faire défiler la fenêtre horizontalement</translation>
        </message>
        <message>
            <source>Scroll the window vertically</source>
            <translation>Faire défiler la fenêtre verticalement</translation>
        </message>
    </context>
    <context>
        <name>qx4::RecentFilesMenu</name>
        <message>
            <source>&amp;Recent Files</source>
            <translation>Fichiers &amp;récents</translation>
        </message>
    </context>
    <context>
        <name>qx4::VirtualQX4Ctrl</name>
        <message>
            <source>Save picture...</source>
            <translation>Enregistrer l'image...</translation>
        </message>
        <message>
            <source>Record live data...</source>
            <translation>Enregistrer les données en direct...</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Arrêter l'enregistrement</translation>
        </message>
        <message>
            <source>PNG pictures (*.png)</source>
            <translation>Images PNG (*.png)</translation>
        </message>
        <message>
            <source>CSV files (*.csv)</source>
            <translation>Fichiers CSV (*.csv)</translation>
        </message>
        <message>
            <source>Scan history...</source>
            <translation>Historique du balayage...</translation>
        </message>
        <message>
            <source>Light curtain</source>
            <translation>Rideau lumineux</translation>
        </message>
    </context>
</TS>
