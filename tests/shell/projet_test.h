/*
 * Sets the process-wide project and program state before each test and undoes it afterwards, so
 * tests share no folder, hooks or bindings. The helpers read files of the folder and the journal
 * TANDORIL.LOG, and bind the Save dialog to a chosen file.
 */
#pragma once
// A project of the tests: a temporary folder as project folder, a zeroed block
// with the new-project defaults, the journal mutex open and a fixed clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/gui_post.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/bloc_projet.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/nouveau_projet.h"

class ProjetTest : public ::testing::Test {
 protected:
  std::filesystem::path dossier;
  std::unique_ptr<uint8_t[]> bloc;

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets its own folder named from its suite and test, emptied first so leftovers of
    // an earlier run cannot change a result.
    dossier = std::filesystem::temp_directory_path() /
              (std::string("projet_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    projet().dossier = dossier.string();
    programme().dossier = projet().dossier;
    projet().fichier = "t.sim";
    projet().nom = "T.SIM";
    projet().etat = etat_run::edition;
    programme().langue = "??";
    bloc.reset(alloue_bloc_projet());
    projet().bloc = bloc.get();
    // The block is installed in projet() before being filled with the new-project defaults and the
    // project's dictionary.
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    platform::SystemTime t;
    t.year = 2026; t.month = 1; t.day = 2; t.hour = 3; t.minute = 4; t.second = 5; t.milliseconds = 6;
    // A fixed time keeps journal lines and names built from the time the same on every run.
    fixe_horloge(t);
    ouvre_mutex_journal("Dor32fileUse_test");
    // Bindings left by an earlier test are removed, so every hook starts unset.
    desinstalle_table("liaisons_projet");
  }

  void TearDown() override {
    platform::set_file_fault_hook(nullptr);
    desinstalle_table("liaisons_projet");
    ferme_mutex_journal();
    // Posted GUI work is run before the project is reset, so none is left over for the next test.
    platform::run_posted();
    projet_neuf();
    // Write permission is added back first, since a test may leave the folder unwritable and
    // remove_all would then fail.
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(dossier);
  }

  std::string chemin(const std::string& nom) const { return (dossier / nom).string(); }
  std::vector<uint8_t> lit(const std::string& nom) const {
    auto d = platform::read_file(chemin(nom));
    // A file that cannot be read gives an empty vector, so a missing file compares as empty.
    return d ? *d : std::vector<uint8_t>{};
  }
  bool existe(const std::string& nom) const { return std::filesystem::exists(dossier / nom); }
  std::string journal() const {
    std::vector<uint8_t> j = lit("TANDORIL.LOG");
    return std::string(j.begin(), j.end());
  }
  void efface_journal() { std::filesystem::remove(dossier / "TANDORIL.LOG"); }
  // The Save dialog answers with this file of the test folder.
  void choisit_fichier(const std::string& nom) {
    liaisons_projet().dialogue_sauvegarde = [this, nom](const std::string&, const std::string&) {
      // The dialog's folder and default name are ignored; the answer is always an accepted choice
      // with code 0.
      return choix_fichier{true, chemin(nom), 0};
    };
  }
};
