<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>scenario</name>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Editer</translation>
        </message>
        <message>
            <source>&amp;Load</source>
            <translation>&amp;Charger</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Scenario</source>
            <translation>Scénario</translation>
        </message>
        <message>
            <source>Load TXT file</source>
            <translation>Charger un fichier TXT</translation>
        </message>
        <message>
            <source>Scenario %1 loaded</source>
            <translation>Scénario %1 chargé</translation>
        </message>
        <message>
            <source>No text editor could be started for %1</source>
            <translation>Aucun éditeur de texte n&apos;a pu être lancé pour %1</translation>
        </message>
        <message>
            <source>Save %1 in its editor, then choose OK to take it as the scenario.</source>
            <translation>Enregistrez %1 dans son éditeur, puis choisissez OK pour en faire le scénario.</translation>
        </message>
    </context>
</TS>
