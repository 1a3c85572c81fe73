#include "shared/proprietaire_fiche.h"

#include <gtest/gtest.h>

#include "tests/shared/proprietaire_essai.h"

namespace {

using etat = suivi_proprietaire::etat;

}  // namespace

// The owner noted with its process; what became of it since, as the record and
// the registry show it.
TEST(SuiviProprietaire, TheOwnerIsPresentGoneOrReplaced) {
  struct cas {
    const char* nom;
    void (*depuis)(proprietaire_essai& simulateur);
    int32_t proprietaire_fiche;
    etat attendu;
  };
  const int autre = 2;
  const cas tableau[] = {
      {"still running", [](proprietaire_essai&) {}, proprietaire_essai::instance, suivi_proprietaire::present},
      {"its process ended", [](proprietaire_essai& s) { s.termine(); }, proprietaire_essai::instance,
       suivi_proprietaire::parti},
      {"it left the registry",
       [](proprietaire_essai& s) { zone_echange::processus(s.registre.data(), s.instance, 0); },
       proprietaire_essai::instance, suivi_proprietaire::parti},
      {"the next simulator took its slot of the registry",
       [](proprietaire_essai& s) {
         s.termine();
         zone_echange::processus(s.registre.data(), s.instance, platform::current_process_id());
       },
       proprietaire_essai::instance, suivi_proprietaire::remplace},
      {"the record names another instance", [](proprietaire_essai&) {}, autre, suivi_proprietaire::remplace},
  };
  for (const cas& c : tableau) {
    SCOPED_TRACE(c.nom);
    proprietaire_essai simulateur;
    ASSERT_GT(simulateur.pid, 0);
    suivi_proprietaire s(simulateur.registre.data());
    EXPECT_FALSE(s.note());
    EXPECT_EQ(s.verifie(autre), suivi_proprietaire::present) << "nothing noted yet";
    s.note(proprietaire_essai::instance);
    c.depuis(simulateur);
    EXPECT_EQ(s.verifie(c.proprietaire_fiche), c.attendu);
  }
}

TEST(SuiviProprietaire, WithNothingToTellTheProcessByOnlyTheOwnersSlotNumberCounts) {
  proprietaire_essai simulateur;
  uint8_t* z = simulateur.registre.data();
  {
    SCOPED_TRACE("no such slot in the registry");
    suivi_proprietaire s(z);
    s.note(7);
    EXPECT_EQ(s.verifie(7), suivi_proprietaire::present);
    EXPECT_EQ(s.verifie(1), suivi_proprietaire::remplace);
  }
  {
    SCOPED_TRACE("the slot number alone");
    suivi_proprietaire s;
    s.note(proprietaire_essai::instance);
    simulateur.termine();
    EXPECT_EQ(s.verifie(proprietaire_essai::instance), suivi_proprietaire::present);
    EXPECT_EQ(s.verifie(2), suivi_proprietaire::remplace);
  }
}

// The program that started this one stands for the owner when there is no
// registry, and is followed as the parent when the registry names it too.
TEST(SuiviProprietaire, TheParentStandsForTheOwnerThatStartedThisProgram) {
  for (bool avec_registre : {false, true}) {
    SCOPED_TRACE(avec_registre ? "named by the registry" : "no registry");
    std::vector<uint8_t> registre(zone_echange::taille);
    zone_echange::processus(registre.data(), 0, platform::parent_process_id());
    suivi_proprietaire s(avec_registre ? registre.data() : nullptr);
    s.note(0);
    EXPECT_EQ(s.verifie(0), suivi_proprietaire::present);
    EXPECT_EQ(s.verifie(1), suivi_proprietaire::remplace);
  }
}

// A slot of the registry found free at start: its owner had already left.
TEST(SuiviProprietaire, AnOwnerWhoseRegistrySlotWasFreeAtStartIsGone) {
  std::vector<uint8_t> registre(zone_echange::taille);
  suivi_proprietaire s(registre.data());
  s.note(1);
  EXPECT_EQ(s.verifie(1), suivi_proprietaire::parti);
  zone_echange::processus(registre.data(), 1, platform::current_process_id());
  EXPECT_EQ(s.verifie(1), suivi_proprietaire::remplace);
}

// A companion whose environment names the simulator that started it: that
// process is the owner, even when it ended before the companion could look
// (the registry then gone, or still kept by another program), and a registry
// slot another process holds is another's.
TEST(SuiviProprietaire, TheSimulatorNamedAtStartIsTheOwnerEvenWhenItEndedBeforeTheCompanionLooked) {
  struct cas {
    const char* nom;
    bool avec_registre, termine_avant, termine_apres;
    int32_t processus_registre;  // -1: the simulator's own
    etat attendu;
  };
  const int autre = platform::current_process_id();
  const cas tableau[] = {
      {"running, named by the registry", true, false, false, -1, suivi_proprietaire::present},
      {"running, no registry", false, false, false, -1, suivi_proprietaire::present},
      {"ended before, no registry", false, true, false, -1, suivi_proprietaire::parti},
      {"ended before, the registry kept", true, true, false, -1, suivi_proprietaire::parti},
      {"ended since, no registry", false, false, true, -1, suivi_proprietaire::parti},
      {"its registry slot is another's", true, false, false, autre, suivi_proprietaire::remplace},
      {"its registry slot freed", true, false, false, 0, suivi_proprietaire::parti},
  };
  for (const cas& c : tableau) {
    SCOPED_TRACE(c.nom);
    proprietaire_essai simulateur;
    ASSERT_GT(simulateur.pid, 0);
    if (c.processus_registre >= 0)
      zone_echange::processus(simulateur.registre.data(), proprietaire_essai::instance, c.processus_registre);
    if (c.termine_avant) simulateur.termine();
    suivi_proprietaire s(c.avec_registre ? simulateur.registre.data() : nullptr, simulateur.pid);
    s.note(proprietaire_essai::instance);
    if (c.termine_apres) simulateur.termine();
    EXPECT_EQ(s.verifie(proprietaire_essai::instance), c.attendu);
    EXPECT_EQ(s.verifie(2), suivi_proprietaire::remplace) << "another instance";
  }
}
