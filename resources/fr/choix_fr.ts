<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>cnf_exch</name>
        <message>
            <source>Configuration Echanges</source>
            <translation>Configuration Echanges</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Cartes</translation>
        </message>
        <message>
            <source>Binary card</source>
            <translation>Carte binaire</translation>
        </message>
        <message>
            <source>PLC Inputs (x16)</source>
            <translation>Entrées API (x16)</translation>
        </message>
        <message>
            <source>PLC Outputs (x16)</source>
            <translation>Sorties API (x16)</translation>
        </message>
        <message>
            <source>Analog card</source>
            <translation>Carte analogique</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Card Address (decimal)</source>
            <translation>Adresse carte (décimal)</translation>
        </message>
        <message>
            <source>Driver</source>
            <translation>Pilote</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cible</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Frame format</source>
            <translation>Format de trame</translation>
        </message>
        <message>
            <source>Serial TANDORIL Outputs</source>
            <translation>Sorties TANDORIL (série)</translation>
        </message>
        <message>
            <source>Entrées TANDORIL (série)</source>
            <translation>Entrées TANDORIL (série)</translation>
        </message>
        <message>
            <source>PLC Inputs</source>
            <translation>Entrées API</translation>
        </message>
        <message>
            <source>PLC Outputs</source>
            <translation>Sorties API</translation>
        </message>
        <message>
            <source>Binary amount (16 bits)</source>
            <translation>Nombre binaire (16 bits)</translation>
        </message>
        <message>
            <source>First numeric variable (symbol)</source>
            <translation>Première variable numérique (symbole)</translation>
        </message>
        <message>
            <source>Words amount (16 bits)</source>
            <translation>Nombre de mots (16 bits)</translation>
        </message>
        <message>
            <source>Switch Bytes</source>
            <translation>Inverser les octets</translation>
        </message>
        <message>
            <source>BIN</source>
            <translation>BIN</translation>
        </message>
        <message>
            <source>ANA</source>
            <translation>ANA</translation>
        </message>
        <message>
            <source>Addr. local IP</source>
            <translation>Adr. IP locale</translation>
        </message>
        <message>
            <source>Default (fix)</source>
            <translation>Défaut (fixe)</translation>
        </message>
        <message>
            <source>N° Preferences</source>
            <translation>N° Préférences</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>%1: a number from %2 to %3</source>
            <translation>%1 : un nombre de %2 à %3</translation>
        </message>
        <message>
            <source>%1: the symbol of an integer or real variable</source>
            <translation>%1 : le symbole d'une variable entière ou réelle</translation>
        </message>
        <message>
            <source>Configuration Error</source>
            <translation>Erreur de configuration</translation>
        </message>
        <message>
            <source>Target address</source>
            <translation>Adresse cible</translation>
        </message>
        <message>
            <source>Exchange period (ms)</source>
            <translation>Période d'échange (ms)</translation>
        </message>
        <message>
            <source>Connexion timeout (s)</source>
            <translation>Délai de connexion (s)</translation>
        </message>
        <message>
            <source>Exchange timeout (ms)</source>
            <translation>Délai d'échange (ms)</translation>
        </message>
        <message>
            <source>Retries</source>
            <translation>Essais</translation>
        </message>
        <message>
            <source>Delay before retry (s)</source>
            <translation>Délai avant nouvel essai (s)</translation>
        </message>
        <message>
            <source>First PLC Word Number</source>
            <translation>Numéro du premier mot API</translation>
        </message>
        <message>
            <source>Modbus address access</source>
            <translation>Adresse d'accès Modbus</translation>
        </message>
        <message>
            <source>First DB Word Number</source>
            <translation>Numéro du premier mot DB</translation>
        </message>
        <message>
            <source>File number Nx</source>
            <translation>Numéro de fichier Nx</translation>
        </message>
        <message>
            <source>DBx number</source>
            <translation>Numéro de DBx</translation>
        </message>
        <message>
            <source>Card number</source>
            <translation>Numéro de carte</translation>
        </message>
        <message>
            <source>Tag Name</source>
            <translation>Nom du tag</translation>
        </message>
        <message>
            <source>Ethernet Module</source>
            <translation>Module Ethernet</translation>
        </message>
        <message>
            <source>Card address (decimal)</source>
            <translation>Adresse carte (décimal)</translation>
        </message>
        <message>
            <source>Period (ms)</source>
            <translation>Période (ms)</translation>
        </message>
        <message>
            <source>Period(ms)</source>
            <translation>Période(ms)</translation>
        </message>
        <message>
            <source>Without</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Défaut</translation>
        </message>
        <message>
            <source>8,without,1</source>
            <translation>8,sans,1</translation>
        </message>
        <message>
            <source>8,even,1</source>
            <translation>8,pair,1</translation>
        </message>
        <message>
            <source>8,odd,1</source>
            <translation>8,impair,1</translation>
        </message>
        <message>
            <source>Addr.1</source>
            <translation>Adr.1</translation>
        </message>
        <message>
            <source>Addr.2</source>
            <translation>Adr.2</translation>
        </message>
        <message>
            <source>Addr.3</source>
            <translation>Adr.3</translation>
        </message>
    </context>
    <context>
        <name>col_choix</name>
        <message>
            <source>Switch palette</source>
            <translation>Changer de palette</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>System palette</source>
            <translation>Palette système</translation>
        </message>
        <message>
            <source>User palette</source>
            <translation>Palette utilisateur</translation>
        </message>
    </context>
    <context>
        <name>grille_choix</name>
        <message>
            <source>Grid</source>
            <translation>Grille</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Magnetism</source>
            <translation>Magnétisme</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Screen limits</source>
            <translation>Limites écran</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Default(2)</source>
            <translation>Défaut(2)</translation>
        </message>
    </context>
    <context>
        <name>style_choix</name>
        <message>
            <source>Styles</source>
            <translation>Styles</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Epaisseur</translation>
        </message>
        <message>
            <source>Line style</source>
            <translation>Style de trait</translation>
        </message>
        <message>
            <source>Fill style</source>
            <translation>Style de remplissage</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Continuous</source>
            <translation>Continu</translation>
        </message>
        <message>
            <source>Dash_Lines</source>
            <translation>Tirets</translation>
        </message>
        <message>
            <source>Hyphen_Lines</source>
            <translation>Pointillés</translation>
        </message>
        <message>
            <source>DH_Lines</source>
            <translation>Tiret_Point</translation>
        </message>
        <message>
            <source>DHH_Lines</source>
            <translation>Tiret_Point_Point</translation>
        </message>
        <message>
            <source>Invisible</source>
            <translation>Invisible</translation>
        </message>
        <message>
            <source>Horizontal_Line</source>
            <translation>Ligne_horizontale</translation>
        </message>
        <message>
            <source>Vertical_Line</source>
            <translation>Ligne_verticale</translation>
        </message>
        <message>
            <source>Oblique_1</source>
            <translation>Oblique_1</translation>
        </message>
        <message>
            <source>Oblique_2</source>
            <translation>Oblique_2</translation>
        </message>
        <message>
            <source>Covering_1</source>
            <translation>Quadrillage_1</translation>
        </message>
        <message>
            <source>Covering_2</source>
            <translation>Quadrillage_2</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Plein</translation>
        </message>
    </context>
    <context>
        <name>police_choix</name>
        <message>
            <source>Fonts</source>
            <translation>Polices</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Alignement</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Centred</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Auto HSize</source>
            <translation>Largeur auto</translation>
        </message>
        <message>
            <source>Fixed VSize</source>
            <translation>Hauteur fixe</translation>
        </message>
        <message>
            <source>Example</source>
            <translation>Exemple</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>remplace_sym</name>
        <message>
            <source>Objects Import</source>
            <translation>Import d'objets</translation>
        </message>
        <message>
            <source>&lt;- &amp;Replace</source>
            <translation>&lt;- &amp;Remplacer</translation>
        </message>
        <message>
            <source>Automatic Creation of inexistents Symbols in Database</source>
            <translation>Création automatique des symboles absents de la base</translation>
        </message>
        <message>
            <source>Anciennes variables</source>
            <translation>Anciennes variables</translation>
        </message>
        <message>
            <source>Replace </source>
            <translation>Remplacer </translation>
        </message>
        <message>
            <source>By String...</source>
            <translation>Par la chaîne...</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>Grafcet</source>
            <translation>Grafcet</translation>
        </message>
        <message>
            <source>Functions</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>No Import</source>
            <translation>Pas d'import</translation>
        </message>
        <message>
            <source>Main</source>
            <translation>Principale</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Too many objects</source>
            <translation>Trop d'objets</translation>
        </message>
        <message>
            <source>Too many functions...</source>
            <translation>Trop de fonctions...</translation>
        </message>
        <message>
            <source>Too many sub-page levels...</source>
            <translation>Trop de niveaux de sous-pages...</translation>
        </message>
        <message>
            <source>Too many instructions...</source>
            <translation>Trop d'instructions...</translation>
        </message>
        <message>
            <source>Incorrect Grafcet block</source>
            <translation>Bloc Grafcet incorrect</translation>
        </message>
        <message>
            <source>Incorrect Ladder block</source>
            <translation>Bloc Ladder incorrect</translation>
        </message>
        <message>
            <source>Program too long</source>
            <translation>Programme trop long</translation>
        </message>
        <message>
            <source>Incorrect Functions block</source>
            <translation>Bloc de fonctions incorrect</translation>
        </message>
    </context>
    <context>
        <name>dor32_win</name>
        <message>
            <source>Library Files (*.BIM)</source>
            <translation>Fichiers bibliothèque (*.BIM)</translation>
        </message>
        <message>
            <source>Export to...</source>
            <translation>Exporter vers...</translation>
        </message>
        <message>
            <source>Import from...</source>
            <translation>Importer de...</translation>
        </message>
        <message>
            <source>Replace %1 elements ?</source>
            <translation>Remplacer les éléments %1 ?</translation>
        </message>
        <message>
            <source>Graphical</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>Ladder/literal</source>
            <translation>Ladder/littéral</translation>
        </message>
        <message>
            <source>Grafcet</source>
            <translation>Grafcet</translation>
        </message>
        <message>
            <source>Functions</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>More than 32 variables in the library</source>
            <translation>Plus de 32 variables dans la bibliothèque</translation>
        </message>
        <message>
            <source>Cannot write %1</source>
            <translation>Impossible d'écrire %1</translation>
        </message>
        <message>
            <source>%1
%2</source>
            <translation>%1
%2</translation>
        </message>
        <message>
            <source>The file cannot be read</source>
            <translation>Le fichier ne peut être lu</translation>
        </message>
        <message>
            <source>The file is shorter than its counts say</source>
            <translation>Le fichier est plus court que ses nombres ne l'indiquent</translation>
        </message>
        <message>
            <source>The file is longer than its counts say</source>
            <translation>Le fichier est plus long que ses nombres ne l'indiquent</translation>
        </message>
        <message>
            <source>Object count out of range</source>
            <translation>Nombre d'objets hors limites</translation>
        </message>
        <message>
            <source>Variable count out of range</source>
            <translation>Nombre de variables hors limites</translation>
        </message>
        <message>
            <source>Line count out of range</source>
            <translation>Nombre de lignes hors limites</translation>
        </message>
        <message>
            <source>Grafcet range outside the page</source>
            <translation>Zone Grafcet hors de la page</translation>
        </message>
        <message>
            <source>Function count out of range</source>
            <translation>Nombre de fonctions hors limites</translation>
        </message>
        <message>
            <source>A variable of an unknown kind</source>
            <translation>Une variable de genre inconnu</translation>
        </message>
        <message>
            <source>A symbol without its end</source>
            <translation>Un symbole sans fin</translation>
        </message>
        <message>
            <source>A literal text without its end</source>
            <translation>Un texte littéral sans fin</translation>
        </message>
        <message>
            <source>An operand names a missing variable</source>
            <translation>Un opérande désigne une variable absente</translation>
        </message>
        <message>
            <source>Text Files (*.TXT)</source>
            <translation>Fichiers texte (*.TXT)</translation>
        </message>
        <message>
            <source>Import variables ABORTED</source>
            <translation>Import des variables ABANDONNÉ</translation>
        </message>
        <message>
            <source>%1 Duplicated symbols in .TXT file</source>
            <translation>%1 symboles en double dans le fichier .TXT</translation>
        </message>
        <message>
            <source>%1 Symbols already exists in DataBase</source>
            <translation>%1 symboles existent déjà dans la base</translation>
        </message>
        <message>
            <source>%1 variables are over the limit (%2)</source>
            <translation>%1 variables au-delà de la limite (%2)</translation>
        </message>
        <message>
            <source>Overwriting %1 variables ?</source>
            <translation>Écraser %1 variables ?</translation>
        </message>
        <message>
            <source>Import variables</source>
            <translation>Import des variables</translation>
        </message>
    </context>
</TS>
