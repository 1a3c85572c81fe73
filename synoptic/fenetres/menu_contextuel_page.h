#pragma once
// The right button on a page being edited: a click at the point, then the
// context menu of the selection (or of the clipboard's objects).
#include <cstdint>

#include "synoptic/edition/clic_edition.h"

class QMenu;
class page_ima;

// The context menu's items for the page's selection, each carrying its command
// id; false (no item) when nothing is selected and the clipboard holds no objects.
bool construit_menu_contextuel(page_ima& page, QMenu& menu);

// Right button down at a client point: the point is clicked as with the left
// button, then the menu is shown there and its item run. False when the page
// is not being edited.
bool souris_droite_edition(page_ima& page, int32_t x, int32_t y, const touches_souris& touches);
