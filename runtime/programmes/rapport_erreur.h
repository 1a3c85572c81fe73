#pragma once
// Reporting of run-time errors by the interpreters.
#include <cstdint>

// The name of an error code; codes raised together by the processor (12, 13)
// have no name of their own.
const char* nom_erreur(int32_t code);

// Journals a report, or only shows it in the status bar when its key repeats the
// previous report's; the key is then remembered.
void signale_erreur(const char* titre, const char* texte, int32_t cle, int32_t& cle_precedente);

// Reads and clears the processor's fault flags after an instruction; they become
// the error code when no other error is pending.
void prend_erreur_fpu();

// Counts one executed line of the dispatch; false once the pass has run so many
// lines that it can only be an endless loop: the run is then stopped as after a
// fifth error.
bool compte_ligne(const char* titre);

// Far above any pass a program can make without looping (16 pages of 16 lines).
constexpr int64_t lignes_par_passe_max = 1000000;
