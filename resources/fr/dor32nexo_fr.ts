<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>liste_ladder</name>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Modify</source>
            <translation>&amp;Modifier</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Insérer</translation>
        </message>
        <message>
            <source>&amp;Counter</source>
            <translation>&amp;Compteur</translation>
        </message>
        <message>
            <source>&amp;Timer</source>
            <translation>&amp;Temporisation</translation>
        </message>
        <message>
            <source>&amp;Equation</source>
            <translation>&amp;Equation</translation>
        </message>
        <message>
            <source>&amp;Calculation Block</source>
            <translation>&amp;Bloc Calcul</translation>
        </message>
        <message>
            <source>Co&amp;mmentary</source>
            <translation>Co&amp;mmentaire</translation>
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
            <source>Paste with &amp;Increment</source>
            <translation>Dupliquer + &amp;Incrément</translation>
        </message>
        <message>
            <source>Paste with &amp;Next</source>
            <translation>Dupliquer + Suivant</translation>
        </message>
        <message>
            <source>&amp;Search</source>
            <translation>&amp;Chercher</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>&amp;VisuDyn</source>
            <translation>&amp;VisuDyn</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Select a Line</source>
            <translation>Sélectionner une ligne</translation>
        </message>
        <message>
            <source>Too many instructions...</source>
            <translation>Trop d'instructions...</translation>
        </message>
        <message>
            <source>The limit of</source>
            <translation>La limite de</translation>
        </message>
        <message>
            <source>Instructions on this list is reach...</source>
            <translation>instructions de cette liste est atteinte...</translation>
        </message>
        <message>
            <source>Ladder Editor</source>
            <translation>Editeur Ladder</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>The clipboard holds no valid instruction lines: nothing pasted</source>
            <translation>Le presse-papiers ne contient pas de lignes d'instructions valides : rien n'est collé</translation>
        </message>
        <message>
            <source>Impossible to increment...</source>
            <translation>Incrémentation impossible...</translation>
        </message>
        <message>
            <source>Paste+Inc</source>
            <translation>Coller+Inc</translation>
        </message>
        <message>
            <source>Paste Next</source>
            <translation>Coller Suivant</translation>
        </message>
        <message>
            <source>No match found</source>
            <translation>Aucune correspondance trouvée</translation>
        </message>
        <message>
            <source>Commentary</source>
            <translation>Commentaire</translation>
        </message>
        <message>
            <source>UNRESOLVED JUMP</source>
            <translation>SAUT NON RÉSOLU</translation>
        </message>
        <message>
            <source>Cut [Ctrl][X]/[DEL]</source>
            <translation>Couper [Ctrl][X]/[SUPPR]</translation>
        </message>
        <message>
            <source>Copy [Ctrl][C]/[CTRL][Inser]</source>
            <translation>Copier [Ctrl][C]/[CTRL][Inser]</translation>
        </message>
        <message>
            <source>Paste [Ctrl][V]/[SHIFT][Inser]</source>
            <translation>Coller [Ctrl][V]/[SHIFT][Inser]</translation>
        </message>
        <message>
            <source>Duplicate+Increment [Ctrl][I]</source>
            <translation>Dupliquer+Incrément [Ctrl][I]</translation>
        </message>
        <message>
            <source>Duplicate+Next [Ctrl][J]</source>
            <translation>Dupliquer+Suivant [Ctrl][J]</translation>
        </message>
    </context>
    <context>
        <name>lad_instr</name>
        <message>
            <source>Boolean Equation (=)</source>
            <translation>Equation Booléenne (=)</translation>
        </message>
        <message>
            <source>Temporization / Counter</source>
            <translation>Temporisation / Compteur</translation>
        </message>
        <message>
            <source>Calculation Block (-&gt;)</source>
            <translation>Bloc Calcul (-&gt;)</translation>
        </message>
        <message>
            <source>OUTPUT</source>
            <translation>SORTIE</translation>
        </message>
        <message>
            <source>INCREMENT</source>
            <translation>INCREMENTATION</translation>
        </message>
        <message>
            <source>DECREMENT</source>
            <translation>DECREMENTATION</translation>
        </message>
        <message>
            <source>RESET</source>
            <translation>REMISE A ZERO</translation>
        </message>
        <message>
            <source> MAX THRESHOLD</source>
            <translation>SEUIL MAXI</translation>
        </message>
        <message>
            <source>BASE / STEP</source>
            <translation>BASE / PAS</translation>
        </message>
        <message>
            <source>MIN THRESHOLD</source>
            <translation>SEUIL MINI</translation>
        </message>
        <message>
            <source>MAX OUTPUT</source>
            <translation>SORTIE MAXI</translation>
        </message>
        <message>
            <source>MIN OUTPUT</source>
            <translation>SORTIE MINI</translation>
        </message>
        <message>
            <source>CURRENT VALUE</source>
            <translation>VALEUR COURANTE</translation>
        </message>
        <message>
            <source>OPERAND 1</source>
            <translation>OPERANDE 1</translation>
        </message>
        <message>
            <source>OPERAND 2</source>
            <translation>OPERANDE 2</translation>
        </message>
        <message>
            <source>OPERATOR</source>
            <translation>OPERATEUR</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translation>ERREUR</translation>
        </message>
        <message>
            <source>RESULT</source>
            <translation>RESULTAT</translation>
        </message>
        <message>
            <source>Timer (@)</source>
            <translation>Temporisation (@)</translation>
        </message>
        <message>
            <source>Counter (±)</source>
            <translation>Compteur (±)</translation>
        </message>
        <message>
            <source>TIME BASIS (ms)</source>
            <translation>BASE DE TEMPS (ms)</translation>
        </message>
        <message>
            <source>STEP</source>
            <translation>PAS</translation>
        </message>
        <message>
            <source>Commentary</source>
            <translation>Commentaire</translation>
        </message>
        <message>
            <source>&amp;Previous</source>
            <translation>&amp;Précédent</translation>
        </message>
        <message>
            <source>&amp;Next</source>
            <translation>&amp;Suivant</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Attempting a not null value...</source>
            <translation>Valeur non nulle attendue...</translation>
        </message>
        <message>
            <source>Inadequate value...</source>
            <translation>Valeur inadéquate...</translation>
        </message>
        <message>
            <source>Operators and functions of the calculation block:</source>
            <translation>Opérateurs et fonctions du bloc calcul :</translation>
        </message>
    </context>
    <context>
        <name>myedt</name>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
    </context>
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
            <source>&amp;App.Init.[Alt][Ctrl][F5]	or [Alt][Shift][F5]</source>
            <translation>Init. &amp;Appli.[Alt][Ctrl][F5]	ou [Alt][Shift][F5]</translation>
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
            <source>&amp;Reset[Alt][Ctrl][F9]	or [Alt][Shift][F9]</source>
            <translation>&amp;Raz[Alt][Ctrl][F9]	ou [Alt][Shift][F9]</translation>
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
            <source>Max %d 3D objects</source>
            <translation>Max %d objets 3D</translation>
        </message>
        <message>
            <source>3D Object</source>
            <translation>Objet 3D</translation>
        </message>
        <message>
            <source>Not a file of the project folder:</source>
            <translation>Pas un fichier du dossier du projet :</translation>
        </message>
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
            <translation>Coller objet &amp;seul [Ctrl][W]</translation>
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
    <context>
        <name>Dor32Video</name>
        <message>
            <source>Open a video</source>
            <translation>Ouvrir une vidéo</translation>
        </message>
        <message>
            <source>Video files (*.avi;*.wmv)</source>
            <translation>Fichiers vidéo (*.avi;*.wmv)</translation>
        </message>
        <message>
            <source>Please use with TANDORIL V12.05</source>
            <translation>À utiliser avec TANDORIL V12.05</translation>
        </message>
    </context>
    <context>
        <name>page_graphe</name>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;Graph</source>
            <translation>&amp;Graphe</translation>
        </message>
        <message>
            <source>&amp;Check</source>
            <translation>&amp;Vérifier</translation>
        </message>
        <message>
            <source>Re&amp;number</source>
            <translation>Re&amp;numéroter</translation>
        </message>
        <message>
            <source>&amp;Properties</source>
            <translation>&amp;Propriétés</translation>
        </message>
        <message>
            <source>S&amp;ymbols</source>
            <translation>S&amp;ymboles</translation>
        </message>
        <message>
            <source>&amp;Select</source>
            <translation>&amp;Selection</translation>
        </message>
        <message>
            <source>&amp;Initial Step</source>
            <translation>Etape &amp;Initiale</translation>
        </message>
        <message>
            <source>&amp;Normal Step</source>
            <translation>&amp;Etape</translation>
        </message>
        <message>
            <source>&amp;Transition</source>
            <translation>&amp;Transition</translation>
        </message>
        <message>
            <source>Link To &amp;Destination</source>
            <translation>Renvoi &amp;Destination</translation>
        </message>
        <message>
            <source>Link &amp;From Origin</source>
            <translation>Renvoi &amp;Origine</translation>
        </message>
        <message>
            <source>&amp;And Function</source>
            <translation>Fonction E&amp;T</translation>
        </message>
        <message>
            <source>&amp;Or Function </source>
            <translation>Fonction O&amp;U</translation>
        </message>
        <message>
            <source>&amp;Link Down</source>
            <translation>&amp;Lien bas</translation>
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
            <source>&amp;VisuDyn</source>
            <translation>&amp;VisuDyn</translation>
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
            <translation>Coller [Ctrl][V]/[Maj][Inser]</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message>
            <source>Grafcet</source>
            <translation>Grafcet</translation>
        </message>
        <message>
            <source>Numbers offset</source>
            <translation>Décalage des numéros</translation>
        </message>
        <message>
            <source>Number(s) origin</source>
            <translation>Origine des numéros</translation>
        </message>
    </context>
    <context>
        <name>grf_rens</name>
        <message>
            <source>Information</source>
            <translation>Renseignement</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Etape</translation>
        </message>
        <message>
            <source>Transition</source>
            <translation>Transition</translation>
        </message>
        <message>
            <source>Destination dismissal</source>
            <translation>Renvoi destination</translation>
        </message>
        <message>
            <source>Origin dismissal</source>
            <translation>Renvoi origine</translation>
        </message>
        <message>
            <source>SYMBOL / NUMBER</source>
            <translation>SYMBOLE / NUMERO</translation>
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
