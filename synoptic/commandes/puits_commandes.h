#pragma once
// Where the run-mode clicks of a page post their commands: the run-time engine's
// ring in the program, a recording queue in the tests.
#include <cstdint>
#include <span>

#include "enregistrements/commande.h"
#include "enregistrements/operande.h"

// Command codes of object clicks.
enum : int16_t {
  CLIC_ECRIT_FORCE = 491, CLIC_FORCE = 495, CLIC_DEFORCE = 496, CLIC_LIBRE = 497, CLIC_ECRIT = 498, CLIC_EDITE = 499
};

struct commande_clic {
  int16_t code = 0;
  operande variable{};
  int32_t valeur = 0;
  // A push button's press and its release.
  tenue_commande tenue = tenue_commande::aucune;
};

// A pulse timer started with the click that inverts its variable.
struct impulsion_clic {
  operande variable{};
  int16_t duree_ms = 0;
};

enum class resultat_poste {
  poste,             // every command queued (and the pulse started)
  refuse,            // nothing queued: the ring lacks room, the application is locked...
  impulsions_pleines // ten pulses already run: nothing queued
};

class puits_commandes {
 public:
  virtual ~puits_commandes() = default;
  // The whole sequence or nothing; with a pulse, the pulse starts only with it.
  virtual resultat_poste poste(std::span<const commande_clic> sequence, const impulsion_clic* impulsion = nullptr) = 0;
};
