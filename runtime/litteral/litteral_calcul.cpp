/*
 * Evaluates a binary operator on two compiled operands at run time. The operands must share at
 * least one mask bit. Operators known to the function table run through appelle_fonction and
 * return accu_calcul. Table sum and initial-value write are handled here, and any other operator
 * sets the unknown-instruction error.
 */
#include "platform/bytes.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/litteral/litteral_operandes.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"

namespace {

constexpr int16_t TBSUM = 93, WRITEINI = 120;

// Starts from premier, the value of element 0, and adds elements 1 to n-1, stopping on a run
// error. A non-integer count is a float bit pattern and is truncated first. Example: with n 3 the
// result is va plus elements 1 and 2.
int32_t somme_table(const operande_compile& a, int32_t premier, int32_t n, int32_t type) {
  if (type != TYPE_ENTIER) n = tronque(reel(n));
  int32_t somme = premier;
  for (int32_t k = 1; k < n && erreur_execution == 0; ++k) {
    const int32_t e = litteral_valeur(a, k);
    somme = type == TYPE_ENTIER ? somme_32(somme, e) : bits_reel(reel(somme) + reel(e));
  }
  return somme;
}

// When b has a's kind, its value becomes a's initial value and current value, and the old initial
// value is returned. When b is of kind 11, vb variables from a's index copy their current value
// into their initial value.
int32_t ecrit_initiale(const operande_compile& a, const operande_compile& b, int32_t vb) {
  const int16_t sorte = a.type();
  if (sorte < 0 || sorte > 6) return 0;
  const int32_t indice = indice_litteral(a, 0);
  if (b.type() == sorte) {
    fiche_variable* f = fiche_acces(sorte, indice);
    if (f == nullptr) return 0;
    const int32_t ancienne = f->initiale();
    if (!f->forcage()) f->courante(vb);  // a forced variable keeps its value, as for any write
    f->initiale(vb);
    return ancienne;
  }
  if (b.type() == 11) {
    for (int32_t k = 0; k < vb && erreur_execution == 0; ++k) {
      fiche_variable* f = fiche_acces(sorte, indice + k);
      if (f != nullptr) f->initiale(f->courante());
    }
  }
  return 0;
}

}  // namespace

int32_t litteral_calcul(const operande_compile& a, int16_t operateur, const operande_compile& b) {
  accu_calcul = 0;
  if ((a.masque() & b.masque()) == 0) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return 0;
  }
  const int32_t va = litteral_valeur(a, 0);
  const int32_t vb = litteral_valeur(b, 0);
  int32_t type = a.masque();
  if (appelle_fonction(operateur, va, vb, &type)) return accu_calcul;
  if (operateur == TBSUM) return somme_table(a, va, vb, type);
  if (operateur == WRITEINI) return ecrit_initiale(a, b, vb);
  erreur_execution = ERREUR_INSTRUCTION_INCONNUE;
  return 0;
}
