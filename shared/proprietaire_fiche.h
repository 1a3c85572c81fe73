#pragma once
// The simulator that owns a companion's record. The record names its owner by
// instance slot; the slot of "Tandoril Exchange" names the owner's process. A
// simulator killed or crashed never releases its records, and the next one may
// take the same instance slot and the same record again before the companion
// looks: so the companion notes the owner's process with the owner, and a
// record named by the same slot but held by another process is not its own.
#include <cstdint>

class suivi_proprietaire {
 public:
  enum etat {
    present,   // the owner noted, still running
    parti,     // it ended without releasing the record, and nobody took its place
    remplace,  // another instance, or another process in the same slot, has the record
  };

  // Follows the owner's slot number only.
  suivi_proprietaire() = default;
  // `registre`: the mapped "Tandoril Exchange", null when it could not be
  // mapped: the program that started this one then stands for the owner.
  // `simulateur`: the simulator that started this program, as its environment
  // names it (0 when started by hand): the owner is that process, whether or
  // not it was still there when this program looked.
  explicit suivi_proprietaire(const uint8_t* registre, int simulateur = 0);

  // The owner as the record names it now, with its process.
  void note(int32_t instance);
  bool note() const { return note_; }
  // Where the owner noted stands, for a record whose owner field reads `instance`.
  // With nothing to tell the process by (no registry nor parent, an owner that
  // is no slot) the owner counts as present: a companion does not end on a guess.
  etat verifie(int32_t instance) const;

 private:
  const uint8_t* registre_ = nullptr;
  bool suivi_ = false, note_ = false, par_registre_ = false;
  int parent_ = 0, simulateur_ = 0;
  int32_t instance_ = -1;
  int processus_ = 0;
};
