// Cursor: the lower half edits the value, the upper half holds it, stepping at
// either end or dragged in between.
#include <algorithm>
#include <cstdlib>

#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/commandes/modes_clic.h"
#include "enregistrements/types_objets.h"

using namespace clic;

bool clic_curseur(contexte_clic& x, const objet_ima_dyn& copie, int32_t i, int32_t px, int32_t py, int b) {
  const operande& v1 = copie.variable(0);
  const int64_t l = copie.zone(0), t = copie.zone(1), r = copie.zone(2), bas = copie.zone(3);
  // A click at or beyond half the height from the top edits the value and holds nothing.
  if (std::llabs(py - t) >= (bas - t) / 2) {
    const commande_clic c = edite(v1, b);
    x.puits.poste({&c, 1});
    return false;
  }
  float pas = 0.0f;
  // A click within a tenth of the width of either end steps by 1% of V5 − V2, at least 1 for a
  // non-real variable (range 0..50 gives 0.5, raised to 1), negative at the left end.
  const int64_t dixieme = (r - l) / 10;
  const bool a_gauche = std::llabs(px - l) < dixieme;
  if (a_gauche || std::llabs(px - r) < dixieme) {
    pas = static_cast<float>((nombre(copie.variable(4)) - nombre(copie.variable(1))) * 0.01);
    if (!est_reel(v1) && pas < 1.0f) pas = 1.0f;
    if (a_gauche) pas = -pas;
  }
  // A step of 0 marks a cursor held for dragging.
  x.maintien.tiens(i, v1, pas);
  return true;
}

void glisse_curseur(maintien_objet& maintien, const objet_ima_dyn& copie, int32_t px) {
  const objet_maintenu tenu = maintien.lit();
  if (tenu.objet < 0 || tenu.pas != 0.0f || copie.mode() != MODE_CURSEUR) return;
  const int64_t l = copie.zone(0), r = copie.zone(2), w = r - l, c = px - l;
  // Drags in the outer tenths are ignored; the middle four fifths map linearly onto mini..maxi, so
  // with l = 0, r = 100 and px = 50 the value is mini + 40/80 of the range.
  if (w <= 0 || c < w / 10 || r - px < w / 10) return;
  const double mini = nombre(copie.variable(1)), maxi = nombre(copie.variable(4));
  // min caps the value at maxi.
  const double v = std::min(static_cast<double>(c - w / 10) * (maxi - mini) / static_cast<double>(w * 4 / 5) + mini, maxi);
  maintien.glisse(valeur_pour(tenu.variable, v));
}

void avance_curseur(contexte_clic& x, const objet_ima_dyn& copie) {
  const objet_maintenu tenu = x.maintien.lit();
  if (tenu.objet < 0 || tenu.pas == 0.0f || copie.type_objet() != OBJ_CURSOR) return;
  const operande& v = tenu.variable;
  const double mini = nombre(copie.variable(1)), maxi = nombre(copie.variable(4));
  // Each step is clamped within mini..maxi.
  const double n = std::max(std::min(nombre(v) + tenu.pas, maxi), mini);
  const commande_clic c{CLIC_ECRIT, v, valeur_pour(v, n)};
  x.puits.poste({&c, 1});
}

void poste_glisse(contexte_clic& x) {
  const std::optional<int32_t> valeur = x.maintien.prend_glisse();
  if (!valeur) return;
  const objet_maintenu tenu = x.maintien.lit();
  if (tenu.objet < 0) return;
  const commande_clic c{CLIC_ECRIT, tenu.variable, *valeur};
  // A refused value waits for the next cycle unless a newer one came.
  if (x.puits.poste({&c, 1}) != resultat_poste::poste) x.maintien.remet_glisse(*valeur);
}
