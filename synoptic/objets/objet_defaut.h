#pragma once
// A new object: 61 x 51 pixels near the top-left corner of the visible part of
// the page, in the window's current colours, pen, fill and font.
#include <cstdint>

struct etat_page;
struct objet_graphique;

// (sx, sy): the window's scroll offset in page pixels.
void objet_defaut(objet_graphique& objet, const etat_page& etat, int32_t sx, int32_t sy);
