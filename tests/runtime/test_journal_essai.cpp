// The journal helper of the run-time tests.
#include "tests/runtime/journal_essai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gui_post.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"

namespace fs = std::filesystem;

// When no test is running, both name parts become x. The folder name is built from the suite and
// test names so that tests do not share a log folder.
journal_essai::journal_essai() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  dossier_ = (fs::temp_directory_path() /
              ("runtime_" + std::string(test ? test->test_suite_name() : "x") + "_" + (test ? test->name() : "x")))
                 .string();
  // Leftovers from an earlier run of the same test are removed, so every test starts with no log
  // file.
  fs::remove_all(dossier_);
  fs::create_directories(dossier_);
  projet().dossier = dossier_;
  projet().nom = "ESSAI.SIM";
  // Runs any tasks already posted before the bar display is installed.
  platform::run_posted();
  installe_afficheur_message([this](const std::string& texte, int, bool) { barre_.push_back(texte); });
  ouvre_mutex_journal();
}

// Teardown runs in the reverse order of the constructor: the mutex is closed first and the folder
// is removed last.
journal_essai::~journal_essai() {
  ferme_mutex_journal();
  installe_afficheur_message(nullptr);
  platform::run_posted();
  projet().dossier.clear();
  projet().nom.clear();
  fs::remove_all(dossier_);
}

// A missing log file gives an empty list, not an error.
std::vector<std::string> journal_essai::brut() {
  std::ifstream f(fs::path(dossier_) / "TANDORIL.LOG", std::ios::binary);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}

std::vector<ligne_journal_lue> journal_essai::lignes() {
  std::vector<ligne_journal_lue> r;
  for (const std::string& l : brut()) {
    // project \tdate(state) \ttitle \ttext
    std::vector<std::string> champs;
    size_t debut = 0;
    // Fields are separated by a space followed by a tab, and the search resumes two characters
    // past each separator.
    for (size_t p; (p = l.find(" \t", debut)) != std::string::npos; debut = p + 2) champs.push_back(l.substr(debut, p - debut));
    champs.push_back(l.substr(debut));
    // Only lines with exactly four fields are kept, and only their title and text are returned.
    if (champs.size() == 4) r.push_back({champs[2], champs[3]});
  }
  return r;
}

std::vector<std::string> journal_essai::valeurs() {
  std::vector<std::string> r;
  for (const std::string& l : brut())
    if (l.find(" \t") == std::string::npos) r.push_back(l);
  return r;
}

std::vector<std::string> journal_essai::barre() {
  // Runs posted tasks first, so that messages still queued reach barre_ before it is taken. The
  // swap leaves barre_ empty for the next call.
  platform::run_posted();
  std::vector<std::string> r;
  r.swap(barre_);
  return r;
}

void journal_essai::vide() {
  fs::remove(fs::path(dossier_) / "TANDORIL.LOG");
  barre();
}
