/*
 * Reads a cell dialog's text into a copy of the operand and stores it only when accepted, so a
 * refusal leaves the cell's operand as it was.
 */
#include "editors/grafcet/saisie_cellule.h"

#include "enregistrements/fiche_variable.h"
#include "platform/numbers.h"
#include "shell/codec/texte_operande.h"
#include "shell/journal/message_journal.h"


issue_saisie_cellule valide_saisie_cellule(case_grafcet& c, std::string texte, etapes_utilisees& etapes) {
  operande& op = c.variable();
  if (c.nature() & (CASE_ETAPE | CASE_DESTINATION | CASE_ORIGINE)) {
    operande lu = op;
    const int32_t n = platform::leading_int(texte);
    // A leading number in range, or exactly "0", is taken as a step number; any other text must
    // parse as a step symbol.
    if ((n >= 1 && n < nombre_etapes_grafcet) || texte == "0") {
      lu.type(ETAPE);
      lu.valeur(n);
    } else {
      lu.masque(T_STEP);
      // Only a step symbol will do; the operand keeps its kind otherwise.
      if (texte_operande(texte, lu) < 0 || lu.type() != ETAPE || !numero_etape_valide(lu.valeur()))
        return issue_saisie_cellule::refusee;
    }
    if (est_etape(c)) {
      const int32_t ancien = op.valeur();
      const bool ancien_marque = etapes.utilisee(ancien);
      // The old number is freed first, so typing the step's own number is not taken as an existing
      // step; on a clash its used flag is restored.
      etapes.libere(ancien);
      if (etapes.utilisee(lu.valeur())) {
        if (ancien_marque) etapes.marque(ancien);
        message_journal("Existing Step", "", ERREUR);
        return issue_saisie_cellule::etape_existante;
      }
      etapes.marque(lu.valeur());
    }
    op = lu;
    return issue_saisie_cellule::acceptee;
  }
  if (c.nature() & CASE_TRANSITION) {
    operande lu = op;
    lu.masque(T_BOOL);
    if (texte.empty() || texte_operande(texte, lu) < 0) return issue_saisie_cellule::refusee;
    op = lu;
  }
  return issue_saisie_cellule::acceptee;
}
