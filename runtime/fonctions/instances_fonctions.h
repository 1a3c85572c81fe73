#pragma once
// The parts of StopApp and InfoApp that work on the instance registry block,
// apart from the mutex and the mapping (the caller holds "Dor32Mutex" for writes).
#include <cstdint>

// StopApp 5: the external stop bit of the other slots (b = -99 toggles both,
// 99 sets both), of slot b (0..2) or toggled on slot -b (-2..-1). This
// instance's slot, -1 for any other b.
int32_t commande_arret_externe(uint8_t* zone, int slot_propre, int32_t b);

// InfoApp 1, 2 and 3: the registered count, the running count, the word of a
// registered slot b; -1 otherwise.
int32_t information_registre(const uint8_t* zone, int32_t a, int32_t b);

// A slot 0..2 that holds a project.
bool slot_occupe(const uint8_t* zone, int32_t b);
