#pragma once
// A slot of "Tandoril 3D" on the heap, alive and owned by a stand-in simulator,
// and a viewer's state attached to it that follows that simulator.
#include <cstdint>
#include <vector>

#include "shared/fiche_3d.h"
#include "tests/shared/proprietaire_essai.h"
#include "viewer3d/visionneuse.h"

struct fiche_suivie_essai {
  proprietaire_essai simulateur;
  std::vector<uint8_t> octets = std::vector<uint8_t>(fiche_3d::taille);
  fiche_3d fiche{octets.data()};
  visionneuse etat;

  fiche_suivie_essai() {
    fiche.proprietaire(proprietaire_essai::instance);
    fiche.indicateurs(fiche_3d::vivant);
    etat.attache(fiche);
    etat.suit_proprietaire(simulateur.registre.data());
  }
};
