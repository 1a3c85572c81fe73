#include "synoptic/rendu/contexte_rendu.h"

#include "platform/bytes.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/types_donnees.h"

liaisons_rendu_t& liaisons_rendu() {
  static liaisons_rendu_t liaisons;
  return liaisons;
}

namespace {
// Made at start, so the registry lists these links before anything calls them.
[[maybe_unused]] const liaisons_rendu_t& amorce = liaisons_rendu();
}  // namespace

float valeur_reelle(const operande& op) {
  const int32_t v = valeur_operande(op);
  if (op.type() == 13 || code_type_donnees(op.type()) == 4 || op.masque() == 15) return platform::bits_float(v);
  return static_cast<float>(v);
}
