<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>horodateur</name>
        <message>
            <source>Couples</source>
            <translation>Couples</translation>
        </message>
        <message>
            <source>Time Ti (end=-1)/ Instruction Vi</source>
            <translation>Temps Ti (fin=-1)/ Instruction Vi</translation>
        </message>
        <message>
            <source>Degree Ni (end=-1) / Coeff. Ci</source>
            <translation>Degré Ni (fin=-1) / Coeff. Ci</translation>
        </message>
        <message>
            <source>Load Monitoring File</source>
            <translation>Charger un fichier d'horodatage</translation>
        </message>
        <message>
            <source>Monitoring Files (*.HVS)</source>
            <translation>Fichiers d'horodatage (*.HVS)</translation>
        </message>
        <message>
            <source>Loading %1...</source>
            <translation>Chargement de %1...</translation>
        </message>
        <message>
            <source>Loading %1... %2%</source>
            <translation>Chargement de %1... %2%</translation>
        </message>
        <message>
            <source>File %1 access impossible</source>
            <translation>Accès impossible au fichier %1</translation>
        </message>
        <message>
            <source>No Data available for selection in %1 (NbE=%2 for NbVar=%3, Tmin=%4 Tmax=%5)</source>
            <translation>Aucune donnée pour la sélection dans %1 (NbE=%2 pour NbVar=%3, Tmin=%4 Tmax=%5)</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>Horodatage</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;ScreenShot</source>
            <translation>&amp;Copie d'écran</translation>
        </message>
        <message>
            <source>&amp;List Manage</source>
            <translation>&amp;Gestion de la liste</translation>
        </message>
        <message>
            <source>&amp;&lt;&lt; Day</source>
            <translation>&amp;&lt;&lt; Jour</translation>
        </message>
        <message>
            <source>&amp;Date</source>
            <translation>&amp;Date</translation>
        </message>
        <message>
            <source>Day &gt;&amp;&gt;</source>
            <translation>Jour &gt;&amp;&gt;</translation>
        </message>
        <message>
            <source>&amp;Export</source>
            <translation>&amp;Exporter</translation>
        </message>
        <message>
            <source>&amp;Day</source>
            <translation>&amp;Jour</translation>
        </message>
        <message>
            <source>&amp;Month</source>
            <translation>&amp;Mois</translation>
        </message>
        <message>
            <source>&amp;Year</source>
            <translation>&amp;Année</translation>
        </message>
        <message>
            <source>&amp;Variables</source>
            <translation>&amp;Variables</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Afficher</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Grille</translation>
        </message>
        <message>
            <source>&amp;Vertical Bar</source>
            <translation>Barre &amp;verticale</translation>
        </message>
        <message>
            <source>&amp;Horizontal Bar</source>
            <translation>Barre &amp;horizontale</translation>
        </message>
        <message>
            <source>Large &amp;Pen</source>
            <translation>&amp;Gros trait</translation>
        </message>
        <message>
            <source>P&amp;oint to point</source>
            <translation>P&amp;oint par point</translation>
        </message>
        <message>
            <source>&amp;Real Time</source>
            <translation>Temps &amp;réel</translation>
        </message>
        <message>
            <source>&amp;Mean Values</source>
            <translation>Valeurs &amp;moyennes</translation>
        </message>
        <message>
            <source>High &amp;Threshold</source>
            <translation>Seuil &amp;haut</translation>
        </message>
        <message>
            <source>Lo&amp;w Threshold</source>
            <translation>Seuil &amp;bas</translation>
        </message>
        <message>
            <source>&amp;Extremas</source>
            <translation>&amp;Extremums</translation>
        </message>
        <message>
            <source>&amp;Inflections</source>
            <translation>&amp;Inflexions</translation>
        </message>
        <message>
            <source>Parameters</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Charger</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Outils</translation>
        </message>
        <message>
            <source>&amp;Polynomial (1 var)</source>
            <translation>&amp;Polynôme (1 var)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Save INI file</source>
            <translation>Enregistrer un fichier INI</translation>
        </message>
        <message>
            <source>INI Files (*.INI)</source>
            <translation>Fichiers INI (*.INI)</translation>
        </message>
        <message>
            <source>Load INI file</source>
            <translation>Charger un fichier INI</translation>
        </message>
        <message>
            <source>Down Threshold</source>
            <translation>Seuil bas</translation>
        </message>
        <message>
            <source>Up Threshold</source>
            <translation>Seuil haut</translation>
        </message>
        <message>
            <source>Q.Values (0(off)..100)</source>
            <translation>Nb valeurs (0(arrêt)..100)</translation>
        </message>
        <message>
            <source>No text editor could be started for %1</source>
            <translation>Aucun éditeur de texte n'a pu être lancé pour %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>File already opened ?</source>
            <translation>Fichier déjà ouvert ?</translation>
        </message>
        <message>
            <source>Export impossible</source>
            <translation>Export impossible</translation>
        </message>
        <message>
            <source>Degree (2..12)</source>
            <translation>Degré (2..12)</translation>
        </message>
        <message>
            <source>A curve of degree %1 needs %2 distinct samples of the variable in the window.</source>
            <translation>Une courbe de degré %1 demande %2 échantillons distincts de la variable dans la fenêtre.</translation>
        </message>
        <message>
            <source>Polynomial</source>
            <translation>Polynôme</translation>
        </message>
        <message>
            <source>Overflow</source>
            <translation>Dépassement de capacité</translation>
        </message>
        <message>
            <source>Day=%1 %2      StartFile=%3      StartDisplay=%4 [Zoom=%5]      TB=%6     MeanVal=%7      Maxy=%8     Miny=%9     NbVal=%10 / %11</source>
            <translation>Jour=%1 %2      DébutFichier=%3      DébutAffichage=%4 [Zoom=%5]      BT=%6     ValMoy=%7      Maxy=%8     Miny=%9     NbVal=%10 / %11</translation>
        </message>
        <message>
            <source>Monitored variable (100 max)</source>
            <translation>Variables horodatées (100 max)</translation>
        </message>
        <message>
            <source>Coefficient</source>
            <translation>Coefficient</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Retirer</translation>
        </message>
        <message>
            <source>&amp;Color</source>
            <translation>&amp;Couleur</translation>
        </message>
        <message>
            <source>&amp;Scale</source>
            <translation>É&amp;chelle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>messages</name>
        <message>
            <source>Irregular File Name (APPLI_YYYY-MM-DD.HVS)</source>
            <translation>Nom de fichier irrégulier (APPLI_AAAA-MM-JJ.HVS)</translation>
        </message>
        <message>
            <source>GDI</source>
            <translation>GDI</translation>
        </message>
        <message>
            <source>Graphics saved to Clipboard</source>
            <translation>Graphique copié dans le presse-papiers</translation>
        </message>
        <message>
            <source>Saving to Clipboard error</source>
            <translation>Erreur de copie dans le presse-papiers</translation>
        </message>
        <message>
            <source>Select only one variable...</source>
            <translation>Ne sélectionner qu'une variable...</translation>
        </message>
        <message>
            <source>Polynomial block on the clipboard: paste it on a function page</source>
            <translation>Bloc Polynôme dans le presse-papiers : collez-le sur une page de fonctions</translation>
        </message>
        <message>
            <source>Variable already in list</source>
            <translation>Variable déjà dans la liste</translation>
        </message>
        <message>
            <source>No [HVS] values</source>
            <translation>Pas de valeurs [HVS]</translation>
        </message>
        <message>
            <source>Unavailable selection</source>
            <translation>Sélection indisponible</translation>
        </message>
        <message>
            <source>Polynomial</source>
            <translation>Polynôme</translation>
        </message>
        <message>
            <source>Horodatage</source>
            <translation>Horodatage</translation>
        </message>
    </context>
    <context>
        <name>horodateur</name>
        <message>
            <source>No variable is monitored: add them with List Manage in this window, then run the application.</source>
            <translation>Aucune variable n'est surveillée : ajoutez-les avec Gestion de la liste dans cette fenêtre, puis lancez l'application.</translation>
        </message>
        <message>
            <source>Time stamping is off: set it in Configuration &gt; Application, then run the application.</source>
            <translation>L'horodatage est désactivé : activez-le dans Configuration &gt; Application, puis lancez l'application.</translation>
        </message>
    </context>
</TS>
