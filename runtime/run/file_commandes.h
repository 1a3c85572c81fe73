#pragma once
// The ring of 8 operator commands: the GUI thread (and the run thread for its own
// pulses) posts, the run thread executes at the start of each cycle.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

#include "enregistrements/commande.h"

constexpr int taille_file_commandes = 8;

struct file_commandes_t {
  commande entrees[taille_file_commandes];
  // Written with its entry, before index_poste moves past it.
  tenue_commande tenues[taille_file_commandes] = {};
  std::atomic<int32_t> index_poste{0};
  std::atomic<int32_t> index_lu{0};
  // Two threads may post: they take turns; the run thread reads without it.
  std::mutex postes;
  // Under `postes`: the free entries kept for the releases of the presses the ring
  // took whose release has not come yet. No other command takes them.
  int32_t places_gardees = 0;
};

// 1 when queued, 0 when not (locked, refused modifiers, cancelled value, bad kind,
// or the ring full: a full ring keeps what it holds, and the places it keeps for
// releases are not free). An integer or real click-edit asks the operator for its
// value (liaisons_run().demande_valeur); without that link the caller's value is kept.
int commande_poste(int code, const operande* variable, int32_t valeur);

// The commands of one operator action, queued together or not at all: a click
// that needs more room than the ring has left is refused whole. With `impulsion`
// (its variable, and its duration in ms as value) a pulse starts with them.
// 1 queued; 0 refused (as commande_poste, or no room); -1 the ten pulses run.
// A press (tenue appui) needs a second free place, which the ring keeps for its
// release; a release (tenue relache) takes a kept place when there is one, and is
// not refused for the lock: a press the ring took always gets its release.
struct commande_demandee {
  int code = 0;
  operande variable{};
  int32_t valeur = 0;
  tenue_commande tenue = tenue_commande::aucune;
};
int commande_poste_sequence(std::span<const commande_demandee> sequence, const commande_demandee* impulsion = nullptr);

// Run thread: pending commands dropped when the thread starts.
void file_commandes_vide();
// Run thread, at the start of a cycle: executes the pending commands in order,
// up to the release of an object whose press it executed in this same call; that
// release and what follows it wait for the next cycle.
void commandes_execute();
// Run thread, when it ends: every pending command, releases included.
void commandes_execute_toutes();
// Executes one command (run thread).
void commande_execute(const commande& c);
