/*
 * Reads and writes the instance slots of the shared exchange block through the zone_echange
 * accessors, and takes no lock itself. cherche_slot decides where a project goes. prend_slot and
 * libere_slot each change one slot and keep the stored instance count in step, always read back
 * clamped to 0..nombre_slots.
 */
#include "shell/instances/registre_instances.h"

#include <algorithm>

#include "shared/zone_echange.h"

namespace ze = zone_echange;

recherche_slot cherche_slot(const uint8_t* zone, const std::string& fichier, const std::string& dossier) {
  int libre = -1;
  for (int s = 0; s < ze::nombre_slots; ++s) {
    std::string f = ze::fichier(zone, s);
    // An empty file name marks a free slot; only the lowest one is remembered while the scan goes
    // on looking for a match.
    if (f.empty()) {
      if (libre < 0) libre = s;
      continue;
    }
    // A match needs both the file and the folder to be equal.
    if (f == fichier && ze::dossier(zone, s) == dossier) return {issue_recherche::trouve, s};
  }
  if (libre >= 0) return {issue_recherche::libre, libre};
  return {issue_recherche::plein, -1};
}

int nombre_instances_lu(const uint8_t* zone) { return std::clamp<int>(ze::instances(zone), 0, ze::nombre_slots); }

void decremente_instances(uint8_t* zone) {
  int n = nombre_instances_lu(zone);
  if (n > 0) ze::instances(zone, static_cast<int16_t>(n - 1));
}

int prend_slot(uint8_t* zone, int slot, const std::string& fichier, const std::string& dossier, int32_t processus) {
  // The slot is recorded as the last one taken before it is filled.
  platform::put_i16(zone + ze::dernier_slot, static_cast<int16_t>(slot));
  // The count is capped at nombre_slots, so a stale count cannot go beyond the slots.
  int n = std::min(nombre_instances_lu(zone) + 1, ze::nombre_slots);
  ze::instances(zone, static_cast<int16_t>(n));
  ze::mot(zone, slot, 0);
  ze::fichier(zone, slot, fichier);
  ze::dossier(zone, slot, dossier);
  ze::processus(zone, slot, processus);
  return n;
}

int libere_slot(uint8_t* zone, int slot) {
  ze::fichier(zone, slot, "");
  ze::dossier(zone, slot, "");
  ze::processus(zone, slot, 0);
  decremente_instances(zone);
  return nombre_instances_lu(zone);
}

std::vector<std::string> noms_slots(const uint8_t* zone) {
  std::vector<std::string> noms;
  for (int s = 0; s < ze::nombre_slots; ++s) noms.push_back(ze::fichier(zone, s));
  return noms;
}
