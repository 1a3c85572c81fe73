/*
 * Fixture for built-in functions that read files from the project folder. Each test gets its own
 * temporary folder and a zeroed project block, the function table is initialised, and journal
 * lines are captured. appelle runs one function by its code and returns the accumulator, resetting
 * the error flag first.
 */
#pragma once
// A temporary project folder with a zeroed project block, for the built-ins that
// read the project's text files; the journal lines they write are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/fonctions/table_fonctions.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/journal_capture.h"

class FichiersFonctions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name joins the run's random seed and the test name, so different tests, and runs with
    // different seeds, do not share a folder.
    dossier_ = std::filesystem::temp_directory_path() /
               ("fonctions_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dossier_);
    std::filesystem::create_directories(dossier_);
    projet().dossier = dossier_.string();
    // The fixture owns the block and the project only points to it; projet_neuf runs in TearDown,
    // before the vector goes with the fixture.
    bloc_.assign(taille_bloc_projet, 0);
    projet().bloc = bloc_.data();
    tables_vers_projet();
    table_fonctions_init();
    // The capture is emptied before it is installed, so lines from an earlier test never show.
    journal_capture().vide();
    journal_capture().installe();
  }
  void TearDown() override {
    // The journal hook is removed first, so nothing writes into the capture once the test is over.
    installe_temoin_journal(nullptr);
    projet_neuf();
    std::filesystem::remove_all(dossier_);
  }

  void ecrit(const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier_ / nom, std::ios::binary) << contenu;
  }
  std::string lit(const std::string& nom) const {
    std::ifstream f(dossier_ / nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::string chemin(const std::string& nom) const { return (dossier_ / nom).string(); }

  // type is passed by address for the call; a call that returns false fails the test, yet the
  // accumulator is still returned.
  static int32_t appelle(int code, int32_t a, int32_t b, int32_t type = TYPE_ENTIER) {
    erreur_execution = 0;
    EXPECT_TRUE(appelle_fonction(code, a, b, &type));
    return accu_calcul;
  }

  std::filesystem::path dossier_;

 private:
  std::vector<uint8_t> bloc_;
};
