// Three-position switch: V1 is the left position, V2 the right one.
#include <cstdlib>
#include <vector>

#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "enregistrements/objet_ima_dyn.h"

using namespace clic;

void clic_inter_3p(contexte_clic& x, const objet_ima_dyn& copie, int32_t px, int b) {
  const operande& v1 = copie.variable(0);
  const operande& v2 = copie.variable(1);
  // An empty right position is no variable of its own.
  const bool deux = !(v2.type() & 128) && !meme_variable(v1, v2);
  std::vector<commande_clic> s;
  s.reserve(6);
  if (b == 1) {
    s.push_back({CLIC_DEFORCE, v1, 0});
    if (deux) s.push_back({CLIC_DEFORCE, v2, 0});
  }
  const int64_t gauche = copie.zone(0), droite = copie.zone(2);
  const int64_t tiers = (droite - gauche) / 3;
  int32_t a = 0, d = 0;
  if (std::llabs(px - gauche) < tiers) {
    a = 1;
  } else if (std::llabs(px - droite) >= tiers) {
    b = 0;  // the middle position is never forced
  } else {
    d = 1;
  }
  s.push_back({CLIC_ECRIT, v1, a});
  if (deux) s.push_back({CLIC_ECRIT, v2, d});
  if (b == 1) {
    s.push_back({CLIC_FORCE, v1, 0});
    if (deux) s.push_back({CLIC_FORCE, v2, 0});
  }
  x.puits.poste(s);
}
