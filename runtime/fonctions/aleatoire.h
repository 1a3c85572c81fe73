#pragma once
// The random source of Rnd: 31-bit non-negative numbers. Its state belongs to the
// thread that runs the programs, and the sequence restarts at every run.
#include <cstdint>

int32_t aleatoire_suivant();
// Restarts the sequence; Run calls it before the run thread's first cycle.
void aleatoire_raz();
