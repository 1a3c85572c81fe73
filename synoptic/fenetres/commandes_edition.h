#pragma once
// The editing commands of the page window; each does nothing unless the page is
// being edited.
class page_ima;

// Create: the type chooser on a new object, stored in the next slot of the page.
void cree_objet(page_ima& page);
// Change Type: the selected objects take a type of their family from the chooser.
void change_type(page_ima& page);
// Resize: every object of the page scaled by a factor the user types.
void redimensionne_page(page_ima& page);
// Quick edits 20020..20031 of the selection.
void edition_rapide(page_ima& page, int commande);

// Joins these commands to the window's response table.
void enregistre_commandes_edition();
