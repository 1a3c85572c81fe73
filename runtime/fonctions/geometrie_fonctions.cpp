/*
 * Maps the codes 110 to 119 to a single value of an object's geometry: width, height, points A and
 * B, or a rectangle edge. valeur_geometrie_video builds that geometry from a viewer's rectangle
 * and uses the same switch.
 */
#include "runtime/fonctions/geometrie_fonctions.h"

#include "runtime/fonctions/calcul.h"

int32_t valeur_geometrie(int code, const geometrie_dessin& g) {
  switch (code) {
    // Width is right minus left through difference_32. For example, 10 and 110 give 100.
    case 110: return difference_32(g.droite, g.gauche);
    case 111: return difference_32(g.bas, g.haut);
    case 112: return g.x1;
    case 113: return g.y1;
    case 114: return g.x2;
    case 115: return g.y2;
    case 116: return g.gauche;
    case 117: return g.haut;
    case 118: return g.droite;
    case 119: return g.bas;
    // Any other code gives 0.
    default: return 0;
  }
}

int32_t valeur_geometrie_video(int code, int32_t x, int32_t y, int32_t largeur, int32_t hauteur) {
  geometrie_dessin g;
  g.x1 = g.gauche = x;
  g.y1 = g.haut = y;
  g.x2 = g.droite = somme_32(x, largeur);
  g.y2 = g.bas = somme_32(y, hauteur);
  return valeur_geometrie(code, g);
}
