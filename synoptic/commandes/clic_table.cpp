// Table objects: the click edits the element under the mouse.
#include <cstdlib>

#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/valeurs_clic.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"

using namespace clic;

namespace {

// Element k of a cell size c along d, or -1 when the table has no cells (a length
// of 0, or longer than the table is wide).
int64_t rang(int64_t d, int64_t taille, int64_t n) {
  if (n <= 0) return -1;
  const int64_t c = taille / n;
  return c > 0 ? std::llabs(d) / c : -1;
}

}  // namespace

void clic_table(contexte_clic& x, const objet_ima_dyn& copie, int32_t px, int32_t py, int b) {
  const int64_t w = int64_t{copie.zone(2)} - copie.zone(0), h = int64_t{copie.zone(3)} - copie.zone(1);
  const int64_t dx = int64_t{px} - copie.xa(), dy = int64_t{py} - copie.ya();
  const operande& v2 = copie.variable(1);
  int64_t decalage = -1;
  switch (copie.type_objet()) {
    case OBJ_TABLE_FILL: case OBJ_TABLE_VALUE: {
      const int64_t n = val(v2);
      const int64_t k = h < w ? rang(dx, w, n) : rang(dy, h, n);
      if (k >= 0) decalage = k + 1;  // the first element holds the length
      break;
    }
    case OBJ_TABLE_SYMB: {
      const int64_t n = val(copie.variable(2));
      decalage = 5 * h < w ? rang(dx, w, n) : rang(dy, h, n);
      break;
    }
    case OBJ_TABLE_BARH: decalage = rang(dx, w, val(copie.variable(2))); break;
    case OBJ_TABLE_BARV: decalage = rang(int64_t{py} - copie.zone(1), h, val(copie.variable(2))); break;
    default: return;
  }
  if (decalage < 0) return;
  const int64_t indice = int64_t{v2.valeur()} + decalage;
  // An element past the end of its table is no variable: the click is ignored.
  if (v2.type() >= nombre_types_var || indice > 31) return;
  operande element = v2;
  element.valeur(static_cast<int32_t>(indice));
  element.masque(code_type_donnees(element.type()));
  const commande_clic c = edite(element, b);
  x.puits.poste({&c, 1});
}
