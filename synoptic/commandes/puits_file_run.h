#pragma once
// The clicks of the running pages post into the run-time engine's command ring.
#include "synoptic/commandes/puits_commandes.h"

class puits_file_run : public puits_commandes {
 public:
  resultat_poste poste(std::span<const commande_clic> sequence, const impulsion_clic* impulsion = nullptr) override;
};

// The one the page windows use.
puits_commandes& puits_run();
