#pragma once
// The choosers the page editor opens (colours, line and fill styles, font,
// grid), each run as its dialog's own `choisit` with the window's pointer kept
// in `dialogue_ouvert` meanwhile. 1 when accepted.
#include <cstdint>

class page_ima;

// One or two colours; `changements` tells which were picked (1 colour A, 2 colour B).
int choisit_couleurs_page(page_ima& page, uint32_t& a, uint32_t& b, bool deux_couleurs, uint32_t& changements);
// Pen width, pen style and fill style; `changements`: 1 width, 2 pen style, 4 fill style.
int choisit_style_page(page_ima& page, uint32_t couleur_page, uint32_t couleur_trait, uint32_t couleur_fond,
                       int16_t& epaisseur, int16_t& style_trait, int16_t& style_fond, uint32_t& changements);
// The font word's changed fields, and the mask of the bits every object keeps.
int choisit_police_page(page_ima& page, uint16_t& mot_police, uint16_t& masque);
// Grid colour, steps (magnetism step x 256 + grid step) and flags (1 display, 2 magnetism).
int choisit_grille_page(page_ima& page, uint32_t& couleur_grille, uint32_t couleur_fond, uint16_t& mot_grille,
                        int& drapeaux);
