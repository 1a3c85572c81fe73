<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>page_fonction</name>
        <message>
            <source>The Limit of </source>
            <translation>La limite de </translation>
        </message>
        <message>
            <source> functions is reach...</source>
            <translation> fonctions est atteinte...</translation>
        </message>
        <message>
            <source>Function Editor</source>
            <translation>Editeur de fonctions</translation>
        </message>
        <message>
            <source>Paste refused: the application is running</source>
            <translation>Coller refusé : l'application est en marche</translation>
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
        <name>page_fonction</name>
        <message>
            <source>&amp;Saturation</source>
            <translation>&amp;Saturation</translation>
        </message>
        <message>
            <source>&amp;VisuDyn</source>
            <translation>&amp;VisuDyn</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Zoom &amp;avant</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Zoom a&amp;rrière</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zoom avant</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zoom arrière</translation>
        </message>
    </context>
</TS>
