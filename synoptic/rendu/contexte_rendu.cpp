#include "synoptic/rendu/contexte_rendu.h"

#include <atomic>

#include "platform/bytes.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/types_donnees.h"

namespace {
std::atomic<evaluation_objet> evaluation{nullptr};
}

void installe_etat_objet(evaluation_objet e) { evaluation = e; }
evaluation_objet etat_objet_installe() { return evaluation.load(); }

float valeur_reelle(const operande& op) {
  const int32_t v = valeur_operande(op);
  if (op.type() == 13 || code_type_donnees(op.type()) == 4 || op.masque() == 15) return platform::bits_float(v);
  return static_cast<float>(v);
}
