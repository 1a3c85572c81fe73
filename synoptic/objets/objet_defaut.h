#pragma once
// A new object: 61 x 51 pixels near the top-left corner of the visible part of
// the page, in the window's current colours, pen, fill and font.
#include <cstdint>

struct etat_page;
struct objet_graphique;

// (sx, sy): the window's scroll offset in page pixels.
void objet_defaut(objet_graphique& objet, const etat_page& etat, int32_t sx, int32_t sy);

// Once its type is picked: animation colours a user sees change. A colour that
// reads a rest state ("State 0", "Background=0", "Border/Text=0") is the object's
// own colour of what its states change (the fill; the line for a border and a
// T_FONT's text), unless a lit state of its series has that colour: then a grey
// (dark grey first), so that a new lamp on the default green fill still shows off
// and on. The others stand apart from it and from the page (a lamp lights green,
// a valve opens green and closes red, a curve draws in blue over the page), and a
// colour the type does not use follows the fill colour, as the properties dialog
// keeps it. (Left at the page colour, a new object showed no change.)
void couleurs_animation_neuves(objet_graphique& objet, uint32_t couleur_page);
