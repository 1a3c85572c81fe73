/*
 * Collects the variable codes a program touches, each once, in the order they are first seen. A
 * literal program is read from its compiled statements: each statement's destination, then its a/b
 * operand pairs until an a operand of negative kind. Any other program is read from its
 * instruction lines up to the end line, skipping comment lines. Codes outside the kind or index
 * ranges are dropped.
 */
#include "shell/listes/variables_programme.h"

#include <algorithm>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "enregistrements/ligne_compil.h"
#include "enregistrements/fiche_variable.h"

namespace {

void ajoute(std::vector<int32_t>& v, int type, int32_t indice) {
  if (type < 0 || type >= nombre_types_var || indice < 0 || indice >= variables_par_type) return;
  const int32_t d = type * variables_par_type + indice;
  // A linear search keeps the first occurrence and its position.
  if (std::find(v.begin(), v.end(), d) == v.end()) v.push_back(d);
}

void ajoute_compile(std::vector<int32_t>& v, const operande_compile& o) {
  const int type = o.type();
  if (type < 0 || type >= nombre_types_var) return;
  // Without a bit number an array names its consecutive variables.
  const int n = o.bit() == operande_compile::sans_bit ? std::clamp<int>(o.taille_tableau(), 1, variables_par_type) : 1;
  for (int k = 0; k < n; ++k) ajoute(v, type, o.valeur() + k);
  // An index operand also adds the integer variable that holds the index.
  if (o.indice() != -1) ajoute(v, ENTIER, o.indice());
}

}  // namespace

std::vector<int32_t> variables_programme(uint8_t* bloc, int programme, const ligne_compil* compilees) {
  std::vector<int32_t> v;
  if (!bloc || programme < 0 || programme >= nombre_programmes) return v;
  if (ligne_bloc(bloc, programme, 0).code() == LIGNE_LITTERALE) {
    if (!compilees) return v;
    // A negative compiled count (not compiled yet) yields no statements.
    const int n = std::clamp<int>(page_litterale_bloc(bloc, programme).nombre_compile(), 0, lignes_compilees_max);
    for (int i = 0; i < n; ++i) {
      const ligne_compil& l = compilees[i];
      ajoute_compile(v, l.destination());
      for (int k = 0; k < ligne_compil::items_max && l.a(k).type() >= 0; ++k) {
        ajoute_compile(v, l.a(k));
        ajoute_compile(v, l.b(k));
      }
    }
    return v;
  }
  for (int j = 0; j < lignes_par_programme; ++j) {
    const ligne_programme& l = ligne_bloc(bloc, programme, j);
    if (l.code() == LIGNE_FIN) break;
    if (l.code() == LIGNE_COMMENTAIRE) continue;
    for (int k = 0; k < ligne_programme::nombre_operandes; ++k)
      ajoute(v, l.operande_ligne(k).type(), l.operande_ligne(k).valeur());
  }
  return v;
}
