#pragma once
// Colours, line and fill styles and fonts of the selected objects, or of the
// objects to come when nothing is selected.
#include <cstdint>

struct etat_page;
struct objet_graphique;

// The first selected object (mark 1); with `police`, the first one whose font
// word is a font (images, animated pictures and 3D objects keep other values
// there). Null when there is none.
const objet_graphique* premier_selectionne(const etat_page& etat, const uint8_t* bloc, bool police = false);

// Bits of what a chooser changed.
enum : uint32_t { change_trait = 1, change_fond = 2 };
enum : uint32_t { change_epaisseur = 1, change_style_trait = 2, change_style_fond = 4 };

// Each applies the changed values to every selected object after one undo
// snapshot, or, with nothing selected, to the defaults of new objects (and the
// project's copies of them); returns the number of objects changed.
int applique_couleurs(etat_page& etat, uint8_t* bloc, uint32_t trait, uint32_t fond, uint32_t changements);
int applique_style(etat_page& etat, uint8_t* bloc, int16_t epaisseur, int16_t style_trait, int16_t style_fond,
                   uint32_t changements);
// The font word keeps the bits of `masque` and takes those of `mot`.
int applique_police(etat_page& etat, uint8_t* bloc, uint16_t mot, uint16_t masque);
