<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>page_ima</name>
        <message>
            <source>New type unavailable</source>
            <translation>Nouveau type indisponible</translation>
        </message>
        <message>
            <source>No object selected</source>
            <translation>Aucun objet sélectionné</translation>
        </message>
        <message>
            <source>Type modification</source>
            <translation>Changement de type</translation>
        </message>
    </context>
</TS>
