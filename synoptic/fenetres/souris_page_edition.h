#pragma once
// The mouse on a page in the edit state: select, move, resize by the corner
// handles and the rubber band. Each returns false when the page is not being
// edited, so the run-state handling goes on.
#include <cstdint>

#include "synoptic/edition/clic_edition.h"
#include "synoptic/edition/deplace_selection.h"

class page_ima;
struct rendu_page;

// Client coordinates.
bool souris_presse_edition(page_ima& page, int32_t x, int32_t y, const touches_souris& touches);
bool souris_deplace_edition(page_ima& page, int32_t x, int32_t y, bool shift);
bool souris_relache_edition(page_ima& page, int32_t x, int32_t y);
// Properties of the selection, or Create when nothing is selected.
bool double_clic_edition(page_ima& page);

// The page is being edited (edit state, window set up, a project).
bool en_edition(page_ima& page);
// The move settings of the window: group mode and magnetism.
reglage_deplacement reglage(page_ima& page);
// An object pushed past the page's left or top edge is brought back with its
// drawn zone at 0 ("Left limit", "Top limit"), and the arrows' running offset with it.
void borne_haut_gauche(rendu_page& r, int indice);
