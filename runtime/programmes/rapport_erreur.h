#pragma once
// Reporting of run-time errors by the interpreters.
#include <cstdint>

#include "platform/float_faults.h"
#include "runtime/programmes/etat_programmes.h"

// The name of an error code; codes raised together by the processor (12, 13)
// have no name of their own.
const char* nom_erreur(int32_t code);

// Journals a report, or only shows it in the status bar when its key repeats the
// previous report's; the key is then remembered.
void signale_erreur(const char* titre, const char* texte, int32_t cle, int32_t& cle_precedente);

// Reads and clears the processor's fault flags after an instruction; they become
// the error code when no other error is pending.
void prend_erreur_fpu();
// The same, reading the flags first without a library call: nothing is to be
// done in the usual case of no fault.
inline void prend_erreur_fpu_levee() {
  if (platform::float_fault_raised()) prend_erreur_fpu();
}

// Counts one executed line of the dispatch; false once the pass has run so many
// lines that it can only be an endless loop: the run is then stopped as after a
// fifth error.
bool compte_ligne(const char* titre);

// Far above any pass a program can make without looping (16 pages of 16 lines).
constexpr int64_t lignes_par_passe_max = 1000000;

// The same, counting in place while the pass is far from its limit.
inline bool compte_ligne(etat_programmes& e, const char* titre) {
  if (e.lignes_executees >= lignes_par_passe_max) return compte_ligne(titre);
  ++e.lignes_executees;
  return true;
}
