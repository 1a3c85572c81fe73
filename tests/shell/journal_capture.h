#pragma once
// The journal lines a test provoked: the journal writes into a folder of the
// test's own, and the lines are read back with the colour the status bar got.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui_post.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"

struct ligne_capturee {
  std::string titre, texte;
  int couleur;
  bool operator==(const ligne_capturee&) const = default;
};

class capture_journal {
 public:
  capture_journal() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier_ = std::filesystem::temp_directory_path() /
               ("capture_journal_" + std::string(test ? test->test_suite_name() : "") + "_" +
                std::string(test ? test->name() : ""));
    std::filesystem::remove_all(dossier_);
    std::filesystem::create_directories(dossier_);
    projet().dossier = dossier_.string();
    platform::run_posted();
    installe_afficheur_message([this](const std::string&, int couleur, bool) { couleurs_.push_back(couleur); });
    ouvre_mutex_journal();
  }
  ~capture_journal() {
    ferme_mutex_journal();
    installe_afficheur_message(nullptr);
    platform::run_posted();
    projet().dossier.clear();
    std::filesystem::remove_all(dossier_);
  }
  capture_journal(const capture_journal&) = delete;
  capture_journal& operator=(const capture_journal&) = delete;

  // Title and text of every line since the last vide(); the colour is that of the
  // status message each line showed (all lines must have shown one).
  std::vector<ligne_capturee> lignes() {
    platform::run_posted();
    std::ifstream f(dossier_ / "TANDORIL.LOG");
    std::vector<ligne_capturee> resultat;
    std::string ligne;
    while (std::getline(f, ligne)) {
      // project, date, title, text: each field after the first led by " \t"
      std::vector<std::string> champs;
      size_t debut = 0, fin;
      while ((fin = ligne.find(" \t", debut)) != std::string::npos) {
        champs.push_back(ligne.substr(debut, fin - debut));
        debut = fin + 2;
      }
      champs.push_back(ligne.substr(debut));
      if (champs.size() == 4) resultat.push_back({champs[2], champs[3], 0});
    }
    if (couleurs_.size() == resultat.size())
      for (size_t i = 0; i < resultat.size(); ++i) resultat[i].couleur = couleurs_[i];
    return resultat;
  }
  void vide() {
    platform::run_posted();
    std::filesystem::remove(dossier_ / "TANDORIL.LOG");
    couleurs_.clear();
  }

 private:
  std::filesystem::path dossier_;
  std::vector<int> couleurs_;
};
