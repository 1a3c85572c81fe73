<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>imprimante</name>
        <message>
            <source>Printer Error</source>
            <translation>Erreur d'imprimante</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>Problem...</source>
            <translation>Problème...</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impression</translation>
        </message>
        <message>
            <source>Printing %1[%2]</source>
            <translation>Impression %1[%2]</translation>
        </message>
        <message>
            <source>DataBase</source>
            <translation>Base de données</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>Ladder</source>
            <translation>Ladder</translation>
        </message>
        <message>
            <source>Litteral</source>
            <translation>Littéral</translation>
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
            <source>Horodatage</source>
            <translation>Horodatage</translation>
        </message>
        <message>
            <source>Inputs</source>
            <translation>Entrées</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Sorties</translation>
        </message>
        <message>
            <source>Bits</source>
            <translation>Bits</translation>
        </message>
        <message>
            <source>Integers</source>
            <translation>Entiers</translation>
        </message>
        <message>
            <source>Reals</source>
            <translation>Réels</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Etapes</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Transitions</translation>
        </message>
    </context>
    <context>
        <name>page_ima</name>
        <message>
            <source>Actual Curve</source>
            <translation>Courbe courante...</translation>
        </message>
    </context>
    <context>
        <name>page_fonction</name>
        <message>
            <source>Actual Curve</source>
            <translation>Courbe courante...</translation>
        </message>
        <message>
            <source>Bode Diagram</source>
            <translation>Diagramme de Bode</translation>
        </message>
    </context>
</TS>
