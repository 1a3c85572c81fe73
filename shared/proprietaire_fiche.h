#pragma once
// Whether the simulator that owns a companion's record still runs. The record
// names its owner by instance slot; the slot of "Tandoril Exchange" names the
// owner's process. A simulator killed or crashed never releases its records, so
// the companions look at the process itself.
#include <cstdint>

// `registre`: the mapped "Tandoril Exchange" block, null when it could not be
// mapped. True when the owner's process exists, and also when there is nothing
// to tell by (no block, an owner that is no slot): a viewer does not end on a
// guess. A freed registry slot (process 0) means the owner has left.
bool proprietaire_vivant(const uint8_t* registre, int32_t instance);
