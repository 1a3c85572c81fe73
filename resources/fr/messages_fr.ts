<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>messages</name>
        <message>
            <source> : No selection in memory</source>
            <translation> : aucune sélection en mémoire</translation>
        </message>
        <message>
            <source>(Share Data)</source>
            <translation>(Partage des données)</translation>
        </message>
        <message>
            <source>---&gt; menu STOP...</source>
            <translation>---&gt; menu STOP...</translation>
        </message>
        <message>
            <source>3D</source>
            <translation>3D</translation>
        </message>
        <message>
            <source>3D Object</source>
            <translation>Objet 3D</translation>
        </message>
        <message>
            <source>APP Translation</source>
            <translation>Traduction de l'application</translation>
        </message>
        <message>
            <source>Auto creating symbol</source>
            <translation>Création automatique du symbole</translation>
        </message>
        <message>
            <source>Auto replacing</source>
            <translation>Remplacement automatique</translation>
        </message>
        <message>
            <source>BITMAP not present</source>
            <translation>BITMAP absent</translation>
        </message>
        <message>
            <source>Boxes</source>
            <translation>Boîtes</translation>
        </message>
        <message>
            <source>Converting GROUPS and VALUES</source>
            <translation>Conversion des GROUPES et des VALEURS</translation>
        </message>
        <message>
            <source>Curve limits (1000x1000 max)</source>
            <translation>Limites de la courbe (1000x1000 au plus)</translation>
        </message>
        <message>
            <source>DAT file created</source>
            <translation>Fichier DAT créé</translation>
        </message>
        <message>
            <source>Data share initialization</source>
            <translation>Initialisation du partage des données</translation>
        </message>
        <message>
            <source>Data share slave</source>
            <translation>Esclave du partage des données</translation>
        </message>
        <message>
            <source>Disk access error</source>
            <translation>Erreur d'accès au disque</translation>
        </message>
        <message>
            <source>Dor32Video</source>
            <translation>Dor32Video</translation>
        </message>
        <message>
            <source>Duplicated symbol in .TXT file</source>
            <translation>Symbole en double dans le fichier .TXT</translation>
        </message>
        <message>
            <source>Error dialog</source>
            <translation>Erreur de boîte de dialogue</translation>
        </message>
        <message>
            <source>Existing Step</source>
            <translation>Étape existante</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>External stop</source>
            <translation>Arrêt externe</translation>
        </message>
        <message>
            <source>Filename too long (max 29 car)</source>
            <translation>Nom de fichier trop long (29 car. au plus)</translation>
        </message>
        <message>
            <source>Function Error:</source>
            <translation>Erreur de fonction :</translation>
        </message>
        <message>
            <source>GetTcpTable not found</source>
            <translation>GetTcpTable introuvable</translation>
        </message>
        <message>
            <source>Grafcet</source>
            <translation>Grafcet</translation>
        </message>
        <message>
            <source>Grafcet Error</source>
            <translation>Erreur Grafcet</translation>
        </message>
        <message>
            <source>Grafcet:</source>
            <translation>Grafcet :</translation>
        </message>
        <message>
            <source>IPHLAPI</source>
            <translation>IPHLAPI</translation>
        </message>
        <message>
            <source>ITEM OBJ LIMIT</source>
            <translation>LIMITE D'OBJETS</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Import variables</source>
            <translation>Import des variables</translation>
        </message>
        <message>
            <source>Import: symbol truncated</source>
            <translation>Import : symbole tronqué</translation>
        </message>
        <message>
            <source>Inadequate value...</source>
            <translation>Valeur inadéquate...</translation>
        </message>
        <message>
            <source>Incorrect Clipboard Block</source>
            <translation>Bloc du presse-papiers incorrect</translation>
        </message>
        <message>
            <source>Incorrect Grafcet Zone</source>
            <translation>Zone Grafcet incorrecte</translation>
        </message>
        <message>
            <source>Incorrect selections..</source>
            <translation>Sélections incorrectes..</translation>
        </message>
        <message>
            <source>Left limit</source>
            <translation>Limite gauche</translation>
        </message>
        <message>
            <source>MSGLOG.TXT</source>
            <translation>MSGLOG.TXT</translation>
        </message>
        <message>
            <source>Mutex not accessible</source>
            <translation>Mutex inaccessible</translation>
        </message>
        <message>
            <source>Necessary TANDORIL Upgrade</source>
            <translation>Mise à niveau de TANDORIL nécessaire</translation>
        </message>
        <message>
            <source>No modification found</source>
            <translation>Aucune modification</translation>
        </message>
        <message>
            <source>No object selected</source>
            <translation>Aucun objet sélectionné</translation>
        </message>
        <message>
            <source>No printer found...</source>
            <translation>Aucune imprimante trouvée...</translation>
        </message>
        <message>
            <source>No printing</source>
            <translation>Pas d'impression</translation>
        </message>
        <message>
            <source>No reader or file found</source>
            <translation>Aucun lecteur ou fichier trouvé</translation>
        </message>
        <message>
            <source>No text selected</source>
            <translation>Aucun texte sélectionné</translation>
        </message>
        <message>
            <source>One Unic Master must be started first</source>
            <translation>Un maître unique doit être lancé en premier</translation>
        </message>
        <message>
            <source>Paste Variable</source>
            <translation>Coller des variables</translation>
        </message>
        <message>
            <source>Period </source>
            <translation>Période </translation>
        </message>
        <message>
            <source>Please UnLock Application</source>
            <translation>Veuillez déverrouiller l'application</translation>
        </message>
        <message>
            <source>Preferences not written</source>
            <translation>Préférences non écrites</translation>
        </message>
        <message>
            <source>Symbol history file not written</source>
            <translation>Fichier d&apos;historique des symboles non écrit</translation>
        </message>
        <message>
            <source>PrjOpen</source>
            <translation>Ouverture projet</translation>
        </message>
        <message>
            <source>Program stopped</source>
            <translation>Programme arrêté</translation>
        </message>
        <message>
            <source>Program validation is necessary</source>
            <translation>La validation du programme est nécessaire</translation>
        </message>
        <message>
            <source>Pulse command</source>
            <translation>Commande impulsionnelle</translation>
        </message>
        <message>
            <source>RAZ Dictionary</source>
            <translation>RAZ du dictionnaire</translation>
        </message>
        <message>
            <source>RUN mode actif</source>
            <translation>Mode RUN actif</translation>
        </message>
        <message>
            <source>RUNTIME</source>
            <translation>EXÉCUTION</translation>
        </message>
        <message>
            <source>Reading project</source>
            <translation>Lecture du projet</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Replace refused: the text would pass 1615 characters</source>
            <translation>Remplacement refusé : le texte dépasserait 1615 caractères</translation>
        </message>
        <message>
            <source>Run Order</source>
            <translation>Ordre de marche</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En marche</translation>
        </message>
        <message>
            <source>Runtime Stop Error</source>
            <translation>Erreur d'arrêt de l'exécution</translation>
        </message>
        <message>
            <source>Runtime Start Error</source>
            <translation>Erreur de démarrage de l'exécution</translation>
        </message>
        <message>
            <source>SOCK_EMAIL</source>
            <translation>SOCK_EMAIL</translation>
        </message>
        <message>
            <source>Saving Project</source>
            <translation>Enregistrement du projet</translation>
        </message>
        <message>
            <source>Saving file...</source>
            <translation>Enregistrement du fichier...</translation>
        </message>
        <message>
            <source>Saving project</source>
            <translation>Enregistrement du projet</translation>
        </message>
        <message>
            <source>Scenario</source>
            <translation>Scénario</translation>
        </message>
        <message>
            <source>Scenario record error</source>
            <translation>Erreur d'enregistrement du scénario</translation>
        </message>
        <message>
            <source>Select a Ladder page</source>
            <translation>Sélectionnez une page Ladder</translation>
        </message>
        <message>
            <source>Select a blank Function page</source>
            <translation>Sélectionnez une page Fonction vide</translation>
        </message>
        <message>
            <source>Select a blank Grafcet page</source>
            <translation>Sélectionnez une page Grafcet vide</translation>
        </message>
        <message>
            <source>Select a cell</source>
            <translation>Sélectionnez une case</translation>
        </message>
        <message>
            <source>Select a literal program</source>
            <translation>Sélectionnez un programme littéral</translation>
        </message>
        <message>
            <source>Select a position</source>
            <translation>Sélectionnez une position</translation>
        </message>
        <message>
            <source>SendMail profil not found</source>
            <translation>Profil SendMail introuvable</translation>
        </message>
        <message>
            <source>Session end</source>
            <translation>Fin de session</translation>
        </message>
        <message>
            <source>Share Memory Fault</source>
            <translation>Défaut de mémoire partagée</translation>
        </message>
        <message>
            <source>Spreechless Character...</source>
            <translation>Caractère interdit...</translation>
        </message>
        <message>
            <source>Step Overflow</source>
            <translation>Dépassement d'étapes</translation>
        </message>
        <message>
            <source>Step number outside 0..31</source>
            <translation>Numéro d'étape hors de 0..31</translation>
        </message>
        <message>
            <source>Stop Order</source>
            <translation>Ordre d'arrêt</translation>
        </message>
        <message>
            <source>Symbol already exist in DataBase</source>
            <translation>Le symbole existe déjà dans la base de données</translation>
        </message>
        <message>
            <source>Symbol rename</source>
            <translation>Renommage de symbole</translation>
        </message>
        <message>
            <source>TANDORIL.INI</source>
            <translation>TANDORIL.INI</translation>
        </message>
        <message>
            <source>TANDORIL.LOG deleted</source>
            <translation>TANDORIL.LOG supprimé</translation>
        </message>
        <message>
            <source>Temporary file removed</source>
            <translation>Fichier temporaire supprimé</translation>
        </message>
        <message>
            <source>Time factor out of range</source>
            <translation>Facteur de temps hors limites</translation>
        </message>
        <message>
            <source>Too much timer</source>
            <translation>Trop de temporisations</translation>
        </message>
        <message>
            <source>Top limit</source>
            <translation>Limite haute</translation>
        </message>
        <message>
            <source>Transitions Overflow</source>
            <translation>Dépassement de transitions</translation>
        </message>
        <message>
            <source>UNRESOLVED JUMP</source>
            <translation>SAUT NON RÉSOLU</translation>
        </message>
        <message>
            <source>USER_MESSAGE</source>
            <translation>USER_MESSAGE</translation>
        </message>
        <message>
            <source>Unauthorized value...</source>
            <translation>Valeur non autorisée...</translation>
        </message>
        <message>
            <source>VideoLoad</source>
            <translation>VideoLoad</translation>
        </message>
        <message>
            <source>Vidéos</source>
            <translation>Vidéos</translation>
        </message>
        <message>
            <source>WinExec</source>
            <translation>WinExec</translation>
        </message>
        <message>
            <source>Write_Access denied</source>
            <translation>Accès en écriture refusé</translation>
        </message>
        <message>
            <source>file does not exist on .SIM directory</source>
            <translation>le fichier n'existe pas dans le dossier du .SIM</translation>
        </message>
        <message>
            <source>object too large</source>
            <translation>objet trop grand</translation>
        </message>
        <message>
            <source>refused: the last run has not ended</source>
            <translation>refusé : la dernière marche n'est pas finie</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Necessary project Upgrade. Please confirm.</source>
            <translation>Mise à niveau du projet nécessaire. Veuillez confirmer.</translation>
        </message>
        <message>
            <source>The project could not be saved. Close it anyway and lose its changes?</source>
            <translation>Le projet n'a pas pu être enregistré. Le fermer quand même et perdre ses modifications ?</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>refused: the Bode sweep is running</source>
            <translation>refusé : le balayage de Bode est en cours</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>No printer selected</source>
            <translation>Aucune imprimante choisie</translation>
        </message>
        <message>
            <source>Operation aborted</source>
            <translation>Opération abandonnée</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Link not installed</source>
            <translation>Liaison non installée</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Error object</source>
            <translation>Erreur objet</translation>
        </message>
        <message>
            <source>Import : found Functions objects :</source>
            <translation>Import : fonctions trouvées :</translation>
        </message>
        <message>
            <source>Import : found Grafcet objects :</source>
            <translation>Import : objets Grafcet trouvés :</translation>
        </message>
        <message>
            <source>Import : found Graphic objects :</source>
            <translation>Import : objets graphiques trouvés :</translation>
        </message>
        <message>
            <source>Import : found Ladder/Littéral instructions :</source>
            <translation>Import : instructions Ladder/Littéral trouvées :</translation>
        </message>
        <message>
            <source>Import : found variables :</source>
            <translation>Import : variables trouvées :</translation>
        </message>
        <message>
            <source>Internal calc error1</source>
            <translation>Erreur de calcul interne1</translation>
        </message>
        <message>
            <source>Strong VarType error</source>
            <translation>Erreur grave de type de variable</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source> : Empty Program</source>
            <translation> : programme vide</translation>
        </message>
        <message>
            <source>Affectation Required</source>
            <translation>Affectation nécessaire</translation>
        </message>
        <message>
            <source>Application Locked</source>
            <translation>Application verrouillée</translation>
        </message>
        <message>
            <source>Application UnLocked</source>
            <translation>Application déverrouillée</translation>
        </message>
        <message>
            <source>Buffer Rempli</source>
            <translation>Tampon rempli</translation>
        </message>
        <message>
            <source>Buffer Vide</source>
            <translation>Tampon vide</translation>
        </message>
        <message>
            <source>Compilation OK : </source>
            <translation>Compilation OK : </translation>
        </message>
        <message>
            <source>Format 16 bits</source>
            <translation>Format 16 bits</translation>
        </message>
        <message>
            <source>Format 8 bits</source>
            <translation>Format 8 bits</translation>
        </message>
        <message>
            <source>Keywords Association Fault</source>
            <translation>Erreur d'association des mots-clés</translation>
        </message>
        <message>
            <source>Ladder Error :</source>
            <translation>Erreur ladder :</translation>
        </message>
        <message>
            <source>Literal Error :</source>
            <translation>Erreur littéral :</translation>
        </message>
        <message>
            <source>Misplaced 'Do'</source>
            <translation>'Do' mal placé</translation>
        </message>
        <message>
            <source>Misplaced 'Then'</source>
            <translation>'Then' mal placé</translation>
        </message>
        <message>
            <source>Missing OP Separator</source>
            <translation>Séparateur d'opérandes manquant</translation>
        </message>
        <message>
            <source>Missing parenthese (</source>
            <translation>Parenthèse ( manquante</translation>
        </message>
        <message>
            <source>Missing parenthese )</source>
            <translation>Parenthèse ) manquante</translation>
        </message>
        <message>
            <source>Mixed variable type</source>
            <translation>Types de variables mélangés</translation>
        </message>
        <message>
            <source>No binary modify</source>
            <translation>Pas de modificateur binaire</translation>
        </message>
        <message>
            <source>Program Structure Fault</source>
            <translation>Erreur de structure du programme</translation>
        </message>
        <message>
            <source>Separator needed</source>
            <translation>Séparateur nécessaire</translation>
        </message>
        <message>
            <source>Too many operands </source>
            <translation>Trop d'opérandes </translation>
        </message>
        <message>
            <source>Unavailable Operator</source>
            <translation>Opérateur non disponible</translation>
        </message>
        <message>
            <source>Unavailable Parentheses</source>
            <translation>Parenthèses non disponibles</translation>
        </message>
        <message>
            <source>Unavailable type of Array Size (KINT) : </source>
            <translation>Type de taille de tableau non disponible (KINT) : </translation>
        </message>
        <message>
            <source>Unavailable type of Bit Range (KINT) : </source>
            <translation>Type de rang de bits non disponible (KINT) : </translation>
        </message>
        <message>
            <source>Unavailable type of Index (INT) : </source>
            <translation>Type d'indice non disponible (INT) : </translation>
        </message>
        <message>
            <source>Unavailable type of variable : </source>
            <translation>Type de variable non disponible : </translation>
        </message>
        <message>
            <source>Unknow caracters : </source>
            <translation>Caractères inconnus : </translation>
        </message>
        <message>
            <source>Variable unavailable</source>
            <translation>Variable non disponible</translation>
        </message>
        <message>
            <source>literal Editor : </source>
            <translation>Éditeur littéral : </translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Damaged retained values file set aside</source>
            <translation>Fichier des valeurs retenues endommagé mis de côté</translation>
        </message>
        <message>
            <source>Email file does not exist on .SIM directory</source>
            <translation>Le fichier du courriel n&apos;existe pas dans le dossier du .SIM</translation>
        </message>
        <message>
            <source>Impossible to save</source>
            <translation>Sauvegarde impossible</translation>
        </message>
        <message>
            <source>Mutex unavailable</source>
            <translation>Mutex non disponible</translation>
        </message>
        <message>
            <source>Program stop and restart if Run.txt exist</source>
            <translation>Programme arrêté, relancé si Run.txt existe</translation>
        </message>
        <message>
            <source>Project is already opened</source>
            <translation>Le projet est déjà ouvert</translation>
        </message>
        <message>
            <source>Replace All refused: the text would pass 1615 characters</source>
            <translation>Tout remplacer refusé : le texte dépasserait 1615 caractères</translation>
        </message>
        <message>
            <source>WinExec file does not exist on .SIM directory</source>
            <translation>Le fichier de WinExec n&apos;existe pas dans le dossier du .SIM</translation>
        </message>
        <message>
            <source>could not be started</source>
            <translation>n&apos;a pas pu être lancé</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Text editor</source>
            <translation>Éditeur de texte</translation>
        </message>
        <message>
            <source>Emission failed</source>
            <translation>Échec de l&apos;émission</translation>
        </message>
        <message>
            <source>Reception failed</source>
            <translation>Échec de la réception</translation>
        </message>
        <message>
            <source>Refused by the mail server:</source>
            <translation>Refusé par le serveur de messagerie :</translation>
        </message>
        <message>
            <source>Socket Creation failed</source>
            <translation>Échec de la création du socket</translation>
        </message>
        <message>
            <source>the literal text would be too long: kept as it is</source>
            <translation>le texte littéral serait trop long : il reste tel quel</translation>
        </message>
        <message>
            <source>Bool</source>
            <translation>Bool</translation>
        </message>
        <message>
            <source>Float</source>
            <translation>Réel</translation>
        </message>
        <message>
            <source>Instr.</source>
            <translation>Instr.</translation>
        </message>
        <message>
            <source>Int</source>
            <translation>Ent</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Etape</translation>
        </message>
        <message>
            <source>Typing Error...</source>
            <translation>Erreur de saisie...</translation>
        </message>
        <message>
            <source>Access Error(END)</source>
            <translation>Access Error(END)</translation>
        </message>
        <message>
            <source>GDI+</source>
            <translation>GDI+</translation>
        </message>
        <message>
            <source> : A display format of the clipboard block is not 0 to 3</source>
            <translation> : Un format d&apos;affichage du bloc du presse-papiers n&apos;est pas entre 0 et 3</translation>
        </message>
        <message>
            <source> : A forcing flag of the clipboard block is not 0 or 1</source>
            <translation> : Un indicateur de forçage du bloc du presse-papiers n&apos;est ni 0 ni 1</translation>
        </message>
        <message>
            <source> : A symbol of the clipboard block has no end</source>
            <translation> : Un symbole du bloc du presse-papiers n&apos;a pas de fin</translation>
        </message>
        <message>
            <source> : A symbol of the clipboard block holds a forbidden character</source>
            <translation> : Un symbole du bloc du presse-papiers contient un caractère interdit</translation>
        </message>
        <message>
            <source> : The clipboard block is empty</source>
            <translation> : Le bloc du presse-papiers est vide</translation>
        </message>
        <message>
            <source> : The clipboard block is not a whole number of variables</source>
            <translation> : Le bloc du presse-papiers n&apos;est pas un nombre entier de variables</translation>
        </message>
        <message>
            <source>Empty Clipboard Block</source>
            <translation>Bloc du presse-papiers vide</translation>
        </message>
        <message>
            <source>Paste: select the cell where the block goes</source>
            <translation>Coller : sélectionner la case où placer le bloc</translation>
        </message>
        <message>
            <source>Project changes lost</source>
            <translation>Modifications du projet perdues</translation>
        </message>
        <message>
            <source>Project not closed</source>
            <translation>Projet non fermé</translation>
        </message>
        <message>
            <source>Project saved elsewhere</source>
            <translation>Projet enregistré ailleurs</translation>
        </message>
        <message>
            <source>Time-stamp file cannot be written: time stamping off</source>
            <translation>Le fichier d&apos;horodatage ne peut pas être écrit : horodatage arrêté</translation>
        </message>
        <message>
            <source>Time-stamp file name too long: time stamping off</source>
            <translation>Nom du fichier d&apos;horodatage trop long : horodatage arrêté</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Damaged time-stamp file cannot be copied: left unrepaired</source>
            <translation>Le fichier d&apos;horodatage endommagé ne peut pas être copié : il reste non réparé</translation>
        </message>
        <message>
            <source>Damaged time-stamp file copied before its repair</source>
            <translation>Fichier d&apos;horodatage endommagé copié avant sa réparation</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>A wait did not end</source>
            <translation>Une attente n&apos;a pas pris fin</translation>
        </message>
        <message>
            <source>No project open</source>
            <translation>Aucun projet ouvert</translation>
        </message>
        <message>
            <source>Not waited for: the session ends</source>
            <translation>Non attendu : la session se termine</translation>
        </message>
        <message>
            <source>Project saved, not closed</source>
            <translation>Projet enregistré, non fermé</translation>
        </message>
        <message>
            <source>The registry's lock was not had</source>
            <translation>Verrou du registre non obtenu</translation>
        </message>
        <message>
            <source>The run did not end</source>
            <translation>Le run ne s&apos;est pas arrêté</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Program end</source>
            <translation>Fin du programme</translation>
        </message>
        <message>
            <source>The display was lost</source>
            <translation>L&apos;affichage a été perdu</translation>
        </message>
        <message>
            <source>The program was ended while running</source>
            <translation>Le programme a été arrêté pendant le run</translation>
        </message>
    </context>
</TS>
