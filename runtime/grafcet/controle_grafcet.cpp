/*
 * Checks the GRAFCET pages by visiting every cell, then balances the jump counts.
 * verifie_structure builds its own step index, and controle::visite walks page, column and row.
 * Each origin link, destination link, transition or step either adds to the shared compte and
 * origine_de_saut arrays or ends the visit. After a full visit, sauts_depuis subtracts the
 * destination links below each origin-bearing step, and the first nonzero count is journalled.
 */
#include "runtime/grafcet/controle_grafcet.h"

#include <string>

#include "runtime/grafcet/index_etapes.h"
#include "runtime/grafcet/structure_grafcet.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"

namespace {

// Jump counts: an origin link adds 257 to its target found below it, a
// destination link takes 256, and each destination link below a transition of
// the origin's step takes 1; a consistent jump sums to 0.

struct controle {
  // The pages being checked. visite writes into them only to set an empty cell's operand to none.
  uint8_t* bloc;
  index_etapes index;
  // Zeroed at each check. Example: step 5 has an origin link numbered 3 above it, and one
  // destination link numbered 5 lies below a transition of step 3. That gives 257 - 256 - 1 = 0. A
  // second destination link numbered 5 placed elsewhere leaves -256.
  int32_t compte[nombre_etapes_grafcet] = {};
  bool origine_de_saut[nombre_etapes_grafcet] = {};  // numbers borne by origin links
  resultat_controle resultat;

  // Returns true only for a real fault, after journalling it and recording the cell to outline, so
  // callers write !arret(...) to continue when the structure is correct.
  bool arret(const position_case& p, defaut_structure d) {
    if (d == STRUCTURE_CORRECTE) return false;
    signale_defaut(d, p);
    resultat.cellule = p;
    return true;
  }

  void origine(const position_case& p, const case_grafcet& c) {
    const int32_t n = c.variable().valeur();
    // An invalid origin number is journalled, but it neither stops the visit nor sets
    // resultat.cellule.
    if (!numero_etape_valide(n)) {
      signale_defaut(NUMERO_ETAPE_INVALIDE, p);
      return;
    }
    origine_de_saut[n] = true;
    const aval_transition a = structure_transition(bloc, p);
    // Targets are credited before the fault test, so a faulty origin still counts toward the jump
    // balance.
    for (int i = 0; i < a.nombre_etapes; ++i) compte[a.etapes[i].numero] += 257;
    const defaut_structure d = defaut_transition(a, CASE_ETAPE | CASE_DESTINATION);
    if (d != STRUCTURE_CORRECTE) signale_defaut(d, d == NUMERO_ETAPE_INVALIDE ? a.numero_invalide : p);
  }

  // False when the visit ends here.
  bool visite(const position_case& p) {
    case_grafcet& c = case_bloc(bloc, p.page, p.colonne, p.rangee);
    const uint8_t nature = c.nature();
    if (nature == CASE_VIDE) {
      c.variable().type(K_VIDE);
    } else if (nature & CASE_ORIGINE) {
      origine(p, c);
    } else if (nature == CASE_DESTINATION) {
      const int32_t n = c.variable().valeur();
      if (!numero_etape_valide(n)) return !arret(p, NUMERO_ETAPE_INVALIDE);
      compte[n] -= 256;
    } else if (nature & CASE_TRANSITION) {
      const aval_transition a = structure_transition(bloc, p);
      const defaut_structure d = defaut_transition(a, CASE_ETAPE | CASE_DESTINATION);
      // A correct transition continues the visit. A fault stops it and outlines the badly numbered
      // cell for NUMERO_ETAPE_INVALIDE, or the transition itself for any other fault.
      return !arret(d == NUMERO_ETAPE_INVALIDE ? a.numero_invalide : p, d);
    } else if (nature & CASE_ETAPE) {
      const aval_etape a = structure_etape(bloc, p, true);
      // A step in the last row stops the whole visit with derniere_rangee set, and nothing is
      // journalled.
      if (a.derniere_rangee) {
        resultat.cellule = p;
        resultat.derniere_rangee = true;
        return false;
      }
      return !arret(a.defaut == NUMERO_ETAPE_INVALIDE ? a.numero_invalide : p, a.defaut);
    }
    return true;
  }

  // The destination links below the transitions of step q.
  void sauts_depuis(int q) {
    // A number borne by an origin link but by no step cell has no index entry, so nothing is
    // subtracted for its destinations.
    if (!position_valide(index[q])) return;
    const aval_etape e = structure_etape(bloc, index[q], true);
    for (int i = 0; i < e.nombre_transitions; ++i) {
      const aval_transition a = structure_transition(bloc, e.transitions[i]);
      for (int j = 0; j < a.nombre_etapes; ++j)
        if (a.etapes[j].nature & CASE_DESTINATION) compte[a.etapes[j].numero] -= 1;
    }
  }
};

}  // namespace

resultat_controle verifie_structure(uint8_t* bloc, int page_courante) {
  controle k{bloc, {}, {}, {}, {}};
  construit_index(bloc, k.index);
  // A stop returns at once: no count is checked, and no OK or error line is added beyond any fault
  // already journalled.
  for (int page = 0; page < nombre_pages_grafcet; ++page)
    for (int x = 0; x < colonnes_grafcet; ++x)
      for (int y = 0; y < rangees_grafcet; ++y)
        if (!k.visite(position_case{page, x, y})) return k.resultat;
  for (int q = 0; q < nombre_etapes_grafcet; ++q) {
    if (k.origine_de_saut[q]) k.sauts_depuis(q);
  }
  // The loop stops at the first nonzero count, so the lowest wrong step number is the one
  // reported.
  for (int n = 0; n < nombre_etapes_grafcet && k.resultat.etape_incorrecte < 0; ++n)
    if (k.compte[n] != 0) k.resultat.etape_incorrecte = n;
  if (k.resultat.etape_incorrecte < 0) {
    const std::string titre = "Grafcet Page " + std::to_string(page_courante) + " OK";
    message_journal(titre.c_str(), "", L_GREEN);
  } else {
    const std::string texte = "Incorrect Step connection " + std::to_string(k.resultat.etape_incorrecte);
    message_journal("Grafcet Error", texte.c_str(), RED);
  }
  return k.resultat;
}
