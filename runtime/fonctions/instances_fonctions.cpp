/*
 * Reads and changes the shared instance registry block. slot_occupe tests whether a slot holds a
 * project, commande_arret_externe sets or toggles the external stop bit in slot words, and
 * information_registre reads counts and slot words.
 */
#include "runtime/fonctions/instances_fonctions.h"

#include "shared/zone_echange.h"

namespace ze = zone_echange;

namespace {

void change_bit(uint8_t* zone, int slot, bool bascule) {
  const int16_t mot = ze::mot(zone, slot);
  // Toggling uses XOR, so the bit flips each time; otherwise OR sets it and leaves it set.
  ze::mot(zone, slot, static_cast<int16_t>(bascule ? mot ^ ze::arret_externe : mot | ze::arret_externe));
}

}  // namespace

bool slot_occupe(const uint8_t* zone, int32_t b) { return zone && ze::slot_valide(b) && !ze::fichier(zone, b).empty(); }

int32_t commande_arret_externe(uint8_t* zone, int slot_propre, int32_t b) {
  if (b == -99 || b == 99) {
    // b = -99 toggles every other slot and 99 sets it there; this instance's own slot is never
    // touched.
    for (int s = 0; s < ze::nombre_slots; ++s)
      if (s != slot_propre) change_bit(zone, s, b == -99);
  } else if (b >= 0 && b <= 2) {
    change_bit(zone, b, false);
  } else if (b >= -2 && b <= -1) {
    // A negative b names the slot to toggle. For example, b = -2 toggles slot 2.
    change_bit(zone, -b, true);
  } else {
    return -1;
  }
  return slot_propre;
}

int32_t information_registre(const uint8_t* zone, int32_t a, int32_t b) {
  if (!zone) return -1;
  switch (a) {
    case 1: return ze::instances(zone);
    case 2: return platform::get_i16(zone + ze::nombre_run);
    case 3: return slot_occupe(zone, b) ? ze::mot(zone, b) : -1;
    default: return -1;
  }
}
