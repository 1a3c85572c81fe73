/*
 * Packs the grid word, reads the step and thickness fields, and names the line, fill and
 * screen-limit choices by their stored numbers.
 */
#include "shell/choix/reglages_trace.h"

#include <algorithm>

#include "platform/numbers.h"

// Indexed by the stored style number, so style 5 is "Invisible".
const char* const noms_styles_trait[nombre_styles_trait] = {"Continuous", "Dash_Lines", "Hyphen_Lines",
                                                            "DH_Lines",   "DHH_Lines",  "Invisible"};
const char* const noms_styles_fond[nombre_styles_fond] = {"Horizontal_Line", "Vertical_Line", "Oblique_1",
                                                          "Oblique_2",       "Covering_1",    "Covering_2",
                                                          "Full",            "Invisible"};
const char* const noms_limites_ecran[nombre_limites_ecran] = {"Default(2)",   "(1)800x600",   "(2)1024x768",
                                                              "(3)1280x960",  "(4)1400x1050", "(5)1600x900",
                                                              "(6)1920x1080", "(7)1920x1200"};

uint16_t mot_grille(int affichage, int magnetisme) {
  // The magnetism step goes in the high byte and the display step in the low one, each cut to 8
  // bits: mot_grille(10, 5) is 0x050A.
  return static_cast<uint16_t>((magnetisme & 0xFF) << 8 | (affichage & 0xFF));
}

namespace {
// Characters past the fourth are ignored, so "12345" reads as 1234.
int quatre_caracteres(std::string_view texte) { return platform::leading_int(texte.substr(0, 4)); }
}  // namespace

int pas_saisi(std::string_view texte) { return std::max(1, quatre_caracteres(texte)); }

// A value of 75 becomes 40, and 0 becomes 1.
int epaisseur_saisie(std::string_view texte) { return std::clamp(quatre_caracteres(texte), 1, 40); }
