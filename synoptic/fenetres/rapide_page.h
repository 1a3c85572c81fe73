#pragma once
// The quick edits of the context menu and the keys that open more than an
// entry of numbers: Rotate Group, Modify Text and Modify Value.
class page_ima;

// 20026: the first selected group frame's group turned by an entered angle,
// then made again around its moved members.
void tourne_groupe_page(page_ima& page);
// 20027: the text file the top-left selected object names, in the user's own
// editor (the window does not wait for it).
void modifie_texte_page(page_ima& page);
// 20028: the initial value of the variable the first selected object shows.
void modifie_valeur_page(page_ima& page);
