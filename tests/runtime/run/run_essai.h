/*
 * Fixture for the run's steps on a virtual clock at a 10 ms period. Timers the run arms are
 * recorded in `timers` rather than started, and the journal is captured. The project is left in
 * the starting state. `demarre_run` prepares variables, then programmes, then starts the task.
 * `cycles` then drives the cycle one step at a time from the test. TearDown undoes SetUp: it quits
 * the task before removing the member clock and the tables.
 */
#pragma once
// A running application on a virtual clock: the run thread's steps are driven
// one by one from the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/keys.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "runtime/run/variables_run.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/liaisons_ecriture.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/variables_systeme.h"
#include "tests/runtime/journal_capture.h"
#include "tests/runtime/run/horloge_virtuelle.h"
#include "tests/runtime/programme_essai.h"
#include "runtime/run/run_en_cours.h"

class RunEssai : public ProgrammeEssai {
 public:
  void SetUp() override {
    ProgrammeEssai::SetUp();
    noms_systeme(projet().bloc);
    fiche_projet(ENTIER, entier_coeff).initiale(100);
    entete(projet().bloc).periode(10);
    installe_horloge(&horloge);
    desinstalle_table("liaisons_run");
    // Each armed timer is kept as (id, delay in ms) so tests can check which timers a key or
    // command asked for.
    liaisons_run().arme_timer = [this](int id, int ms) { timers.push_back({id, ms}); };
    run().attente_fin_ms = 0;
    tables_run_raz();
    platform::set_modifiers(false, false, false);
    journal_capture().vide();
    // Two threads journal in the thread tests.
    journal_capture().installe();
    projet().etat = etat_run::demarrage;
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    // The task is quit while `horloge`, a member of this fixture, is still installed as its time
    // base.
    quitte_tache_run();
    installe_horloge(nullptr);
    desinstalle_table("liaisons_run");
    desinstalle_table("liaisons_ecriture");
    ProgrammeEssai::TearDown();
  }

  // Run's variable step, then the thread start.
  void demarre_run() {
    variables_prepare_run(false, nullptr);
    programmes_prepare_run();
    tache_demarre();
  }
  // Each turn executes one cycle, then its timing step; on the virtual clock the wait just moves
  // time to the cycle's end.
  void cycles(int n) {
    for (int i = 0; i < n; ++i) {
      cycle_execute();
      cycle_rythme();
    }
  }
  static fiche_variable& var_(int type, int i) { return fiche_projet(type, i); }
  // The mask comes from `masques` by type, so `type` must lie in 0 to 6; type 3, for example, gets
  // mask 2 and types 0, 1, 2 and 6 get mask 1.
  static operande op(int type, int indice) {
    operande o{};
    static constexpr uint8_t masques[] = {1, 1, 1, 2, 4, 8, 1};
    o.masque(masques[type]);
    o.type(static_cast<uint8_t>(type));
    o.valeur(indice);
    return o;
  }
  bool journal_contient(const std::string& titre) { return journal_capture().contient(titre); }

  horloge_virtuelle horloge;
  std::vector<minuterie_armee> timers;
};
