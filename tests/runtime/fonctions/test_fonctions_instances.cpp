/*
 * Exercises the built-ins at codes 125 and 126, which lock the project, stop and restart the run,
 * and read the instance registry. It also exercises commande_arret_externe, information_registre
 * and slot_occupe, which work directly on an exchange zone. SetUp zeroes a zone of the exchange
 * size and replaces the run's timer hook and the system lock hook with recorders, so each call's
 * effects become a list of armed timers and a count of lock toggles. TearDown removes both hooks
 * and clears the lock flag so no later test inherits them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/run/liaisons_run.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/instances_fonctions.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/etat_programmes.h"
#include "shared/zone_echange.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace ze = zone_echange;

namespace {

constexpr int code_stop = 125, code_info = 126;

// Rebuilds the function table before each call, requires the code to have an entry, and returns
// what the built-in left in the accumulator; the operand type defaults to integer.
int32_t appelle(int code, int32_t a, int32_t b, int32_t type = TYPE_ENTIER) {
  table_fonctions_init();
  EXPECT_TRUE(appelle_fonction(code, a, b, &type));
  return accu_calcul;
}

struct minuterie {
  int id, delai;
  bool operator==(const minuterie&) const = default;
};
// These are globals because the hook lambdas capture nothing; SetUp empties both before each test.
std::vector<minuterie> minuteries;
int bascules = 0;

class FonctionsInstances : public ::testing::Test {
 protected:
  void SetUp() override {
    zone.assign(ze::taille, 0);
    minuteries.clear();
    bascules = 0;
    projet().verrou_actif = 0;
    liaisons_run().arme_timer = [](int id, int delai) { minuteries.push_back({id, delai}); };
    // Counts every toggle and mirrors the request into the project flag, so a lock already in the
    // requested state shows up as no new toggle.
    liaisons_systeme().fixe_verrou = [](bool v) {
      ++bascules;
      projet().verrou_actif = v ? 1 : 0;
    };
  }
  void TearDown() override {
    liaisons_run().arme_timer = nullptr;
    desinstalle_table("liaisons_systeme");
    projet().verrou_actif = 0;
  }
  std::vector<uint8_t> zone;
  int16_t mot(int s) const { return ze::mot(zone.data(), s); }
};

}  // namespace

TEST_F(FonctionsInstances, LockAndRestart) {
  // Subcommand 0 reads the lock. Subcommand 1 sets it from b, where any nonzero b locks, returns
  // the new state, and calls the hook only on a change: b = 0, then 7, then 1 give exactly one
  // toggle.
  EXPECT_EQ(appelle(code_stop, 0, 0), 0);
  EXPECT_EQ(appelle(code_stop, 1, 0), 0);
  EXPECT_EQ(bascules, 0);
  EXPECT_EQ(appelle(code_stop, 1, 7), 1);
  EXPECT_EQ(appelle(code_stop, 1, 1), 1);
  EXPECT_EQ(bascules, 1);
  EXPECT_EQ(appelle(code_stop, 3, 100), 0);  // unlocked first, then Stop and Run
  EXPECT_EQ(bascules, 2);
  // With b = 100, subcommand 3 arms two timers whose delays exceed subcommand 2's 10 and 500 by
  // exactly 100.
  EXPECT_EQ(minuteries, (std::vector<minuterie>{{50000, 110}, {35000, 600}}));
  minuteries.clear();
  EXPECT_EQ(appelle(code_stop, 2, 0), 0);
  EXPECT_EQ(bascules, 2);
  EXPECT_EQ(minuteries, (std::vector<minuterie>{{50000, 10}, {45000, 500}}));
  EXPECT_EQ(appelle(code_stop, 99, 0, TYPE_REEL), bits_reel(0.0f));
}

// Without the registry (no project open) every slot is invalid.
TEST_F(FonctionsInstances, WithoutRegistry) {
  for (int a : {4, 5, 6, 7, 8}) EXPECT_EQ(appelle(code_stop, a, 1), -1) << a;
  for (int a : {1, 2, 3, 5, 9, 10, 11, 12}) EXPECT_EQ(appelle(code_info, a, 0), -1) << a;
  EXPECT_EQ(appelle(code_info, 0, 0), -1);
  liaisons_systeme().etat_affichage = [] { return 3; };
  // Subcommand 4 of code 126 forwards the system's display-state hook, made to answer 3 here.
  EXPECT_EQ(appelle(code_info, 4, 0), 3);
}

TEST_F(FonctionsInstances, ExternalStopBits) {
  uint8_t* z = zone.data();
  ze::mot(z, 0, 0x41);
  // Rows run in order on the same zone, so each row's words depend on the row before it. Negative
  // b toggles bit 0x08 and positive b sets it: -99 and 99 act on words 0 and 2, -2 on word 2, and
  // 1 and -1 on word 1. The values 3, -3 and -100 give -1 and change nothing.
  const struct {
    int32_t b, resultat;
    int16_t m0, m1, m2;
  } table[] = {
      {-99, 1, 0x49, 0, 0x08}, {-99, 1, 0x41, 0, 0}, {99, 1, 0x49, 0, 0x08}, {99, 1, 0x49, 0, 0x08},
      {-2, 1, 0x49, 0, 0},     {-2, 1, 0x49, 0, 0x08}, {1, 1, 0x49, 0x08, 0x08}, {-1, 1, 0x49, 0, 0x08},
      {3, -1, 0x49, 0, 0x08},  {-3, -1, 0x49, 0, 0x08}, {-100, -1, 0x49, 0, 0x08},
  };
  for (const auto& c : table) {
    EXPECT_EQ(commande_arret_externe(z, 1, c.b), c.resultat) << c.b;
    EXPECT_EQ(mot(0), c.m0) << c.b;
    EXPECT_EQ(mot(1), c.m1) << c.b;
    EXPECT_EQ(mot(2), c.m2) << c.b;
  }
}

TEST_F(FonctionsInstances, RegistryInformation) {
  uint8_t* z = zone.data();
  ze::instances(z, 2);
  platform::put_i16(z + ze::nombre_run, 1);
  ze::fichier(z, 2, "PLANT.SIM");
  ze::mot(z, 2, 0x42);
  ze::mot(z, 1, 0x41);  // a free slot's word is not shown
  const struct {
    int32_t a, b, resultat;
  } table[] = {{1, 0, 2}, {2, 0, 1}, {3, 2, 0x42}, {3, 1, -1}, {3, 3, -1}, {3, -1, -1}, {4, 0, -1}, {7, 0, -1}};
  for (const auto& c : table) EXPECT_EQ(information_registre(z, c.a, c.b), c.resultat) << c.a << " " << c.b;
  EXPECT_TRUE(slot_occupe(z, 2));
  EXPECT_FALSE(slot_occupe(z, 0));
  EXPECT_FALSE(slot_occupe(nullptr, 2));
}
