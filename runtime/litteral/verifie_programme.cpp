/*
 * Checks a compiled literal program before it is accepted. An empty program is reported and its
 * compiled count in the project is set to zero. A program with a wrong block structure is reported
 * over its last instruction. Otherwise each token is checked against the one after it, and true
 * comes back only when every check passes.
 */
#include "runtime/litteral/mots_litteraux.h"
#include "enregistrements/page_litterale.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/types_donnees.h"

namespace {

bool entier(int16_t code) { return code >= 0 && code <= 13 && masque_type(code) == 2; }
bool booleen(int16_t code) { return code >= 0 && code <= 13 && (masque_type(code) & 1) != 0; }

// What the token after a suffix sign, an edge, Set, Reset or Call must be.
bool association_correcte(int16_t code, int16_t suivant) {
  switch (code) {
    case S_VIRGULE:
    case S_POINT: return entier(suivant);
    case ML_RE:
    case ML_FE:
    case ML_SET:
    case ML_RESET: return booleen(suivant);
    case ML_CALL: return suivant >= ML_SR1 && suivant <= ML_SR15;
    default: return true;
  }
}

}  // namespace

bool verifie_programme(compilation& c) {
  if (c.nombre_instructions == 0) {
    message_journal(c.nom_programme().c_str(), texte_programme_vide, CONFIRMATION);
    page_litterale_bloc(projet().bloc, c.page).nombre_compile(0);
    return false;
  }
  if (!c.structure_correcte) {
    const instruction_source& s = c.instructions[static_cast<size_t>(c.nombre_instructions - 1)];
    c.faute(titre_editeur, texte_structure, ERREUR, s.premier, s.fin - 1);
    return false;
  }
  for (int i = 0; i < c.j.nombre; ++i) {
    const int16_t suivant = i + 1 < c.j.nombre ? c.code(i + 1) : J_INCONNU;
    if (!association_correcte(c.code(i), suivant)) {
      journal_entier("KW=", c.code(i), 10);
      c.faute(titre_editeur, texte_association, ERREUR, i, i);
      return false;
    }
  }
  return true;
}
