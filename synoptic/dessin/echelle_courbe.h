#pragma once
// Geometry and scales of the trend curve objects (types 1400 to 1405): the plot
// area, the folding of the abscissa into the plot's width, the y of a value and
// the steps of the value grid. All integers truncate toward zero.
#include <cstdint>
#include <string_view>

// CURVE_U, CURVE_B, CURVE_UG, CURVE_BG, CURVE_AUTO, CURVE_PC.
enum : int { COURBE_U = 1400, COURBE_B = 1401, COURBE_UG = 1402, COURBE_BG = 1403, COURBE_AUTO = 1404,
             COURBE_PC = 1405 };

struct cadre_courbe {
  int ox = 0, oy = 0;  // plot origin
  int xr = 0, yr = 0;  // plot right and bottom edges
  int pw = 0, ph = 0;
  int pas = 50;        // scroll step S
  bool trop_petite = false;
};

// The plot of a curve on its two corners; `bande_temps` is CURVE_PC's mode 1.
cadre_courbe cadre_de_courbe(int type, int xa, int ya, int xb, int yb, bool bande_temps);

// An abscissa position at or beyond the plot width, folded into its last step.
int replie_abscisse(int p, int pw, int pas);

// A real to an integer by truncation; NaN gives 0, out of range the nearest end.
int32_t tronque_courbe(double x);

// The label of CURVE_AUTO: "max/min/divisions", a missing number 0.
struct libelle_auto {
  double max = 0, min = 0;
  int32_t divisions = 0;
};
libelle_auto lit_libelle_auto(std::string_view libelle);
// The label of CURVE_PC: "divisions/mode"; no divisions (or not a positive count) gives 4.
struct libelle_pc {
  int32_t divisions = 4;
  int32_t mode = 0;
};
libelle_pc lit_libelle_pc(std::string_view libelle);

// Value to y for one curve type.
struct echelle_courbe {
  int type = COURBE_U;
  int yb0 = 0;          // baseline
  double hh = 0;        // half height (the full height for the one-sided types)
  double k = 0;         // pixels per unit
  double ymax = 1;      // 1400-1403
  double min = 0, max = 0;  // 1404
  // False when the range is empty: nothing can be plotted.
  bool valide = true;

  // A sample that was an integer is limited to trunc(ymax) by the four scaled types.
  int y(double v, bool entier = false) const;
};
echelle_courbe echelle_de_courbe(int type, const cadre_courbe& c, float valeur_2, const libelle_auto& a);

// The automatic value step: 0.001, 0.002, 0.005, 0.01 ... until the grid lines
// of `etendue` over `hauteur` pixels are at least 18 pixels apart.
double pas_automatique(double etendue, double hauteur);
