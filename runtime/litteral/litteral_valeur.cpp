/*
 * Reads the value behind a compiled operand and computes a variable operand's index. Item operands
 * read resultats_items, kinds above 9 are constants, kinds 0 to 6 are records found with
 * fiche_acces, and any other kind sets ERREUR_TYPE_VARIABLE and reads 0. While the project is in
 * edition, records give their initial value instead of the current one.
 */
#include "runtime/litteral/litteral_operandes.h"

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/erreur_execution.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"


namespace {

bool en_marche() { return projet().etat.load(std::memory_order_relaxed) != etat_run::edition; }

int32_t valeur_fiche(const fiche_variable& f) { return en_marche() ? f.courante() : f.initiale(); }

}  // namespace

int32_t indice_litteral(const operande_compile& op, int32_t decalage) {
  // An index record that fiche_acces does not find adds nothing.
  int32_t indice = op.valeur() + decalage;
  if (op.indice() >= 0) {
    const fiche_variable* f = fiche_acces(3, op.indice());
    if (f != nullptr) indice += f->courante();
  }
  return indice;
}

int32_t litteral_valeur(const operande_compile& op, int32_t decalage) {
  const int16_t sorte = op.type();
  if (sorte == operande_compile::type_item) {
    const int32_t k = op.valeur();
    return k >= 0 && k < ligne_compil::items_max ? run().resultats_items[k] : 0;
  }
  if (sorte > 9) return op.valeur();
  if (sorte < 0 || sorte > 6) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return 0;
  }
  const int32_t indice = indice_litteral(op, decalage);
  const fiche_variable* f = fiche_acces(sorte, indice);
  if (f == nullptr) {
    erreur_execution = ERREUR_INDICE;
    return 0;
  }
  const uint8_t m = op.modificateur();
  if (m & M_FORCE) return f->forcage() != 0 ? 1 : 0;
  uint32_t v = static_cast<uint32_t>(valeur_fiche(*f));
  uint32_t masque = 0xFFFFFFFFu;
  if (op.masque() & T_BOOL) {
    masque = 1;
    const bool bit = op.bit() < 32;
    // A bit field shifts the chosen bit down to bit 0.
    if (bit) v >>= op.bit();
    const int taille = op.taille_tableau();
    for (int k = taille - 1; k >= 1; --k) {
      if (!bit) {
        const fiche_variable* e = fiche_acces(sorte, indice + k);
        if (e == nullptr) {
          erreur_execution = ERREUR_INDICE;
          return 0;
        }
        // A boolean array packs element k into bit k; for example, elements 1, 0, 1 give 5, with a
        // mask of 7.
        if (k < 32) v |= static_cast<uint32_t>(valeur_fiche(*e)) << k;
      }
      masque = masque * 2 + 1;
    }
    v &= masque;
    // Edges apply only to a single boolean with no bit field.
    if (taille <= 1 && !bit) {
      const uint32_t precedent = static_cast<uint32_t>(fiche_projet(sorte, indice).precedente());
      if (m & M_FRONT_MONTANT) v = v & ~precedent;
      else if (m & M_FRONT_DESCENDANT) v = ~v & precedent;
    }
  }
  if (m & M_NEG) v = ~v;
  return static_cast<int32_t>(v & masque);
}
