/*
 * Splits an object's label into lines at '\' and shrinks its font height in proportion when the
 * longest line overflows.
 */
#include "synoptic/dessin/lignes_texte.h"

#include <algorithm>

lignes_texte compte_lignes(std::string texte) {
  lignes_texte l;
  int courante = 0;
  for (char c : texte) {
    if (c == '\n') {
      // nombre starts at 1, so "a\nb" gives 2 and a trailing line feed adds an empty line.
      ++l.nombre;
      courante = 0;
    } else {
      l.plus_longue = std::max(l.plus_longue, ++courante);
    }
  }
  l.texte = std::move(texte);
  return l;
}

lignes_texte coupe_lignes(std::string_view texte) {
  std::string t(texte);
  std::replace(t.begin(), t.end(), '\\', '\n');
  return compte_lignes(std::move(t));
}

int hauteur_ajustee(int hauteur, int disponible, int largeur, int n, int police) {
  if (n <= 0 || hauteur_fixe(police)) return hauteur;
  long long besoin = largeur + n / 2;
  if (disponible >= besoin || besoin <= 0) return hauteur;
  // Example: hauteur 20, disponible 90, largeur 100, n 10 give a need of 105, so the height
  // becomes 20 * 90 / 105 = 17.
  return static_cast<int>(static_cast<long long>(hauteur) * disponible / besoin);
}
