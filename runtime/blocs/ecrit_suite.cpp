#include "runtime/blocs/ecrit_suite.h"

#include "platform/bytes.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/erreur_execution.h"

void ecrit_cellules(const travail_bloc& w, int premiere, int derniere, int origine) {
  operande o = w.b->operande_bloc(4);
  const int32_t depart = o.valeur();
  for (int i = premiere; i <= derniere; ++i) {
    o.valeur(depart + (i - origine));
    ecrit_variable(o, platform::float_bits(w.s(i)), 4);
    // Beyond the last variable of the kind: one fault, no more writes.
    if (erreur_execution != 0) return;
  }
}
