/*
 * Checks the instance registry's slot functions on exchange areas built in memory. zone_avec
 * writes a file and folder name into the first slots of a zeroed area, cherche_slot is run on each
 * case of a table, and one area then goes through prend_slot, libere_slot and nombre_instances_lu
 * to see the count kept between 0 and the three slots the cases fill.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shared/zone_echange.h"
#include "shell/instances/registre_instances.h"

namespace ze = zone_echange;

namespace {

struct slot_decrit {
  const char* fichier;
  const char* dossier;
};

// Slot s gets slots[s]. Slots past the vector stay zeroed, and both they and an entry of two empty
// strings count as free in the search cases.
std::vector<uint8_t> zone_avec(const std::vector<slot_decrit>& slots) {
  std::vector<uint8_t> z(ze::taille, 0);
  for (size_t s = 0; s < slots.size(); ++s) {
    ze::fichier(z.data(), static_cast<int>(s), slots[s].fichier);
    ze::dossier(z.data(), static_cast<int>(s), slots[s].dossier);
  }
  return z;
}

}  // namespace

TEST(RegistreInstances, SearchLooksAtEverySlotBeforeTakingTheLowestFree) {
  struct cas {
    const char* nom;
    std::vector<slot_decrit> slots;
    issue_recherche issue;
    int slot;
  };
  // A match wins over an earlier free slot: "behind a free slot" finds 1, not free 0. The same
  // name in another folder is no match, and three taken slots give plein with slot -1.
  const cas cas_[] = {
      {"empty registry", {}, issue_recherche::libre, 0},
      {"behind a free slot", {{"", ""}, {"P.SIM", "/d"}}, issue_recherche::trouve, 1},
      {"in the last slot", {{"A.SIM", "/d"}, {"", ""}, {"P.SIM", "/d"}}, issue_recherche::trouve, 2},
      {"same name, other folder", {{"P.SIM", "/e"}}, issue_recherche::libre, 1},
      {"lowest free slot", {{"A.SIM", "/d"}, {"", ""}, {"B.SIM", "/d"}}, issue_recherche::libre, 1},
      {"full", {{"A.SIM", "/d"}, {"B.SIM", "/d"}, {"C.SIM", "/d"}}, issue_recherche::plein, -1},
  };
  for (const cas& c : cas_) {
    auto z = zone_avec(c.slots);
    recherche_slot r = cherche_slot(z.data(), "P.SIM", "/d");
    EXPECT_EQ(r.issue, c.issue) << c.nom;
    EXPECT_EQ(r.slot, c.slot) << c.nom;
  }
}

TEST(RegistreInstances, TakingAndFreeingKeepTheCountWithinTheSlots) {
  auto z = zone_avec({});
  ze::mot(z.data(), 1, 0x10);
  // Taking slot 1 returns the new count, 1. It also clears the word set to 0x10 above, records pid
  // 1234 and writes 1 as the last slot.
  EXPECT_EQ(prend_slot(z.data(), 1, "P.SIM", "/d", 1234), 1);
  EXPECT_EQ(ze::mot(z.data(), 1), 0);
  EXPECT_EQ(ze::processus(z.data(), 1), 1234);
  EXPECT_EQ(platform::get_i16(z.data() + ze::dernier_slot), 1);
  EXPECT_EQ(libere_slot(z.data(), 1), 0);
  EXPECT_EQ(ze::fichier(z.data(), 1), "");
  EXPECT_EQ(libere_slot(z.data(), 1), 0) << "never below 0";

  // The stored count is read within the slots: 900 reads as 3 and -5 as 0, and taking a slot from
  // 900 yields 3, not 901.
  ze::instances(z.data(), 900);  // damaged by some other program
  EXPECT_EQ(nombre_instances_lu(z.data()), 3);
  EXPECT_EQ(prend_slot(z.data(), 0, "P.SIM", "/d", 1), 3);
  ze::instances(z.data(), -5);
  EXPECT_EQ(nombre_instances_lu(z.data()), 0);
}
