#pragma once
// Scaling every object of the shown page by one factor, keeping square objects
// square and, with magnetism, the joined ends of neighbouring objects joined.
#include <optional>
#include <string_view>

#include "synoptic/edition/deplace_selection.h"

// The factor typed by the user: a decimal number from 0.1 to 2.0; nothing for
// an empty text or one outside (a text that is no number reads as 0).
std::optional<double> facteur_redimension(std::string_view texte);

// Frames and placeholders are not scaled: every frame is then fitted again
// around its members. The caller takes the undo snapshot first.
void redimensionne_objets(etat_page& etat, uint8_t* bloc, double k, const reglage_deplacement& reglage);
