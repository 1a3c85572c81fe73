/*
 * Activates the steps that a structure walk finds below a transition, then checks that same
 * structure and journals its fault.
 */
#include "runtime/grafcet/activation_aval.h"

#include "runtime/grafcet/etapes_actives.h"
#include "runtime/grafcet/structure_grafcet.h"
#include "shell/projet/projet_ouvert.h"

bool transition_aval(int page, int colonne, int rangee, int mode) {
  if (!position_valide(page, colonne, rangee)) return false;
  const position_case cellule{page, colonne, rangee};
  const aval_transition a = structure_transition(projet().bloc, cellule);
  // Activation comes before the fault check, so a faulty layout still activates what was found. A
  // destination link activates the step number it targets.
  for (int i = 0; i < a.nombre_etapes; ++i)
    if (a.etapes[i].nature & mode) etape_active(a.etapes[i].numero);
  const defaut_structure d = defaut_transition(a, static_cast<uint8_t>(mode));
  if (d == STRUCTURE_CORRECTE) return true;
  signale_defaut(d, d == NUMERO_ETAPE_INVALIDE ? a.numero_invalide : cellule);
  return false;
}
