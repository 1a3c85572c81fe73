<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>menus</name>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ouvrir</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Summary (&amp;PDF)</source>
            <translation>Sommaire (&amp;PDF)</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>E&amp;xport</source>
            <translation>E&amp;xporter</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importer</translation>
        </message>
        <message>
            <source>&amp;Dictionnary</source>
            <translation>&amp;Dictionnaire</translation>
        </message>
        <message>
            <source>&amp;Export</source>
            <translation>&amp;Exporter</translation>
        </message>
        <message>
            <source>Ini&amp;tialize</source>
            <translation>Ini&amp;tialiser</translation>
        </message>
        <message>
            <source>&amp;Save as</source>
            <translation>Enregistrer &amp;sous</translation>
        </message>
        <message>
            <source>Sa&amp;ve</source>
            <translation>Enre&amp;gistrer</translation>
        </message>
        <message>
            <source>&amp;Run[Ctrl][F9]</source>
            <translation>&amp;Marche[Ctrl][F9]</translation>
        </message>
        <message>
            <source>Reset &amp;Messages</source>
            <translation>Effacer les &amp;messages</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>Fe&amp;nêtre</translation>
        </message>
        <message>
            <source>Select screen</source>
            <translation>Choix de l'écran</translation>
        </message>
        <message>
            <source>&amp;App.Init.[Alt][Ctrl][F5]</source>
            <translation>Init. &amp;Appli.[Alt][Ctrl][F5]</translation>
        </message>
        <message>
            <source>&amp;Chart Init.</source>
            <translation>Init. &amp;Chrono</translation>
        </message>
        <message>
            <source>&amp;Time Init.</source>
            <translation>Init. &amp;Temps</translation>
        </message>
        <message>
            <source>&amp;Force</source>
            <translation>&amp;Forçage</translation>
        </message>
        <message>
            <source>&amp;Reset[Alt][Ctrl][F9]</source>
            <translation>&amp;Raz[Alt][Ctrl][F9]</translation>
        </message>
        <message>
            <source>&amp;List</source>
            <translation>&amp;Liste</translation>
        </message>
        <message>
            <source>&amp;Dictionary</source>
            <translation>&amp;Dictionnaire</translation>
        </message>
        <message>
            <source>&amp;Select</source>
            <translation>&amp;Choisir</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Choisir</translation>
        </message>
        <message>
            <source>&amp;Priority</source>
            <translation>&amp;Priorité</translation>
        </message>
        <message>
            <source>&amp;Stop[ESC][ESC]</source>
            <translation>&amp;Arrêt[ESC][ESC]</translation>
        </message>
        <message>
            <source>&amp;Lock</source>
            <translation>&amp;Verrouiller</translation>
        </message>
        <message>
            <source>UnLock</source>
            <translation>Déverrouiller</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Verrouiller</translation>
        </message>
    </context>
    <context>
        <name>dor32_win</name>
        <message>
            <source>Priority (1..6)</source>
            <translation>Priorité (1..6)</translation>
        </message>
        <message>
            <source>Tabulations (1..10)</source>
            <translation>Tabulations (1..10)</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Taille de police</translation>
        </message>
        <message>
            <source>DB IO HexaMode (0/1)</source>
            <translation>BD E/S en hexa (0/1)</translation>
        </message>
        <message>
            <source>Invert Mouse Click (0/1)</source>
            <translation>Inverser les clics souris (0/1)</translation>
        </message>
    </context>
    <context>
        <name>dossier_choix</name>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Impression</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Édition</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variables</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programmes</translation>
        </message>
        <message>
            <source>Grafcet</source>
            <translation>Grafcet</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>Cross Ref</source>
            <translation>Références croisées</translation>
        </message>
    </context>
    <context>
        <name>page_ima</name>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Page</source>
            <translation>&amp;Page</translation>
        </message>
        <message>
            <source>Background &amp;Page</source>
            <translation>Fond &amp;Page</translation>
        </message>
        <message>
            <source>&amp;Objects [C]</source>
            <translation>&amp;Objets [C]</translation>
        </message>
        <message>
            <source>Grid [M]</source>
            <translation>Grille [M]</translation>
        </message>
        <message>
            <source>Style [S]</source>
            <translation>Style [S]</translation>
        </message>
        <message>
            <source>Font [F]</source>
            <translation>Police [P]</translation>
        </message>
        <message>
            <source>&amp;Resize</source>
            <translation>&amp;Redimensionner</translation>
        </message>
        <message>
            <source>C&amp;lean</source>
            <translation>&amp;Nettoyer</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;Screenshot</source>
            <translation>Cap&amp;turer</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edition</translation>
        </message>
        <message>
            <source>&amp;Create (double click)</source>
            <translation>&amp;Créer (double clic)</translation>
        </message>
        <message>
            <source>C&amp;hange Type</source>
            <translation>&amp;Modifier Type</translation>
        </message>
        <message>
            <source>&amp;Properties [F2]</source>
            <translation>&amp;Propriétés [F2]</translation>
        </message>
        <message>
            <source>&amp;Undo (5 levels) [Ctrl][Z]</source>
            <translation>Défaire (5 niveaux)[Ctrl][Z]</translation>
        </message>
        <message>
            <source>&amp;Copy [Ctrl][C]/[Ctrl][Ins]</source>
            <translation>&amp;Copier [Ctrl][C]/[Ctrl][Inser]</translation>
        </message>
        <message>
            <source>&amp;Paste [Ctrl][V]/[Shift][Ins]</source>
            <translation>C&amp;oller [Ctrl][V]/[Shift][Inser]</translation>
        </message>
        <message>
            <source>Paste object only[Ctrl][W]</source>
            <translation>Coller object &amp;seul [Ctrl][W]</translation>
        </message>
        <message>
            <source>Duplicate+ &amp;Increment [Ctrl][I]</source>
            <translation>Dupliquer+ &amp;Incrément [Ctrl][I]</translation>
        </message>
        <message>
            <source>Duplicate+ &amp;Next [Ctrl][J]</source>
            <translation>Dupliquer+ Suivant [Ctrl][J]</translation>
        </message>
        <message>
            <source>C&amp;ut [Ctrl][X]/[Del]</source>
            <translation>Co&amp;uper [Ctrl][X]/[Suppr]</translation>
        </message>
        <message>
            <source>&amp;Duplicate [Ctrl][D]</source>
            <translation>&amp;Dupliquer [Ctrl][D]</translation>
        </message>
        <message>
            <source>&amp;Group [G]</source>
            <translation>&amp;Grouper [G]</translation>
        </message>
        <message>
            <source>&amp;Dissociate [D]</source>
            <translation>&amp;Dissocier [D]</translation>
        </message>
        <message>
            <source>&amp;Foreground [O]</source>
            <translation>&amp;Premier Plan [O]</translation>
        </message>
        <message>
            <source>&amp;Background [B]</source>
            <translation>Arrière Plan [B]</translation>
        </message>
        <message>
            <source>&amp;Select</source>
            <translation>&amp;Sélection</translation>
        </message>
        <message>
            <source>&amp;Select all[Ctrl][A]</source>
            <translation>Tout &amp;sélectionner[Ctrl][A]</translation>
        </message>
        <message>
            <source>Select &amp;Filled Objects</source>
            <translation>Sélectionner les objets &amp;remplis</translation>
        </message>
        <message>
            <source>Select &amp;Text Objects</source>
            <translation>Sélectionner les objets &amp;texte</translation>
        </message>
        <message>
            <source>Select &amp;Value Objects</source>
            <translation>Sélectionner les objets &amp;valeur</translation>
        </message>
        <message>
            <source>Select DevOnly</source>
            <translation>Sélectionner DevOnly</translation>
        </message>
        <message>
            <source>Search [Ctrl][F]</source>
            <translation>Chercher [Ctrl][F]</translation>
        </message>
        <message>
            <source>Next [F3]</source>
            <translation>Suivant [F3]</translation>
        </message>
        <message>
            <source>Zoom[+]</source>
            <translation>Zoom[+]</translation>
        </message>
        <message>
            <source>Zoom[-]</source>
            <translation>Zoom[-]</translation>
        </message>
        <message>
            <source>Help [F1]</source>
            <translation>Aide [F1]</translation>
        </message>
        <message>
            <source>&amp;VisuDyn</source>
            <translation>&amp;VisuDyn</translation>
        </message>
        <message>
            <source>Graphic</source>
            <translation>Graphique </translation>
        </message>
    </context>
    <context>
        <name>page_fonction</name>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;Blocks</source>
            <translation>&amp;Blocs</translation>
        </message>
        <message>
            <source>&amp;Create/Inform</source>
            <translation>&amp;Créer/Renseigner</translation>
        </message>
        <message>
            <source>&amp;Time Period</source>
            <translation>&amp;Période</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edition</translation>
        </message>
        <message>
            <source>C&amp;ut[Ctrl][X]/[Del]</source>
            <translation>Co&amp;uper[Ctrl][X]/[Suppr]</translation>
        </message>
        <message>
            <source>&amp;Copy[Ctrl][C]/[Ctrl][Inser]</source>
            <translation>&amp;Copier[Ctrl][C]/[Ctrl][Inser]</translation>
        </message>
        <message>
            <source>&amp;Paste[Ctrl][V]/[Shift][Inser]</source>
            <translation>C&amp;oller[Ctrl][V]/[Shift][Inser]</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Cut [Ctrl][X]/[DEL]</source>
            <translation>Couper [Ctrl][X]/[Suppr]</translation>
        </message>
        <message>
            <source>Copy [Ctrl][C]/[CTRL][Inser]</source>
            <translation>Copier [Ctrl][C]/[Ctrl][Inser]</translation>
        </message>
        <message>
            <source>Paste [Ctrl][V]/[SHIFT][Inser]</source>
            <translation>Coller [Ctrl][V]/[Shift][Inser]</translation>
        </message>
        <message>
            <source>Create/Inform</source>
            <translation>Créer/Renseigner</translation>
        </message>
        <message>
            <source>Functions</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>Select a cell</source>
            <translation>Sélectionner une cellule</translation>
        </message>
        <message>
            <source>Too many functions...</source>
            <translation>Trop de fonctions...</translation>
        </message>
        <message>
            <source>Incorrect Zone</source>
            <translation>Zone incorrecte</translation>
        </message>
        <message>
            <source>Sub-page is not empty...</source>
            <translation>La sous-page n'est pas vide...</translation>
        </message>
        <message>
            <source>Too many sub-page levels...</source>
            <translation>Trop de niveaux de sous-pages...</translation>
        </message>
        <message>
            <source>Function blocks refused</source>
            <translation>Blocs fonctions refusés</translation>
        </message>
        <message>
            <source>%zu bytes are not 1 to 16 blocks of 238 bytes</source>
            <translation>%zu octets ne font pas 1 à 16 blocs de 238 octets</translation>
        </message>
        <message>
            <source>block %d: unknown type %d</source>
            <translation>bloc %d : type %d inconnu</translation>
        </message>
        <message>
            <source>block %d: cell %d</source>
            <translation>bloc %d : cellule %d</translation>
        </message>
        <message>
            <source>block %d: link %d to cell %d port %d</source>
            <translation>bloc %d : lien %d vers la cellule %d port %d</translation>
        </message>
        <message>
            <source>Period Value...</source>
            <translation>Valeur de la période...</translation>
        </message>
        <message>
            <source>The period must be above 0</source>
            <translation>La période doit être supérieure à 0</translation>
        </message>
        <message>
            <source>Stauration Value...</source>
            <translation>Valeur de saturation...</translation>
        </message>
        <message>
            <source>Link fault P%d %s L%d To %s L%d(%d,%d)</source>
            <translation>Défaut de lien P%d %s L%d vers %s L%d(%d,%d)</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Fonction</translation>
        </message>
        <message>
            <source>Main Fct </source>
            <translation>Fct Principale </translation>
        </message>
        <message>
            <source>Main</source>
            <translation>Principale</translation>
        </message>
        <message>
            <source>Samples (90 min)</source>
            <translation>Echantillons (90 min)</translation>
        </message>
        <message>
            <source>Filter Coeff. (1 min)</source>
            <translation>Coeff. filtre (1 min)</translation>
        </message>
        <message>
            <source>Duration of samples(sec)</source>
            <translation>Durée échantillon(sec)</translation>
        </message>
        <message>
            <source>Block Validation</source>
            <translation>Validation bloc</translation>
        </message>
        <message>
            <source>Manual Vi | Reset Out</source>
            <translation>Vi manuel | RAZ sorties</translation>
        </message>
        <message>
            <source>Reset Output(s)</source>
            <translation>RAZ sortie(s)</translation>
        </message>
        <message>
            <source>Start elements</source>
            <translation>Eléments de départ</translation>
        </message>
        <message>
            <source>Coeff Out (%)</source>
            <translation>Coeff sortie (%)</translation>
        </message>
        <message>
            <source>Offset</source>
            <translation>Décalage</translation>
        </message>
        <message>
            <source>Number of Periods (1..</source>
            <translation>Nombre de périodes (1..</translation>
        </message>
        <message>
            <source>Initial Value</source>
            <translation>Valeur initiale</translation>
        </message>
        <message>
            <source>Peak Value</source>
            <translation>Valeur crête</translation>
        </message>
        <message>
            <source>Insensitive Time (sec)</source>
            <translation>Temps mort (sec)</translation>
        </message>
        <message>
            <source>Climbing Time (sec)</source>
            <translation>Temps de montée (sec)</translation>
        </message>
        <message>
            <source>Peak Duration (sec)</source>
            <translation>Durée crête (sec)</translation>
        </message>
        <message>
            <source>Signal Period (sec)</source>
            <translation>Période signal (sec)</translation>
        </message>
        <message>
            <source>Break Time (sec)</source>
            <translation>Temps de coupure (sec)</translation>
        </message>
        <message>
            <source>Mean Value</source>
            <translation>Valeur moyenne</translation>
        </message>
        <message>
            <source>Constant Ta</source>
            <translation>Constante Ta</translation>
        </message>
        <message>
            <source>Block Gain</source>
            <translation>Gain bloc</translation>
        </message>
        <message>
            <source>Channel.Module</source>
            <translation>Voie.Module</translation>
        </message>
        <message>
            <source>Channel Gain/Mode</source>
            <translation>Gain voie/Mode</translation>
        </message>
        <message>
            <source>Conversion Points</source>
            <translation>Points de conversion</translation>
        </message>
        <message>
            <source>Maxi Periods</source>
            <translation>Périodes maxi</translation>
        </message>
        <message>
            <source>Decade Points</source>
            <translation>Points par décade</translation>
        </message>
        <message>
            <source>Values(N Output)</source>
            <translation>Valeurs(N sortie)</translation>
        </message>
        <message>
            <source>Initial Values</source>
            <translation>Valeurs initiales</translation>
        </message>
        <message>
            <source>Threshold value</source>
            <translation>Valeur seuil</translation>
        </message>
        <message>
            <source>Exponent</source>
            <translation>Exposant</translation>
        </message>
        <message>
            <source>Absorption</source>
            <translation>Amortissement</translation>
        </message>
        <message>
            <source>Constant Tb</source>
            <translation>Constante Tb</translation>
        </message>
        <message>
            <source>Filter N</source>
            <translation>Filtre N</translation>
        </message>
        <message>
            <source>Low Threshold</source>
            <translation>Seuil bas</translation>
        </message>
        <message>
            <source>High Threshold</source>
            <translation>Seuil haut</translation>
        </message>
        <message>
            <source>Direct(&gt;0)/Reverse(&lt;0)</source>
            <translation>Direct(&gt;0)/Inverse(&lt;0)</translation>
        </message>
        <message>
            <source>Ratio Out (0..1)</source>
            <translation>Ratio sortie (0..1)</translation>
        </message>
        <message>
            <source>Scale Remain</source>
            <translation>Echelle reste</translation>
        </message>
        <message>
            <source>Scale Out</source>
            <translation>Echelle sortie</translation>
        </message>
        <message>
            <source>Tolerance Error</source>
            <translation>Erreur tolérée</translation>
        </message>
        <message>
            <source>Max Phase (°)</source>
            <translation>Phase max (°)</translation>
        </message>
        <message>
            <source>Min Phase (°)</source>
            <translation>Phase min (°)</translation>
        </message>
        <message>
            <source>Max Gain (dB)</source>
            <translation>Gain max (dB)</translation>
        </message>
        <message>
            <source>Min Gain (dB)</source>
            <translation>Gain min (dB)</translation>
        </message>
    </context>
    <context>
        <name>navigateur</name>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>Application</source>
            <translation>Application</translation>
        </message>
        <message>
            <source>Exchange</source>
            <translation>Échanges</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Outils</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rapport</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>Chronogramme</translation>
        </message>
        <message>
            <source>Scenario</source>
            <translation>Scénario</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variables</translation>
        </message>
        <message>
            <source>Programs</source>
            <translation>Programmes</translation>
        </message>
        <message>
            <source>Chart</source>
            <translation>Grafcet</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>Main</source>
            <translation>Principale</translation>
        </message>
        <message>
            <source>Messages</source>
            <translation>Messages</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
    </context>
    <context>
        <name>cnf_app</name>
        <message>
            <source>Application Configuration</source>
            <translation>Configuration de l'application</translation>
        </message>
        <message>
            <source>Initialization</source>
            <translation>Initialisation</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Dat2Prj</source>
            <translation>Dat2Prj</translation>
        </message>
        <message>
            <source>Time Stamp</source>
            <translation>Horodatage</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continu</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Redémarrage</translation>
        </message>
        <message>
            <source>Running Mode</source>
            <translation>Mode de marche</translation>
        </message>
        <message>
            <source>Developer</source>
            <translation>Développeur</translation>
        </message>
        <message>
            <source>Training</source>
            <translation>Formation</translation>
        </message>
        <message>
            <source>Supervisor</source>
            <translation>Superviseur</translation>
        </message>
        <message>
            <source>Scenario</source>
            <translation>Scénario</translation>
        </message>
        <message>
            <source>Without</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>Animations</source>
            <translation>Animations</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Objets</translation>
        </message>
        <message>
            <source>Application</source>
            <translation>Application</translation>
        </message>
        <message>
            <source>Protection</source>
            <translation>Protection</translation>
        </message>
        <message>
            <source>Share Data</source>
            <translation>Partage données</translation>
        </message>
        <message>
            <source>Slave Data</source>
            <translation>Données esclaves</translation>
        </message>
        <message>
            <source>Synchro Comm.</source>
            <translation>Synchro Comm.</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Création</source>
            <translation>Création</translation>
        </message>
        <message>
            <source>Runtime</source>
            <translation>Exécution</translation>
        </message>
        <message>
            <source>Unicode Editor</source>
            <translation>Éditeur Unicode</translation>
        </message>
        <message>
            <source>Priority (1..6)</source>
            <translation>Priorité (1..6)</translation>
        </message>
        <message>
            <source>Period (1...999 ms)</source>
            <translation>Période (1...999 ms)</translation>
        </message>
        <message>
            <source>Backup  (0..5 min)</source>
            <translation>Sauvegarde (0..5 min)</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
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
</TS>
