#pragma once
// Geometry of the table objects: the classes of the element values against
// their thresholds, the cells of the coloured, value and symbol tables, and the
// bars of the bar tables.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "synoptic/dessin/geometrie_panneau.h"

// The element count comes from a variable: at most this many cells are drawn.
constexpr int32_t elements_tableau_max = 4096;

// The count read from its variable as an integer (a real truncated).
int32_t nombre_elements(double valeur);

// Class 1.. of a value against ascending thresholds: 1 below the first, then one
// more for each threshold reached, the comparisons stopping at the first not reached.
int classe_valeur(double v, std::initializer_list<double> seuils);

// TABLE_FILL and TABLE_VALUE: a row of cells when the object is at least as wide
// as high, a column otherwise. Cell sizes are signed, as the object's.
struct grille_cellules {
  int32_t largeur = 0, hauteur = 0, pas_x = 0, pas_y = 0;
};
grille_cellules grille_valeurs(const coins_objet& c, int32_t n);

// TABLE_SYMB, on the absolute sizes W and H: the symbol box and the value box of
// the first element, from the cell's origin, the step and the font.
struct grille_symboles {
  rectangle_entier symbole, valeur;
  int32_t pas_x = 0, pas_y = 0;
  int32_t police = 0;            // font height before it is fitted
  int32_t largeur_symbole = 0;   // the width the sample must fit into
  const char* echantillon = "";  // the text measured for the fit
};
grille_symboles grille_symboles_tableau(int32_t W, int32_t H, int32_t n, bool booleens);

// The bar tables' scale from the maximum and the minimum of their label. Without
// a range (equal ends, or not a number) no bar has a length.
struct echelle_barres {
  double max = 0, min = 0, etendue = 0;
  bool valide() const { return etendue > 0 && etendue < 1e300; }
};
echelle_barres echelle_tableau(float max, float min);
// Pixels from the cell's bottom (or left) edge to the zero line, along `longueur`.
int32_t ligne_zero(const echelle_barres& e, int32_t longueur);
// A value raised to the minimum, then lowered to the maximum.
double borne_barre(double v, const echelle_barres& e);
// The length of a bar of value v along `longueur`.
int32_t longueur_barre(double v, const echelle_barres& e, int32_t longueur);
// TABLE_TETA: the fifth of the range a value lies in, 0..4.
int cinquieme_barre(double v, const echelle_barres& e);

// The text of a value cell: the value display of the value objects, except that
// the integer forms truncate the value instead of rounding it.
std::string texte_cellule(std::string_view format, float base, double v);
