#include <initializer_list>
#include <thread>
#include <vector>

#include "runtime/run/liaisons_run.h"
#include "tests/runtime/run/run_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

class FileCommandes : public RunEssai {
 public:
  void SetUp() override {
    RunEssai::SetUp();
    file_commandes_vide();
  }
  int32_t en_attente() {
    return (run().file_commandes.index_poste - run().file_commandes.index_lu + taille_file_commandes) % taille_file_commandes;
  }
};

TEST_F(FileCommandes, SevenWaitAndAnEighthIsRefusedWithoutLosingThem) {
  fiche_projet(ENTIER, 25).symbole("N");
  for (int i = 0; i < 7; ++i) {
    const operande v = op(ENTIER, 25);
    ASSERT_EQ(commande_poste(CMD_ECRIT, &v, 100 + i), 1);
  }
  const operande v = op(ENTIER, 25);
  EXPECT_EQ(commande_poste(CMD_ECRIT, &v, 999), 0) << "a full ring refuses";
  EXPECT_EQ(en_attente(), 7);
  std::vector<int32_t> valeurs;
  for (int32_t lu = run().file_commandes.index_lu; lu != run().file_commandes.index_poste; lu = (lu + 1) % 8)
    valeurs.push_back(run().file_commandes.entrees[lu].valeur());
  EXPECT_EQ(valeurs, (std::vector<int32_t>{100, 101, 102, 103, 104, 105, 106}));
  commandes_execute();
  EXPECT_EQ(en_attente(), 0);
  EXPECT_EQ(fiche_projet(ENTIER, 25).courante(), 106) << "executed in order";
  EXPECT_EQ(commande_poste(CMD_ECRIT, &v, 5), 1);
}

TEST_F(FileCommandes, ModifierKeysChooseTouchesAndSomeCodes) {
  struct cas {
    bool ctrl, shift, alt;
    int code;
    int resultat, code_poste, touches;
  };
  const cas cas_touches[] = {
      {false, false, false, CMD_F1, 1, CMD_F1, TOUCHE_AUCUNE},
      {true, false, false, CMD_F1, 1, CMD_F1, TOUCHE_CTRL},
      {true, true, false, CMD_F1, 1, CMD_F1, TOUCHE_SHIFT},
      {false, false, true, CMD_F1, 1, CMD_F1, TOUCHE_ALT},
      {true, false, true, CMD_F5, 1, CMD_INIT_APPLI, TOUCHE_CTRL},
      {true, false, true, CMD_F9, 1, CMD_RAZ_FORCAGE, TOUCHE_CTRL},
      {true, false, true, CMD_F1, 1, CMD_F1, TOUCHE_CTRL},
      {false, true, true, CMD_F1, 0, 0, 0},
      {false, true, true, CMD_F5, 1, CMD_INIT_APPLI, TOUCHE_CTRL},
      {false, true, true, CMD_F9, 1, CMD_RAZ_FORCAGE, TOUCHE_CTRL},
      {true, true, true, CMD_F9, 1, CMD_RAZ_FORCAGE, TOUCHE_CTRL},
      {false, true, true, CMD_F12, 0, 0, 0},
      {true, false, false, CMD_CLIC_LIBRE, 1, CMD_CLIC, TOUCHE_SHIFT},
      {false, false, true, CMD_ECRIT, 1, CMD_ECRIT, TOUCHE_AUCUNE},
  };
  for (const cas& c : cas_touches) {
    platform::set_modifiers(c.ctrl, c.shift, c.alt);
    file_commandes_vide();
    const operande v = op(BIT, 10);
    const bool avec_variable = c.code == CMD_CLIC_LIBRE || c.code == CMD_ECRIT;
    EXPECT_EQ(commande_poste(c.code, avec_variable ? &v : nullptr, 0), c.resultat) << c.code;
    if (!c.resultat) continue;
    EXPECT_EQ(run().file_commandes.entrees[0].code(), c.code_poste);
    EXPECT_EQ(run().file_commandes.entrees[0].touches(), c.touches);
  }
  platform::set_modifiers(false, false, false);
}

TEST_F(FileCommandes, RefusedWhileLockedAndForBadKinds) {
  projet().verrou_actif = 1;
  EXPECT_EQ(commande_poste(CMD_F1, nullptr, 0), 0);
  projet().verrou_actif = 0;
  operande v = op(BIT, 10);
  v.type(7);
  EXPECT_EQ(commande_poste(CMD_ECRIT, &v, 0), 0);
  EXPECT_EQ(en_attente(), 0);
}

TEST_F(FileCommandes, ValueAskedForAnIntegerClickUnlessForcedOrAlt) {
  int demandes = 0;
  bool accepte = true;
  liaisons_run().demande_valeur = [&](const operande&, int32_t& valeur) {
    ++demandes;
    EXPECT_EQ(valeur, 7) << "the dialog starts from the current value";
    valeur = 55;
    return accepte;
  };
  fiche_projet(ENTIER, 25).courante(7);
  const operande v = op(ENTIER, 25);
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 1), 1);
  EXPECT_EQ(run().file_commandes.entrees[0].valeur(), 55);
  accepte = false;
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 1), 0) << "cancelled: nothing queued";
  platform::set_modifiers(false, false, true);
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 3), 1);
  EXPECT_EQ(run().file_commandes.entrees[1].valeur(), 3);
  platform::set_modifiers(false, false, false);
  fiche_projet(ENTIER, 25).forcage(1);
  EXPECT_EQ(commande_poste(CMD_CLIC, &v, 4), 1);
  EXPECT_EQ(demandes, 2);
  liaisons_run().demande_valeur = nullptr;
}

// Two threads post while the run thread drains: nothing lost, nothing twice,
// and each poster's commands keep their order.
TEST_F(FileCommandes, TwoPostersAndTheRunThread) {
  constexpr int par_fil = 2000;
  std::atomic<bool> fini{false};
  std::vector<int32_t> vus;
  liaisons_run().etape_desactive = nullptr;
  std::thread lecteur([&] {
    while (!fini || run().file_commandes.index_lu != run().file_commandes.index_poste) {
      int32_t lu = run().file_commandes.index_lu.load(std::memory_order_relaxed);
      while (lu != run().file_commandes.index_poste.load(std::memory_order_acquire)) {
        vus.push_back(run().file_commandes.entrees[lu].valeur());
        lu = (lu + 1) % taille_file_commandes;
        run().file_commandes.index_lu.store(lu, std::memory_order_release);
      }
      std::this_thread::yield();
    }
  });
  auto poste = [](int base) {
    const operande v = op(ENTIER, 25);
    for (int i = 0; i < par_fil;)
      if (commande_poste(CMD_ECRIT, &v, base + i)) ++i;
      else std::this_thread::yield();
  };
  std::thread a(poste, 0), b(poste, 100000);
  a.join();
  b.join();
  fini = true;
  lecteur.join();
  ASSERT_EQ(vus.size(), 2u * par_fil);
  int32_t dernier_a = -1, dernier_b = 99999;
  for (int32_t v : vus) {
    int32_t& dernier = v < 100000 ? dernier_a : dernier_b;
    EXPECT_EQ(v, dernier + 1);
    dernier = v;
  }
}

// A push button clicked faster than a cycle: its press and its release wait in
// the ring together. The programs see the press for one whole cycle; the release
// and what was posted after it run in the next cycle, in order.
class ClicCourt : public FileCommandes {
 public:
  void SetUp() override {
    FileCommandes::SetUp();
    fiche_projet(ENTREE, 3).symbole("START");
    fiche_projet(ENTIER, 25).symbole("N");
    liaisons_run().grafcet_evolution = [this] { vus.push_back(var_(ENTREE, 3).courante()); };
    demarre_run();
    cycles(1);
    vus.clear();
  }
  // As the page posts them: the press of the acting button, then its release.
  void clic(std::initializer_list<commande_demandee> apres = {}) {
    const commande_demandee appui{CMD_CLIC, op(ENTREE, 3), 0, tenue_commande::appui};
    const commande_demandee relache{CMD_CLIC_LIBRE, op(ENTREE, 3), 0, tenue_commande::relache};
    ASSERT_EQ(commande_poste_sequence({&appui, 1}), 1);
    ASSERT_EQ(commande_poste_sequence({&relache, 1}), 1);
    for (const commande_demandee& c : apres) ASSERT_EQ(commande_poste_sequence({&c, 1}), 1);
  }
  std::vector<int32_t> vus;
};

TEST_F(ClicCourt, ThePressIsSeenForOneCycleAndTheReleaseInTheNext) {
  clic();
  cycles(1);
  EXPECT_EQ(var_(ENTREE, 3).forcage(), 1) << "the press forces it";
  EXPECT_EQ(en_attente(), 1) << "the release waits";
  cycles(2);
  EXPECT_EQ(vus, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(var_(ENTREE, 3).forcage(), 0) << "the release unforces it";
  EXPECT_EQ(projet().nombre_forcages, 0);
}

TEST_F(ClicCourt, WhatFollowsTheReleaseRunsWithItInOrder) {
  // The third command writes the button's variable after the release: the order shows.
  clic({{CMD_ECRIT, op(ENTIER, 25), 7}, {CMD_ECRIT, op(ENTREE, 3), 1}});
  cycles(1);
  EXPECT_EQ(var_(ENTIER, 25).courante(), 0) << "posted after the release, it waits with it";
  cycles(1);
  EXPECT_EQ(var_(ENTIER, 25).courante(), 7);
  EXPECT_EQ(vus, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(en_attente(), 0);
}

TEST_F(ClicCourt, OnlyTheReleaseOfAPressOfTheSameDrainWaits) {
  struct cas {
    const char* nom;
    tenue_commande premier;
    operande variable_appui;
  };
  const cas table[] = {
      {"a plain click, no press", tenue_commande::aucune, op(ENTREE, 3)},
      {"the press of another variable", tenue_commande::appui, op(ENTREE, 4)},
  };
  for (const cas& c : table) {
    file_commandes_vide();
    vus.clear();
    var_(ENTREE, 3).courante(0);
    const commande_demandee premier{CMD_CLIC, c.variable_appui, 0, c.premier};
    const commande_demandee relache{CMD_CLIC_LIBRE, op(ENTREE, 3), 0, tenue_commande::relache};
    ASSERT_EQ(commande_poste_sequence({&premier, 1}), 1);
    ASSERT_EQ(commande_poste_sequence({&relache, 1}), 1);
    cycles(1);
    EXPECT_EQ(en_attente(), 0) << c.nom;
  }
  // A release whose press ran in an earlier cycle runs at once.
  file_commandes_vide();
  const commande_demandee appui{CMD_CLIC, op(ENTREE, 3), 0, tenue_commande::appui};
  const commande_demandee relache{CMD_CLIC_LIBRE, op(ENTREE, 3), 0, tenue_commande::relache};
  ASSERT_EQ(commande_poste_sequence({&appui, 1}), 1);
  cycles(1);
  ASSERT_EQ(commande_poste_sequence({&relache, 1}), 1);
  cycles(1);
  EXPECT_EQ(en_attente(), 0);
}

// At the stop there is no next cycle: the release runs with its press, and the
// variable is not left held and forced in the saved table.
TEST_F(ClicCourt, AtTheStopTheReleaseRunsWithItsPress) {
  clic();
  projet().etat = etat_run::arret_demande;
  run().cycle_programmes.tache_enregistree = false;
  tache_termine();
  EXPECT_EQ(en_attente(), 0);
  EXPECT_EQ(var_(ENTREE, 3).courante(), 0);
  EXPECT_EQ(var_(ENTREE, 3).forcage(), 0);
}

// A press the ring takes always gets its release: the ring keeps a place for it,
// which no other command takes; a press that would leave no place for its release
// is refused, as a full ring refuses.
TEST_F(ClicCourt, APressNeedsAPlaceForItsReleaseThatNothingElseTakes) {
  const commande_demandee appui{CMD_CLIC, op(ENTREE, 3), 0, tenue_commande::appui};
  const commande_demandee autre{CMD_CLIC, op(ENTREE, 4), 0, tenue_commande::appui};
  const commande_demandee relache{CMD_CLIC_LIBRE, op(ENTREE, 3), 0, tenue_commande::relache};
  const operande n = op(ENTIER, 25);
  for (int k = 0; k < 6; ++k) ASSERT_EQ(commande_poste(CMD_F1, nullptr, 0), 1);
  EXPECT_EQ(commande_poste_sequence({&appui, 1}), 0) << "one place left: none for the release";
  file_commandes_vide();

  for (int k = 0; k < 5; ++k) ASSERT_EQ(commande_poste(CMD_F1, nullptr, 0), 1);
  ASSERT_EQ(commande_poste_sequence({&appui, 1}), 1);
  EXPECT_EQ(run().file_commandes.places_gardees, 1);
  EXPECT_EQ(commande_poste(CMD_F1, nullptr, 0), 0) << "the last place is the release's";
  EXPECT_EQ(commande_poste(CMD_ECRIT, &n, 7), 0);
  EXPECT_EQ(commande_poste_sequence({&autre, 1}), 0);
  ASSERT_EQ(commande_poste_sequence({&relache, 1}), 1) << "the release takes its place";
  EXPECT_EQ(run().file_commandes.places_gardees, 0);
  EXPECT_EQ(en_attente(), 7);
  EXPECT_EQ(commande_poste(CMD_F1, nullptr, 0), 0) << "full";
  cycles(3);
  EXPECT_EQ(en_attente(), 0);
  EXPECT_EQ(vus, (std::vector<int32_t>{1, 0, 0})) << "the press seen for one cycle";
  EXPECT_EQ(var_(ENTREE, 3).forcage(), 0);
  EXPECT_EQ(projet().nombre_forcages, 0);
  // Nothing kept any more: the eight places are back.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(commande_poste(CMD_F1, nullptr, 0), 1);
}

// Two quick clicks and a key, forty times, faster than the cycles take them (a
// cycle every third round): the ring fills and refuses, but each press it took
// gets its release, and START ends let go and unforced, after the cycles as at
// the stop's last drain.
TEST_F(ClicCourt, ClicksAndKeysFasterThanTheCyclesLeaveNothingHeld) {
  const commande_demandee appui{CMD_CLIC, op(ENTREE, 3), 0, tenue_commande::appui};
  const commande_demandee relache{CMD_CLIC_LIBRE, op(ENTREE, 3), 0, tenue_commande::relache};
  for (const bool arret : {false, true}) {
    SCOPED_TRACE(arret ? "then the stop" : "then the cycles");
    file_commandes_vide();
    int prises = 0, refusees = 0, touches_refusees = 0;
    for (int tour = 0; tour < 40; ++tour) {
      for (int clic = 0; clic < 2; ++clic) {
        if (commande_poste_sequence({&appui, 1}) == 1) {
          ++prises;
          ASSERT_EQ(commande_poste_sequence({&relache, 1}), 1) << "round " << tour;
        } else {
          ++refusees;
        }
      }
      if (commande_poste(CMD_F1, nullptr, 0) == 0) ++touches_refusees;
      if (tour % 3 == 2) cycles(1);
    }
    EXPECT_GT(prises, 0);
    EXPECT_GT(refusees, 0) << "the ring was full";
    EXPECT_GT(touches_refusees, 0);
    if (arret) {
      projet().etat = etat_run::arret_demande;
      run().cycle_programmes.tache_enregistree = false;
      tache_termine();
    } else {
      cycles(2 * taille_file_commandes);
    }
    EXPECT_EQ(en_attente(), 0);
    EXPECT_EQ(run().file_commandes.places_gardees, 0);
    EXPECT_EQ(var_(ENTREE, 3).courante(), 0);
    EXPECT_EQ(var_(ENTREE, 3).forcage(), 0);
    EXPECT_EQ(projet().nombre_forcages, 0);
  }
}

// The release is taken whatever the keys down and the lock that came while the
// button was held: the variable goes back and is unforced. A press is still
// refused while the application is locked.
TEST_F(ClicCourt, AReleaseIsTakenWhateverTheKeysDownAndTheLock) {
  const commande_demandee appui{CMD_CLIC, op(ENTREE, 3), 0, tenue_commande::appui};
  const commande_demandee relache{CMD_CLIC_LIBRE, op(ENTREE, 3), 0, tenue_commande::relache};
  const struct {
    const char* nom;
    bool ctrl, shift, alt, verrou;
  } cas[] = {
      {"Alt", false, false, true, false},        {"Alt+Shift", false, true, true, false},
      {"Ctrl+Alt", true, false, true, false},    {"Shift", false, true, false, false},
      {"the lock", false, false, false, true},   {"Alt and the lock", false, false, true, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_EQ(commande_poste_sequence({&appui, 1}), 1);
    cycles(1);
    ASSERT_EQ(var_(ENTREE, 3).courante(), 1);
    ASSERT_EQ(var_(ENTREE, 3).forcage(), 1);
    platform::set_modifiers(c.ctrl, c.shift, c.alt);
    projet().verrou_actif = c.verrou ? 1 : 0;
    EXPECT_EQ(commande_poste_sequence({&relache, 1}), 1);
    if (c.verrou) {
      EXPECT_EQ(commande_poste_sequence({&appui, 1}), 0) << "a press is refused while locked";
    }
    cycles(1);
    platform::set_modifiers(false, false, false);
    projet().verrou_actif = 0;
    EXPECT_EQ(var_(ENTREE, 3).courante(), 0);
    EXPECT_EQ(var_(ENTREE, 3).forcage(), 0);
    EXPECT_EQ(projet().nombre_forcages, 0);
    EXPECT_EQ(run().file_commandes.places_gardees, 0);
  }
}

}  // namespace
