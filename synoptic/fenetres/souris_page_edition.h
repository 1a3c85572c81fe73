#pragma once
// The mouse and the editing keys of a page in the edit state: select, move,
// resize by the corner handles, rubber band, create and delete. Each returns
// false when the page is not being edited, so the run-state handling goes on.
#include <cstdint>

#include "synoptic/edition/clic_edition.h"

class page_ima;

// Client coordinates.
bool souris_presse_edition(page_ima& page, int32_t x, int32_t y, const touches_souris& touches);
bool souris_deplace_edition(page_ima& page, int32_t x, int32_t y, bool shift);
bool souris_relache_edition(page_ima& page, int32_t x, int32_t y);
// Properties of the selection when that command exists, else Create.
bool double_clic_edition(page_ima& page);

// Create: the type chooser on a new object, stored in the next slot of the page.
void cree_objet(page_ima& page);
// Change Type: the selected objects take a type of their family from the chooser.
void change_type(page_ima& page);
// Resize: every object of the page scaled by a factor the user types.
void redimensionne_page(page_ima& page);
// Delete: the Cut command when it exists, else the selection is removed after
// an undo snapshot. Esc deselects all.
// The quick-edit keys (A, T, X, Y, Z, V, PgUp, PgDn) run their command.
bool touche_edition(page_ima& page, int touche, bool ctrl);
// Quick edits 20020..20025 and 20029..20031 of the selection.
void edition_rapide(page_ima& page, int commande);

// Joins Create to the window's commands.
void enregistre_commandes_edition();
