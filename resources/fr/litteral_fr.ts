<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>litteral</name>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;Validate</source>
            <translation>&amp;Valider</translation>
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
            <source>C&amp;ancel [Ctrl][Z]</source>
            <translation>&amp;Annuler [Ctrl][Z]</translation>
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
            <source>&amp;Replace</source>
            <translation>&amp;Remplacer</translation>
        </message>
        <message>
            <source>Replace &amp;All</source>
            <translation>Remplacer &amp;tous</translation>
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
            <source>Visu&amp;Dyn</source>
            <translation>Visu&amp;Dyn</translation>
        </message>
        <message>
            <source>&amp;Insert</source>
            <translation>&amp;Insérer</translation>
        </message>
        <message>
            <source>Binary Operator</source>
            <translation>Opérateurs binaires</translation>
        </message>
        <message>
            <source>Comparison</source>
            <translation>Comparaison</translation>
        </message>
        <message>
            <source>Arithmetic</source>
            <translation>Arithmétique</translation>
        </message>
        <message>
            <source>Mathematic</source>
            <translation>Mathématique</translation>
        </message>
        <message>
            <source>Trigonometric</source>
            <translation>Trigonométrie</translation>
        </message>
        <message>
            <source>Conversion</source>
            <translation>Conversion</translation>
        </message>
        <message>
            <source>Object</source>
            <translation>Objet</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>AirVapeur</source>
            <translation>AirVapeur</translation>
        </message>
        <message>
            <source>Flow-DeltaP-Temp</source>
            <translation>Débit-DeltaP-Temp</translation>
        </message>
        <message>
            <source>Media</source>
            <translation>Média</translation>
        </message>
        <message>
            <source>Frigo</source>
            <translation>Frigo</translation>
        </message>
        <message>
            <source>Communication</source>
            <translation>Communication</translation>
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
            <source>Undo [Ctrl][Z]</source>
            <translation>Annuler [Ctrl][Z]</translation>
        </message>
        <message>
            <source>DataBase</source>
            <translation>Base de données</translation>
        </message>
        <message>
            <source>literal </source>
            <translation>littéral </translation>
        </message>
    </context>
    <context>
        <name>choix_lad_litt</name>
        <message>
            <source>Language Configuration</source>
            <translation>Choix du Langage</translation>
        </message>
        <message>
            <source>Languages</source>
            <translation>Langages</translation>
        </message>
        <message>
            <source>Ladder</source>
            <translation>Ladder</translation>
        </message>
        <message>
            <source>Literal</source>
            <translation>Littéral</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>recherche</name>
        <message>
            <source>Search a string</source>
            <translation>Chercher un texte</translation>
        </message>
        <message>
            <source>Replace by </source>
            <translation>Remplacer par </translation>
        </message>
    </context>
    <context>
        <name>remplace_sym</name>
        <message>
            <source>Select a literal program</source>
            <translation>Sélectionnez un programme littéral</translation>
        </message>
    </context>
    <context>
        <name>litteral</name>
        <message>
            <source>Line=%1/%2 (%3 car)</source>
            <translation>Ligne=%1/%2 (%3 car)</translation>
        </message>
    </context>
</TS>
