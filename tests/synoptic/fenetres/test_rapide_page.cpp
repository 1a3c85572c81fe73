#include "synoptic/fenetres/rapide_page.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "edition_page_essai.h"
#include "shell/journal/message_journal.h"
#include "synoptic/fenetres/menus_page.h"
#include "tests/nom_temporaire.h"

using namespace essai_edition;

namespace {

struct rapide : page_editee {
  std::filesystem::path dossier = chemin_temporaire("rapide_page_essai");
  std::vector<std::pair<std::string, std::string>> journal;
  void SetUp() override {
    page_editee::SetUp();
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.emplace_back(t, x); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    unsetenv("VISUAL");
    std::filesystem::remove_all(dossier);
    page_editee::TearDown();
  }
};

}  // namespace

// The label names a text file of the project folder, which opens in the user's
// editor ($VISUAL), started on its own: the window goes on at once.
TEST_F(rapide, ModifyTextOpensTheLabelsFileOfTheProjectFolderInTheUsersEditor) {
  // The editor waits for the test's go (at most ten seconds) before it writes down
  // what it opened, whole at once: the file is there with its content or not at all.
  const std::filesystem::path editeur = dossier / "editeur.sh", vu = dossier / "vu.txt", va = dossier / "va";
  {
    std::ofstream s(editeur);
    s << "#!/bin/sh\nn=0\nwhile [ ! -e '" << va.string() << "' ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
      << "printf '%s' \"$1\" > '" << vu.string() << ".tmp' && mv '" << vu.string() << ".tmp' '" << vu.string() << "'\n";
  }
  std::filesystem::permissions(editeur, std::filesystem::perms::owner_all);
  setenv("VISUAL", editeur.c_str(), 1);
  projet().dossier = dossier.string();
  essai.objet(0, 704, 20, 20, 60, 60).libelle(u"NOTES.TXT");
  page_ima& p = essai.ouvre();
  clic(p, 40, 40);
  p.EvCommand(20027);
  EXPECT_FALSE(std::filesystem::exists(vu)) << "the editor is not waited for";
  std::ofstream{va};
  std::ifstream f(dossier / "NOTES.TXT");
  std::string ligne;
  std::getline(f, ligne);
  EXPECT_EQ(ligne, "Votre texte...") << "a missing file is made";
  // The editor runs on its own: its write is waited for. The bound only keeps a
  // broken run from hanging.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(vu) && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(vu)) << "the editor did not write down the file it opened";
  std::ifstream lu_par_editeur(vu);
  std::getline(lu_par_editeur, ligne);
  EXPECT_EQ(ligne, (dossier / "NOTES.TXT").string());

  // A label that names another folder opens nothing.
  lu(0).libelle(u"../../etc/passwd");
  journal.clear();
  p.EvCommand(20027);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().first, "Not a file of the project folder:");
  EXPECT_FALSE(std::filesystem::exists(dossier / "../../etc/passwd.new"));
  projet().dossier.clear();
}

TEST_F(rapide, RotateGroupTurnsTheMembersAndMakesTheGroupAgain) {
  essai.objet(0, 104, 140, 95, 150, 105);
  essai.objet(1, 104, 50, 95, 60, 105);
  page_ima& p = essai.ouvre();
  touche(p, Qt::Key_A, Qt::ControlModifier);
  touche(p, Qt::Key_G);
  ASSERT_EQ(lu(2).type_objet(), 50);
  repond("90");
  p.EvCommand(20026);
  EXPECT_EQ(demande, "Angle(°)");
  EXPECT_EQ(propose, "45");
  EXPECT_LT(lu(0).ya(), 60) << "the right member went above the centre";
  EXPECT_GT(lu(1).ya(), 130) << "the left one below";
  EXPECT_EQ(lu(2).type_objet(), 50) << "a frame again, round the moved members";
  EXPECT_EQ(lu(2).groupe(), lu(0).groupe());
  EXPECT_LE(lu(2).ya(), lu(0).ya());
  EXPECT_GE(lu(2).yb(), lu(1).yb());
  touche(p, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(lu(0).ya(), 95) << "one undo";
}
