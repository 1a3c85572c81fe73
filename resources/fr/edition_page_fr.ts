<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>page_ima</name>
        <message>
            <source>No object selected</source>
            <translation>Aucun objet sélectionné</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>The clipboard holds no valid objects: nothing pasted</source>
            <translation>Le presse-papiers ne contient pas d'objets valides : rien n'est collé</translation>
        </message>
        <message>
            <source>Too many objects</source>
            <translation>Trop d'objets</translation>
        </message>
        <message>
            <source>No object</source>
            <translation>Aucun objet</translation>
        </message>
        <message>
            <source>Impossible to increment...</source>
            <translation>Incrément impossible...</translation>
        </message>
        <message>
            <source>Paste Next</source>
            <translation>Coller Suivant</translation>
        </message>
        <message>
            <source>No match found</source>
            <translation>Aucune correspondance</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <source>Search a string</source>
            <translation>Recherche Chaîne</translation>
        </message>
        <message>
            <source>Unfind object...</source>
            <translation>Objet introuvable...</translation>
        </message>
        <message>
            <source>Cleaning graphics page</source>
            <translation>Nettoyage page graphique</translation>
        </message>
        <message>
            <source>Nb Objects</source>
            <translation>Nb Objets</translation>
        </message>
        <message>
            <source>Wrong object deleted - </source>
            <translation>Objet invalide supprimé - </translation>
        </message>
        <message>
            <source>Object position/size changed - </source>
            <translation>Position/taille objet modifiée - </translation>
        </message>
        <message>
            <source>Wrong animation - </source>
            <translation>Animation invalide - </translation>
        </message>
        <message>
            <source>Wrong animation - Clear variable ?</source>
            <translation>Animation invalide - Effacer la variable ?</translation>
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
            <source>Paste [Ctrl][V]/[SHIFT][Inser]</source>
            <translation>Coller [Ctrl][V]/[SHIFT][Inser]</translation>
        </message>
        <message>
            <source>Paste object only [Ctrl][W]</source>
            <translation>Coller objet seul [Ctrl][W]</translation>
        </message>
        <message>
            <source>Copy [Ctrl][C]/[CTRL][Inser]</source>
            <translation>Copier [Ctrl][C]/[CTRL][Inser]</translation>
        </message>
        <message>
            <source>Cut [Ctrl][X]/[DEL]</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Duplicate [Ctrl][D]</source>
            <translation>Dupliquer [Ctrl][D]</translation>
        </message>
        <message>
            <source>Duplicate+Increment [Ctrl][I]</source>
            <translation>Dupliquer+Incrément [Ctrl][I]</translation>
        </message>
        <message>
            <source>Duplicate+Next [Ctrl][J]</source>
            <translation>Dupliquer+Suivant [Ctrl][J]</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Propriétés</translation>
        </message>
        <message>
            <source>Left limit</source>
            <translation>Limite gauche</translation>
        </message>
        <message>
            <source>Top limit</source>
            <translation>Limite haute</translation>
        </message>
        <message>
            <source>Curve limits (1000x1000 max)</source>
            <translation>Limites courbe (1000x1000 max)</translation>
        </message>
        <message>
            <source>Type modification</source>
            <translation>Modification de type </translation>
        </message>
        <message>
            <source>New type unavailable</source>
            <translation>Nouveau type invalide</translation>
        </message>
        <message>
            <source>Cannot start the text editor</source>
            <translation>Impossible de lancer l'éditeur de texte</translation>
        </message>
    </context>
</TS>
