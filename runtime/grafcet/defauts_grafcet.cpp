/*
 * Maps each structure fault to its English text and journals it together with the cell's page,
 * column and row.
 */
#include "runtime/grafcet/defauts_grafcet.h"

#include <cstdio>
#include <string>

#include "shell/journal/message_journal.h"

const char* texte_defaut(defaut_structure d) {
  switch (d) {
    case MELANGE_ET_OU: return "Mixture AND/OR";
    case TROP_DE_TRANSITIONS: return "Too many transitions";
    case TROP_D_ETAPES: return "Too many steps";
    case TRANSITION_MANQUANTE: return "Transition is missing";
    case ETAPE_MANQUANTE: return "Step is missing";
    case NUMERO_ETAPE_INVALIDE: return "Wrong step number";
    case STRUCTURE_CORRECTE: break;
  }
  // STRUCTURE_CORRECTE, or any value outside the enum, yields an empty text.
  return "";
}

void signale_defaut(defaut_structure d, const position_case& cellule) {
  char position[64];
  // Example: page 2, column 5, row 7 gives " (P=2, X=5, Y=7)" after the fault text.
  std::snprintf(position, sizeof position, " (P=%d, X=%d, Y=%d)", cellule.page, cellule.colonne, cellule.rangee);
  const std::string texte = std::string(texte_defaut(d)) + position;
  message_journal("Grafcet:", texte.c_str(), ERREUR);
}
