/*
 * Tests sauve_projet against a real temporary folder: SAUVER writes to the project's current file,
 * while SAUVER_NOUVEAU and SAUVER_SOUS go through the Save dialog bound by choisit_fichier. Most
 * tests save once, edit the block through variable_bloc, save again and then inspect the folder
 * listing, the bytes on disk and the journal TANDORIL.LOG. Faults are injected through the
 * platform's global file fault hook, which is reset after use so later operations write normally.
 * The cases cover the .BAK backup, the .DAT copy, protected or uncreatable targets, cancelled
 * dialogs and interrupted writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/projet_test.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/variables_systeme.h"
#include "shell/projet/projet_ouvert.h"

namespace fs = std::filesystem;

namespace {

class SauveProjet : public ProjetTest {
 protected:
  // The project saved once as t.sim through Save as.
  void premiere_sauvegarde() {
    choisit_fichier("t.sim");
    ASSERT_EQ(sauve_projet(SAUVER_NOUVEAU), SAUVE_FAIT);
    // Clearing the journal means later searches see only what the save under test logged.
    efface_journal();
  }
  std::vector<std::string> fichiers() const {
    std::vector<std::string> n;
    // The journal is left out so listings compare only the project's own files.
    for (auto& e : fs::directory_iterator(dossier))
      if (e.path().filename() != "TANDORIL.LOG") n.push_back(e.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(n.begin(), n.end());
    return n;
  }
};

}  // namespace

TEST_F(SauveProjet, SaveWithoutChangeKeepsTheBackup) {
  premiere_sauvegarde();
  // With nothing changed, the save still reports SAUVE_FAIT but journals that it found no change
  // and writes no backup.
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  EXPECT_NE(journal().find("\tNo modification found \tT.SIM"), std::string::npos);
  EXPECT_EQ(fichiers(), std::vector<std::string>{"t.sim"}) << "no NAME.TMP left, no NAME.BAK made";
}

TEST_F(SauveProjet, SaveWithChangeKeepsThePreviousFileAsBackup) {
  premiere_sauvegarde();
  std::vector<uint8_t> ancien = lit("t.sim");
  variable_bloc(projet().bloc, BIT, 9).symbole("MOTEUR");
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  EXPECT_NE(journal().find("\tSaving Project \tT.SIM"), std::string::npos);
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"t.BAK", "t.sim"}));
  EXPECT_TRUE(lit("t.BAK") == ancien);
  // Naming one more bit makes the file 5 * 44 bytes longer; other tests check the same growth
  // after the same edit.
  EXPECT_EQ(lit("t.sim").size(), ancien.size() + 5 * 44);
}

TEST_F(SauveProjet, ExistingSideFilesAreFoundWithoutRegardToCase) {
  premiere_sauvegarde();
  { std::ofstream(chemin("T.bak")) << "old"; }
  variable_bloc(projet().bloc, BIT, 9).symbole("MOTEUR");
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"T.bak", "t.sim"}));
  EXPECT_EQ(lit("T.bak").size(), 58451u);
}

TEST_F(SauveProjet, WriteProtectedTargetIsAFailure) {
  premiere_sauvegarde();
  std::vector<uint8_t> ancien = lit("t.sim");
  // With only owner read permission the target cannot be written; the save must fail with
  // SAUVE_PROTEGE, leave the file unchanged and make no backup.
  fs::permissions(chemin("t.sim"), fs::perms::owner_read);
  variable_bloc(projet().bloc, BIT, 9).symbole("MOTEUR");
  int r = sauve_projet(SAUVER);
  EXPECT_EQ(r, SAUVE_PROTEGE);
  EXPECT_FALSE(sauvegarde_reussie(r)) << "closing must not drop the edits";
  EXPECT_NE(journal().find("\tSaving file... \tWrite_Access denied"), std::string::npos);
  EXPECT_TRUE(lit("t.sim") == ancien);
  EXPECT_EQ(fichiers(), std::vector<std::string>{"t.sim"});

  // Save as over it clears the protection and writes.
  choisit_fichier("t.sim");
  EXPECT_EQ(sauve_projet(SAUVER_SOUS), SAUVE_FAIT);
  // The same growth as a plain save shows the edit was written this time.
  EXPECT_EQ(lit("t.sim").size(), ancien.size() + 5 * 44);
}

TEST_F(SauveProjet, SaveToAMissingFileIsRefusedAsProtected) {
  // No first save was made, so t.sim does not exist and SAUVER refuses without creating anything.
  EXPECT_EQ(sauve_projet(SAUVER), SAUVE_PROTEGE);
  EXPECT_TRUE(fichiers().empty());
}

TEST_F(SauveProjet, UncreatableTargetIsJournalled) {
  premiere_sauvegarde();
  // A false return makes that file operation fail, so only the create step fails and the save ends
  // in SAUVE_ECHEC.
  platform::set_file_fault_hook([](const char* operation) { return std::string(operation) != "create"; });
  EXPECT_EQ(sauve_projet(SAUVER), SAUVE_ECHEC);
  platform::set_file_fault_hook(nullptr);
  EXPECT_NE(journal().find("\tT.SIM \tImpossible to save"), std::string::npos);
}

TEST_F(SauveProjet, SaveAsNamesTheProject) {
  // Each row gives what is typed, the file name kept as typed, and the upper-cased project name;
  // "essai" has no extension, so ".SIM" is added.
  const struct { const char* tape; const char* fichier; const char* nom; } table[] = {
      {"essai", "essai.SIM", "ESSAI.SIM"},
      {"Essai.sim", "Essai.sim", "ESSAI.SIM"},
      {"sous/b.Sim", "b.Sim", "B.SIM"},
  };
  fs::create_directories(dossier / "sous");
  std::vector<int> vues;
  liaisons_projet().affiche_vue = [&](int v) { vues.push_back(v); };
  for (auto c : table) {
    liaisons_projet().dialogue_sauvegarde = [&](const std::string& d, const std::string&) {
      // The answer is the dialog's folder joined to the typed text, so "sous/b.Sim" lands in the
      // subfolder and the project's folder follows it.
      return choix_fichier{true, d + "/" + c.tape, 0};
    };
    std::string attendu_dossier = (dossier / fs::path(c.tape).parent_path()).string();
    // For "essai" the parent path is empty, so the joined path ends in a separator that is dropped
    // to match projet().dossier.
    if (attendu_dossier.back() == '/') attendu_dossier.pop_back();
    // Reset on each round because an earlier Save as into "sous" moved the project's folder.
    projet().dossier = dossier.string();
    ASSERT_EQ(sauve_projet(SAUVER_SOUS), SAUVE_FAIT) << c.tape;
    EXPECT_EQ(projet().fichier, c.fichier);
    EXPECT_EQ(projet().nom, c.nom);
    EXPECT_EQ(projet().dossier, attendu_dossier);
    EXPECT_TRUE(platform::file_exists(projet().dossier + "/" + c.fichier));
  }
  // Each successful Save as asks for view 301 once.
  EXPECT_EQ(vues, (std::vector<int>{301, 301, 301}));
}

TEST_F(SauveProjet, CancelledSaveAsIsJournalled) {
  bool vues_fermees = false;
  liaisons_projet().ferme_vues = [&] { vues_fermees = true; return true; };
  liaisons_projet().dialogue_sauvegarde = [](const std::string&, const std::string&) {
    // The cancel code 0x3002 appears in the journal as "3002".
    return choix_fichier{false, "", 0x3002};
  };
  EXPECT_EQ(sauve_projet(SAUVER_SOUS), SAUVE_ECHEC);
  EXPECT_TRUE(vues_fermees);
  EXPECT_NE(journal().find("\tSave error code 3002 \t\n"), std::string::npos);
  // ferme_vues returning false means a view will not close; Save as then stops without writing a
  // journal line.
  liaisons_projet().ferme_vues = [] { return false; };
  efface_journal();
  EXPECT_EQ(sauve_projet(SAUVER_SOUS), SAUVE_ECHEC);
  EXPECT_EQ(journal(), "") << "a view with a dialog open stops Save as";
}

TEST_F(SauveProjet, BackupPeriodCreatesTheDatFile) {
  premiere_sauvegarde();
  // A backup period in the header makes the save also write t.DAT, byte for byte equal to t.sim.
  entete(projet().bloc).periode_sauvegarde(2);
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  EXPECT_TRUE(lit("t.DAT") == lit("t.sim"));
  EXPECT_NE(journal().find("\tDAT file created \t" + chemin("t.DAT")), std::string::npos);
}

// A save interrupted at any step (a write, a flush or a rename failing as on a
// full disk) leaves the project on disk whole: the old file or the new one.
TEST_F(SauveProjet, InterruptedSaveAlwaysLeavesAWholeProject) {
  premiere_sauvegarde();
  // Period 1 makes every save write t.DAT too, so each failure point is checked against both
  // files.
  entete(projet().bloc).periode_sauvegarde(1);
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  const std::vector<uint8_t> ancien = lit("t.sim");
  variable_bloc(projet().bloc, ENTIER, 30).symbole("NIVEAU");
  const std::vector<uint8_t> nouveau = image_sim(projet().bloc, projet().dico);
  // Different sizes ensure that a partly written file cannot equal either image.
  ASSERT_NE(ancien.size(), nouveau.size());

  int n = 1;
  for (;; ++n) {
    int appels = 0;
    // The hook counts every file operation and fails only the n-th; n grows until a save needs
    // fewer than n operations, that is, until it runs without a fault.
    platform::set_file_fault_hook([&](const char*) { return ++appels != n; });
    int r = sauve_projet(SAUVER);
    platform::set_file_fault_hook(nullptr);
    std::vector<uint8_t> disque = lit("t.sim");
    EXPECT_TRUE(disque == ancien || disque == nouveau) << "failure at operation " << n;
    for (auto& f : fichiers()) EXPECT_EQ(f.find(".sim."), std::string::npos) << "temporary file left: " << f;
    EXPECT_FALSE(existe("t.TMP")) << n;
    std::vector<uint8_t> dat = lit("t.DAT");
    EXPECT_TRUE(dat == ancien || dat == nouveau) << "NAME.DAT whole after failure at " << n;
    if (appels < n) {
      EXPECT_EQ(r, SAUVE_FAIT);
      break;
    }
    // Put the old file back for the next try.
    platform::write_file_atomic(chemin("t.sim"), ancien.data(), ancien.size());
    platform::write_file_atomic(chemin("t.DAT"), ancien.data(), ancien.size());
  }
  // Reaching n above 5 means at least five separate failure points were tried.
  EXPECT_GT(n, 5) << "the save went through several steps";
  EXPECT_TRUE(lit("t.sim") == nouveau);
  EXPECT_TRUE(lit("t.BAK") == ancien);
}

// A project opened through a symbolic link is saved into the file the link leads
// to; the link stays.
TEST_F(SauveProjet, SaveThroughASymbolicLinkWritesItsTarget) {
  premiere_sauvegarde();
  fs::create_directories(dossier / "partage");
  fs::rename(dossier / "t.sim", dossier / "partage" / "t.sim");
  // The link target is relative and resolves inside the test folder.
  fs::create_symlink("partage/t.sim", dossier / "t.sim");
  const std::vector<uint8_t> ancien = lit("partage/t.sim");
  variable_bloc(projet().bloc, BIT, 9).symbole("MOTEUR");
  ASSERT_EQ(sauve_projet(SAUVER), SAUVE_FAIT);
  EXPECT_TRUE(fs::is_symlink(dossier / "t.sim"));
  EXPECT_EQ(lit("partage/t.sim").size(), ancien.size() + 5 * 44);
  // The backup goes beside the link, in the project's folder, while the new bytes go to
  // partage/t.sim.
  EXPECT_TRUE(lit("t.BAK") == ancien);
}
