/*
 * Reads what lies below a step or transition, or the steps above a step, straight from the block's
 * cells. Each walk finds a link row, gets its kind from type_liaison, collects that line's columns
 * through ligne_reliee, and inspects the cells in those columns.
 */
#include "runtime/grafcet/structure_grafcet.h"

#include "runtime/grafcet/ligne_liaison.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/tables_variables.h"

namespace {

// Activity is the lowest byte of the step variable's current value. A missing record counts as
// inactive.
bool etape_vraie(int32_t numero) {
  const fiche_variable* f = fiche_acces(ETAPE, numero);
  return f != nullptr && (f->courante() & 0xFF) != 0;
}

// A step on the step's row along a double line; false ends the walk (run mode).
bool compte_etape_jointe(const uint8_t* bloc, aval_etape& a, int page, int colonne, int rangee, bool controle) {
  const case_grafcet& c = case_lue(bloc, page, colonne, rangee);
  if (!est_etape(c)) return true;
  ++a.nombre_etapes;
  const int32_t n = c.variable().valeur();
  if (!numero_etape_valide(n)) {
    a.numero_invalide = position_case{page, colonne, rangee};
    // In check mode an invalid number is recorded and the walk goes on. In run mode it also counts
    // as inactive and ends the walk.
    if (!controle) a.etape_inactive = true;
    return controle;
  }
  if (controle || etape_vraie(n)) return true;
  a.etape_inactive = true;
  return false;
}

}  // namespace

aval_etape structure_etape(const uint8_t* bloc, const position_case& e, bool controle) {
  aval_etape a;
  if (e.rangee >= derniere_rangee_grafcet) {
    a.derniere_rangee = true;
    return a;
  }
  // Plain lines below the step are skipped down to the link row, which is never past row 19.
  // Example: a step in row 4 with plain lines in rows 5 and 6 puts the link row at 7.
  int L = e.rangee + 1;
  while (L < derniere_rangee_grafcet && est_continuation(case_lue(bloc, e.page, e.colonne, L))) ++L;
  a.rangee_lien = L;
  a.lien = type_liaison(case_lue(bloc, e.page, e.colonne, L), BORD_HAUT);
  if (a.lien > 2) {
    a.defaut = MELANGE_ET_OU;
    return a;
  }
  const colonnes_reliees ligne = ligne_reliee(bloc, e.page, L, e.colonne, BORD_HAUT, a.lien);
  for (int i = 0; i < ligne.nombre; ++i) {
    const int x = ligne.colonnes[i];
    // On a double line the steps on the step's own row are counted. In run mode, the first
    // inactive one also stops the collection of transitions.
    if (a.lien == 2 && !compte_etape_jointe(bloc, a, e.page, x, e.rangee, controle)) break;
    if (est_transition(case_lue(bloc, e.page, x, L))) a.transitions[a.nombre_transitions++] = position_case{e.page, x, L};
  }
  // Faults are tested in priority order, and an invalid number masks the others. A missing
  // transition is not reported when run mode stopped on an inactive step.
  if (a.numero_invalide.page >= 0) a.defaut = NUMERO_ETAPE_INVALIDE;
  else if (a.lien == 2 && a.nombre_transitions > 1) a.defaut = TROP_DE_TRANSITIONS;
  else if (a.lien == 1 && a.nombre_etapes > 1) a.defaut = TROP_D_ETAPES;
  else if (a.nombre_transitions == 0 && !a.etape_inactive) a.defaut = TRANSITION_MANQUANTE;
  return a;
}

aval_transition structure_transition(const uint8_t* bloc, const position_case& t) {
  aval_transition a;
  a.lien = type_liaison(case_lue(bloc, t), BORD_BAS);
  const colonnes_reliees ligne = ligne_reliee(bloc, t.page, t.rangee, t.colonne, BORD_BAS, a.lien);
  for (int i = 0; i < ligne.nombre; ++i) {
    const int x = ligne.colonnes[i];
    if (est_transition(case_lue(bloc, t.page, x, t.rangee))) ++a.nombre_transitions;
    // Plain lines below each column are skipped. A column that runs past the last row contributes
    // nothing.
    int y = t.rangee + 1;
    while (y < rangees_grafcet && est_continuation(case_lue(bloc, t.page, x, y))) ++y;
    if (y >= rangees_grafcet) continue;
    const case_grafcet& c = case_lue(bloc, t.page, x, y);
    if (!(c.nature() & (CASE_ETAPE | CASE_DESTINATION))) continue;
    const int32_t n = c.variable().valeur();
    if (numero_etape_valide(n)) a.etapes[a.nombre_etapes++] = etape_trouvee{position_case{t.page, x, y}, n, c.nature()};
    else a.numero_invalide = position_case{t.page, x, y};
  }
  return a;
}

defaut_structure defaut_transition(const aval_transition& a, uint8_t mode) {
  if (a.lien > 2) return MELANGE_ET_OU;
  if (a.numero_invalide.page >= 0) return NUMERO_ETAPE_INVALIDE;
  int etapes = 0;
  for (int i = 0; i < a.nombre_etapes; ++i)
    if (a.etapes[i].nature & mode) ++etapes;
  if (a.lien == 1 && etapes > 1) return TROP_D_ETAPES;
  // Example: a double line with one step below gives ETAPE_MANQUANTE. A single line with two steps
  // gives TROP_D_ETAPES, which is tested first.
  if (etapes == 0 || (a.lien == 2 && etapes < 2)) return ETAPE_MANQUANTE;
  if (a.lien == 2 && a.nombre_transitions > 1) return TROP_DE_TRANSITIONS;
  return STRUCTURE_CORRECTE;
}

etapes_jointes etapes_au_dessus(const uint8_t* bloc, const position_case& e) {
  etapes_jointes r;
  if (e.rangee >= derniere_rangee_grafcet) return r;
  const int lien = type_liaison(case_lue(bloc, e.page, e.colonne, e.rangee + 1), BORD_HAUT);
  // A single link joins only the step itself, with no walk. The kind is read on the cell directly
  // below the step.
  const colonnes_reliees ligne =
      lien == 1 ? colonnes_reliees{1, {static_cast<int8_t>(e.colonne)}}
                : ligne_reliee(bloc, e.page, e.rangee + 1, e.colonne, BORD_HAUT, lien);
  for (int i = 0; i < ligne.nombre; ++i) {
    const int x = ligne.colonnes[i];
    const case_grafcet& c = case_lue(bloc, e.page, x, e.rangee);
    if (!est_etape(c)) continue;
    const int32_t n = c.variable().valeur();
    if (numero_etape_valide(n)) r.numeros[r.nombre++] = n;
    else r.numero_invalide = position_case{e.page, x, e.rangee};
  }
  return r;
}
