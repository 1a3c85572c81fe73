/*
 * Changes the value behind an operand of a synoptic object, by replacing it or by adding to it.
 * Both entry points call change_valeur with a function of the old value. It checks the position,
 * writes the record of an integer variable, or, only while editing, turns any other operand into a
 * constant.
 */
#include "shell/variables/operandes_objet.h"

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "enregistrements/objet_graphique.h"

namespace {

operande* operande_objet(int page, int objet, int k) {
  // A page, object or operand number out of range gives null, and the change is then skipped.
  if (page < 0 || page >= nombre_pages_synoptique || objet < 0 || objet >= objets_par_page || k < 0 ||
      k >= objet_graphique::nombre_variables)
    return nullptr;
  return &objet_bloc(projet().bloc, page, objet).variable(k);
}

// `nouvelle` gives the value to store from the value held so far.
template <typename F>
void change_valeur(int page, int objet, int k, int base, F nouvelle) {
  operande* op = operande_objet(page, objet, k);
  if (op == nullptr) return;
  const bool edition = projet().etat.load(std::memory_order_relaxed) == etat_run::edition;
  if (op->type() == ENTIER) {
    fiche_variable* f = fiche_acces(ENTIER, op->valeur());
    // A forced variable, or an index outside 0..31 (which also sets INDICE), leaves everything
    // unchanged.
    if (f == nullptr || f->forcage()) return;
    f->courante(nouvelle(f->courante()));
    // While editing, the initial value changes as well, each from its own old value: adding 5 to a
    // current 2 and an initial 7 gives 7 and 12.
    if (edition) f->initiale(nouvelle(f->initiale()));
  } else if (edition) {
    // The old value comes from valeur_courante, so a variable of another kind is replaced by a
    // constant that starts from its current value.
    int32_t v = nouvelle(valeur_courante(*op));
    op->type(base == 16 ? K_CONST_HEX : K_CONST_DEC);
    op->valeur(v);
  }
}

}  // namespace

void ecrit_operande_objet(int page, int objet, int k, int32_t valeur, int base) {
  change_valeur(page, objet, k, base, [valeur](int32_t) { return valeur; });
}

void ajoute_operande_objet(int page, int objet, int k, int32_t increment, int base) {
  change_valeur(page, objet, k, base, [increment](int32_t v) {
    // The addition is done in unsigned arithmetic, so it wraps: 0x7FFFFFFF plus 1 gives INT32_MIN.
    return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(increment));
  });
}
