// The rescue, at the session's end, of a project that cannot be saved where it lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/projet/fichier_sim.h"
#include "shell/projet/sauvegarde_secours.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/types_donnees.h"
#include "shell/variables/variables_systeme.h"
#include "tests/shell/projet_test.h"
#include "tests/shell/variable_gardee.h"

namespace fs = std::filesystem;

namespace {

class SauvegardeSecours : public ProjetTest {
 protected:
  variable_gardee donnees{"XDG_DATA_HOME"};

  void SetUp() override {
    ProjetTest::SetUp();
    ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
  }
  void TearDown() override {
    platform::set_file_path_fault_hook(nullptr);
    ProjetTest::TearDown();
  }
  std::vector<fs::path> secours() const {
    std::vector<fs::path> f;
    const fs::path d = dossier / "donnees" / "tandoril" / "rescue";
    if (fs::is_directory(d))
      for (const auto& e : fs::directory_iterator(d)) f.push_back(e.path());
    return f;
  }
  // Integer 25's initial value in the project file `f` (0 when it is not named);
  // -1 when it is no project.
  static int32_t entier_25(const fs::path& f) {
    const auto image = platform::read_file(f.string());
    std::vector<uint8_t> relu(taille_bloc_projet);
    dictionnaire dico;
    if (!image || !lit_image_sim(*image, relu.data(), dico, nullptr)) return -1;
    return variable_bloc(relu.data(), ENTIER, 25).initiale();
  }
};

}  // namespace

// Stop and Close both save at the session's end, the project changed in between,
// in a folder that cannot be written: one rescue file, holding the last state.
TEST_F(SauvegardeSecours, OneSessionEndLeavesOneRescueFileWithTheLastState) {
  variable_bloc(projet().bloc, ENTIER, 25).symbole("NIVEAU");
  choisit_fichier("t.sim");
  ASSERT_EQ(sauve_projet(SAUVER_NOUVEAU), SAUVE_FAIT);
  projet().session_finissante = true;
  platform::set_file_path_fault_hook(
      [this](const char*, const std::string& chemin) { return fs::path(chemin).parent_path() != dossier; });
  for (int32_t valeur : {1, 2}) {
    variable_bloc(projet().bloc, ENTIER, 25).initiale(valeur);
    EXPECT_NE(sauve_projet(SAUVER), SAUVE_FAIT);
  }
  const auto f = secours();
  ASSERT_EQ(f.size(), 1u) << journal();
  EXPECT_EQ(entier_25(f[0]), 2) << "the last state";
  EXPECT_EQ(entier_25(dossier / "t.sim"), 0) << "the project's file is left alone";
}

// A name too long for the date to follow it is cut, its beginning kept, so that
// the rescue is a name a folder holds.
TEST_F(SauvegardeSecours, ARescueNameKeepsTheBeginningOfALongName) {
  std::string accents;
  while (accents.size() + 2 <= platform::file_name_max - 4) accents += "\xC3\xA9";  // é
  for (const std::string& nom : {std::string("t.sim"), std::string(247, 'L') + ".SIM", accents + ".SIM"}) {
    SCOPED_TRACE(nom.size());
    projet().fichier = nom;
    projet().fichier_secours.clear();
    const std::string chemin = sauve_secours();
    ASSERT_FALSE(chemin.empty()) << journal();
    const std::string n = fs::path(chemin).filename().string();
    EXPECT_LE(n.size(), platform::file_name_max);
    EXPECT_EQ(n.substr(0, std::min<size_t>(100, nom.size() - 4)), nom.substr(0, std::min<size_t>(100, nom.size() - 4)));
    EXPECT_EQ(n.substr(n.size() - 4), nom.substr(nom.size() - 4));
    EXPECT_EQ(entier_25(chemin), 0);
  }
}
