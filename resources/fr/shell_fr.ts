<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>dicobox</name>
        <message>
            <source>Dictionnary Export</source>
            <translation>Export du dictionnaire</translation>
        </message>
        <message>
            <source>Export only TEXT objects labels</source>
            <translation>Exporter seulement les libellés des objets TEXTE</translation>
        </message>
        <message>
            <source>Export words unused by application</source>
            <translation>Exporter les mots inutilisés par l'application</translation>
        </message>
    </context>
    <context>
        <name>dor32_win</name>
        <message>
            <source>%1
cannot be read.</source>
            <translation>%1
ne peut pas être lu.</translation>
        </message>
        <message>
            <source>%1
does not exist.</source>
            <translation>%1
n'existe pas.</translation>
        </message>
        <message>
            <source>%1
is damaged or is not a project: its section %2 (%3 records of %4 bytes) is cut short or out of range.</source>
            <translation>%1
est endommagé ou n'est pas un projet : sa section %2 (%3 enregistrements de %4 octets) est tronquée ou hors limites.</translation>
        </message>
        <message>
            <source>%1
is damaged: the file holds %2 bytes, but its sections end at %3 bytes.</source>
            <translation>%1
est endommagé : le fichier compte %2 octets, mais ses sections finissent à %3 octets.</translation>
        </message>
        <message>
            <source>Available memory</source>
            <translation>Mémoire disponible</translation>
        </message>
        <message>
            <source>Cannot open %1 with %2</source>
            <translation>Impossible d'ouvrir %1 avec %2</translation>
        </message>
        <message>
            <source>Configure Source Language</source>
            <translation>Configurez la langue source</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>Dictionnaire</translation>
        </message>
        <message>
            <source>Export Dictionary file</source>
            <translation>Exporter le fichier dictionnaire</translation>
        </message>
        <message>
            <source>Export UNICODE</source>
            <translation>Export UNICODE</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Import Dictionary file</source>
            <translation>Importer un fichier dictionnaire</translation>
        </message>
        <message>
            <source>Import UNICODE</source>
            <translation>Import UNICODE</translation>
        </message>
        <message>
            <source>Initialisation ?</source>
            <translation>Initialisation ?</translation>
        </message>
        <message>
            <source>Max project size</source>
            <translation>Taille maximale du projet</translation>
        </message>
        <message>
            <source>No PDF viewer was found to open the manual.
Install a PDF viewer and xdg-utils (which gives xdg-open), for example:
    sudo apt-get install evince xdg-utils
The manual is the file
%1</source>
            <translation>Aucun lecteur PDF n&apos;a été trouvé pour ouvrir le manuel.
Installez un lecteur PDF et xdg-utils (qui fournit xdg-open), par exemple :
    sudo apt-get install evince xdg-utils
Le manuel est le fichier
%1</translation>
        </message>
        <message>
            <source>No program of the desktop could open the manual
%1</source>
            <translation>Aucun programme du bureau n'a pu ouvrir le manuel
%1</translation>
        </message>
        <message>
            <source>No project can be opened: the folder of the program's locks
%1
cannot be used (%2).</source>
            <translation>Aucun projet ne peut être ouvert : le dossier des verrous du programme
%1
est inutilisable (%2).</translation>
        </message>
        <message>
            <source>No text editor could be started for
%1
(the VISUAL or EDITOR setting of the session, or the desktop's xdg-open).</source>
            <translation>Aucun éditeur de texte n'a pu être lancé pour
%1
(le réglage VISUAL ou EDITOR de la session, ou xdg-open du bureau).</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Objets</translation>
        </message>
        <message>
            <source>Open project</source>
            <translation>Ouvrir un projet</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save as...</source>
            <translation>Enregistrer sous...</translation>
        </message>
        <message>
            <source>Text editor</source>
            <translation>Éditeur de texte</translation>
        </message>
        <message>
            <source>The manual file is missing: it was looked for as
%1</source>
            <translation>Le fichier du manuel est absent : il a été cherché sous
%1</translation>
        </message>
        <message>
            <source>The project cannot be saved as
%1
%2</source>
            <translation>Le projet ne peut pas être enregistré sous
%1
%2</translation>
        </message>
    </context>
    <context>
        <name>lad_instr</name>
        <message>
            <source>LABEL</source>
            <translation>ÉTIQ.</translation>
        </message>
    </context>
    <context>
        <name>menus</name>
        <message>
            <source>&amp;Liste</source>
            <translation>&amp;Liste</translation>
        </message>
        <message>
            <source>&amp;Raz</source>
            <translation>&amp;Raz</translation>
        </message>
    </context>
    <context>
        <name>myedt</name>
        <message>
            <source>DataBase</source>
            <translation>Base de données</translation>
        </message>
    </context>
    <context>
        <name>page_var</name>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Insérer</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>Sui&amp;vant</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>Im&amp;primer</translation>
        </message>
        <message>
            <source>&amp;Search</source>
            <translation>&amp;Chercher</translation>
        </message>
        <message>
            <source>C&amp;ut</source>
            <translation>C&amp;ouper</translation>
        </message>
        <message>
            <source>Incr&amp;ement</source>
            <translation>Incré&amp;menter</translation>
        </message>
        <message>
            <source>Increment</source>
            <translation>Incrémenter</translation>
        </message>
        <message>
            <source>Initial state</source>
            <translation>État initial</translation>
        </message>
        <message>
            <source>No number on end symbol...</source>
            <translation>Pas de nombre en fin de symbole...</translation>
        </message>
        <message>
            <source>P&amp;aste</source>
            <translation>Co&amp;ller</translation>
        </message>
        <message>
            <source>Search a string (forcing=F#)</source>
            <translation>Chercher un texte (forçage=F#)</translation>
        </message>
        <message>
            <source>Select a variable...</source>
            <translation>Sélectionnez une variable...</translation>
        </message>
        <message>
            <source>Symbol</source>
            <translation>Symbole</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Variable %1</source>
            <translation>Variable %1</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variables</translation>
        </message>
    </context>
    <context>
        <name>var_dyn</name>
        <message>
            <source>Force Variables</source>
            <translation>Variables forcées</translation>
        </message>
        <message>
            <source>Program %1</source>
            <translation>Programme %1</translation>
        </message>
        <message>
            <source>Selected Variables</source>
            <translation>Variables sélectionnées</translation>
        </message>
        <message>
            <source>Selected Variables (Recorded)</source>
            <translation>Variables sélectionnées (enregistrées)</translation>
        </message>
    </context>
    <context>
        <name>variables</name>
        <message>
            <source>Bits</source>
            <translation>Bits</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Entrées</translation>
        </message>
        <message>
            <source>Integers</source>
            <translation>Entiers</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Sorties</translation>
        </message>
        <message>
            <source>Reals</source>
            <translation>Réels</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Étapes</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Transitions</translation>
        </message>
    </context>
    <context>
        <name>cnf_exch</name>
        <message>
            <source>APPLICOM (Card)</source>
            <translation>APPLICOM (Carte)</translation>
        </message>
        <message>
            <source>S7 (Driver)</source>
            <translation>S7 (Pilote)</translation>
        </message>
        <message>
            <source>RSLINX (Driver)</source>
            <translation>RSLINX (Pilote)</translation>
        </message>
        <message>
            <source>OPC (Client)</source>
            <translation>OPC (Client)</translation>
        </message>
        <message>
            <source>DF1-PTP (Serial)</source>
            <translation>DF1-PTP (Série)</translation>
        </message>
        <message>
            <source>P3964-RK512 (Serial)</source>
            <translation>P3964-RK512 (Série)</translation>
        </message>
        <message>
            <source>S7-ISO on TCP</source>
            <translation>S7-ISO sur TCP</translation>
        </message>
        <message>
            <source>USB Easyport</source>
            <translation>USB Easyport</translation>
        </message>
        <message>
            <source>USB_EasyPort</source>
            <translation>USB_EasyPort</translation>
        </message>
        <message>
            <source>USB_SeaDAC_8227</source>
            <translation>USB_SeaDAC_8227</translation>
        </message>
        <message>
            <source>PIO-DAxU</source>
            <translation>PIO-DAxU</translation>
        </message>
        <message>
            <source>NI-LabPC+</source>
            <translation>NI-LabPC+</translation>
        </message>
        <message>
            <source>EPC64100-Oska</source>
            <translation>EPC64100-Oska</translation>
        </message>
    </context>
    <context>
        <name>text_editor</name>
        <message>
            <source>%1
is open in %2.
The simulator goes on meanwhile.</source>
            <translation>%1
est ouvert dans %2.
Le simulateur continue pendant ce temps.</translation>
        </message>
        <message>
            <source>%1
is open in its editor.
Save it there, then choose Done.</source>
            <translation>%1
est ouvert dans son éditeur.
Enregistrez-le là, puis choisissez Terminé.</translation>
        </message>
        <message>
            <source>%1 (in %2)</source>
            <translation>%1 (dans %2)</translation>
        </message>
        <message>
            <source>%1 (set in %2) runs in a terminal, and no terminal emulator was found (set TERMINAL, or install x-terminal-emulator).</source>
            <translation>%1 (donné par %2) s&apos;exécute dans un terminal, et aucun émulateur de terminal n&apos;a été trouvé (définissez TERMINAL, ou installez x-terminal-emulator).</translation>
        </message>
        <message>
            <source>%1 (set in %2) was not found or is not an executable program.</source>
            <translation>%1 (donné par %2) est introuvable ou n&apos;est pas un programme exécutable.</translation>
        </message>
        <message>
            <source>%1 could not be started.</source>
            <translation>%1 n&apos;a pas pu être lancé.</translation>
        </message>
        <message>
            <source>%1 could not be started: %2</source>
            <translation>%1 n&apos;a pas pu être lancé : %2</translation>
        </message>
        <message>
            <source>%1 ended with status %2.</source>
            <translation>%1 s&apos;est terminé avec le code %2.</translation>
        </message>
        <message>
            <source>%1 stopped abnormally.</source>
            <translation>%1 s&apos;est arrêté anormalement.</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Neither VISUAL nor EDITOR is set, and the desktop's opener xdg-open was not found (install xdg-utils, or set VISUAL or EDITOR).</source>
            <translation>Ni VISUAL ni EDITOR ne sont définis, et l&apos;ouvreur du bureau xdg-open est introuvable (installez xdg-utils, ou définissez VISUAL ou EDITOR).</translation>
        </message>
        <message>
            <source>Stop waiting</source>
            <translation>Ne plus attendre</translation>
        </message>
        <message>
            <source>Text editor</source>
            <translation>Éditeur de texte</translation>
        </message>
    </context>
    <context>
        <name>remplace_sym</name>
        <message>
            <source>Select a Ladder page</source>
            <translation>Sélectionnez une page Ladder</translation>
        </message>
    </context>
    <context>
        <name>dor32_win</name>
        <message>
            <source>I/O</source>
            <translation>E/S</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>Mo</translation>
        </message>
        <message>
            <source>TANDORIL Project (*.SIM)</source>
            <translation>Projet TANDORIL (*.SIM)</translation>
        </message>
        <message>
            <source>kB</source>
            <translation>Ko</translation>
        </message>
    </context>
    <context>
        <name>navigateur</name>
        <message>
            <source>Rename	F2</source>
            <translation>Renommer	F2</translation>
        </message>
    </context>
    <context>
        <name>page_var</name>
        <message>
            <source>Float</source>
            <translation>Réel</translation>
        </message>
    </context>
    <context>
        <name>Dor3D</name>
        <message>
            <source>GIF Save Error</source>
            <translation>Erreur d&apos;enregistrement GIF</translation>
        </message>
    </context>
    <context>
        <name>dor32_win</name>
        <message>
            <source>Run</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>The run cannot write
%1
%2
It goes on without this file.</source>
            <translation>La marche ne peut pas écrire
%1
%2
Elle continue sans ce fichier.</translation>
        </message>
    </context>
    <context>
        <name>Dor3D</name>
        <message>
            <source>3D files (*.ase *.dae *.obj)</source>
            <translation>Fichiers 3D (*.ase *.dae *.obj)</translation>
        </message>
    </context>
</TS>
