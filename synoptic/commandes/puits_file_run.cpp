/*
 * Copies click commands into the engine's request format and posts them as one sequence with an
 * optional pulse. The engine's integer result is then mapped back to the sink's result.
 */
#include "synoptic/commandes/puits_file_run.h"

#include "runtime/run/file_commandes.h"

resultat_poste puits_file_run::poste(std::span<const commande_clic> sequence, const impulsion_clic* impulsion) {
  commande_demandee s[taille_file_commandes];
  // A sequence must be shorter than the ring's size, or nothing is posted.
  if (sequence.size() >= taille_file_commandes) return resultat_poste::refuse;
  for (size_t k = 0; k < sequence.size(); ++k) s[k] = {sequence[k].code, sequence[k].variable, sequence[k].valeur, sequence[k].tenue};
  commande_demandee p;
  if (impulsion) p = {0, impulsion->variable, impulsion->duree_ms};
  const int r = commande_poste_sequence({s, sequence.size()}, impulsion ? &p : nullptr);
  // A negative result means the pulses are full, 1 means posted, and anything else means refused.
  if (r < 0) return resultat_poste::impulsions_pleines;
  return r == 1 ? resultat_poste::poste : resultat_poste::refuse;
}

puits_commandes& puits_run() {
  static puits_file_run puits;
  return puits;
}
