#pragma once
// The grid and line settings as the grid and style choosers read and write them.
#include <cstdint>
#include <string_view>

// The grid word of a page from its two steps (pas_affichage_grille and
// pas_magnetisme_grille read them back).
uint16_t mot_grille(int affichage, int magnetisme);
// Grid flags.
constexpr int grille_affichee = 1, grille_aimantee = 2;

// A step typed in its field: the first 4 characters read as a number, at least 1.
int pas_saisi(std::string_view texte);
// A thickness typed in its field: the first 4 characters, clamped to 1..40.
int epaisseur_saisie(std::string_view texte);

// Line styles 0..5 and fill styles 0..7, by name.
constexpr int nombre_styles_trait = 6, nombre_styles_fond = 8;
extern const char* const noms_styles_trait[nombre_styles_trait];
extern const char* const noms_styles_fond[nombre_styles_fond];
// Screen limits of the synoptic editor (header byte 41).
constexpr int nombre_limites_ecran = 8;
extern const char* const noms_limites_ecran[nombre_limites_ecran];
