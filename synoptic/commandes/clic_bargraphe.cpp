// Bar graph: the part clicked sets the value; the lit end sets the minimum.
#include <cstdlib>

#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "enregistrements/objet_ima_dyn.h"

using namespace clic;

void clic_bargraphe(contexte_clic& x, const objet_ima_dyn& copie, int32_t px, int32_t py, int b) {
  const int64_t l = copie.zone(0), t = copie.zone(1), r = copie.zone(2), bas = copie.zone(3);
  const int64_t w = r - l, h = bas - t;
  const float parts = copie.valeur_2();
  // The number of parts falls back to 1 when valeur_2 is below 1 or at least 1e6.
  const int64_t n = parts >= 1.0f && parts < 1e6f ? static_cast<int64_t>(parts) : 1;
  const bool vertical = w < h;
  const int64_t taille = vertical ? h : w, distance = vertical ? std::llabs(bas - py) : std::llabs(px - l);
  int64_t p = 1;
  while (p <= n && taille * p / n < distance) ++p;
  const operande& v1 = copie.variable(0);
  const double lo = nombre(copie.variable(1)), hi = nombre(copie.variable(4)), courant = nombre(v1);
  double v = lo + (hi - lo) * static_cast<double>(p) / static_cast<double>(parts >= 1.0f ? parts : 1.0f);
  // This is the number of the lit part at the current value; clicking it sets the minimum.
  const double allumee = (courant - lo - 0.01) / (hi - lo) * static_cast<double>(n) + 1.0;
  // The NaN and range checks keep the conversion to int64 defined.
  if (allumee == allumee && allumee > -9e18 && allumee < 9e18 && p == static_cast<int64_t>(allumee)) v = lo;
  const int32_t valeur = valeur_pour(v1, v);
  const commande_clic s[] = {{CLIC_DEFORCE, v1, valeur}, {CLIC_ECRIT, v1, valeur}, {CLIC_FORCE, v1, valeur}};
  // The acting button sends unforce, write, force; the other button leaves out the force.
  x.puits.poste({s, b == 1 ? 3u : 2u});
}
