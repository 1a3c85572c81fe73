/*
 * Checks how a WinExec command line is split and its markers replaced. It also checks the built-in
 * that reads the first line of DOR32_WinExec_n.txt in the project folder, journals it and starts
 * it as a program. decoupe_commande splits only on blanks, keeps quoted words whole and replaces
 * the markers. A missing file answers 0, and a line that starts nothing answers 2.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/fonctions/commande_programme.h"
#include "tests/attente_programme.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

constexpr int code_winexec = 122;

}  // namespace

TEST_F(FichiersFonctions, CommandSplitIntoArguments) {
  const std::string ancien_prog = programme().dossier, ancien_nom = programme().nom;
  // The folder has a space in it, and the project folder holds a marker's text in lower case, to
  // show that replaced text is not scanned again.
  programme().dossier = "/opt/dor 32";
  programme().nom = "dor32nexoEN";
  projet().dossier = "/home/u/<repappli>";
  // Markers match in any case. <REPAPPLI> becomes the project folder plus a slash, <RepDor> the
  // program folder plus a slash, and <appdor> that folder's program. The semicolon row stays three
  // plain words.
  const struct {
    const char* ligne;
    std::vector<std::string> mots;
  } table[] = {
      {"", {}},
      {"  \t ", {}},
      {"prog a  b", {"prog", "a", "b"}},
      {"<REPAPPLI>tool.sh x", {"/home/u/<repappli>/tool.sh", "x"}},
      {"<appdor> -p", {"/opt/dor 32/dor32nexoEN", "-p"}},
      {"\"<RepDor>my tool\" \"a b\" \"\"", {"/opt/dor 32/my tool", "a b", ""}},
      {"x;rm -rf /", {"x;rm", "-rf", "/"}},
  };
  for (const auto& c : table) EXPECT_EQ(decoupe_commande(c.ligne), c.mots) << c.ligne;
  // Each marker is replaced once with its slash, even though the replacement text itself spells
  // the marker.
  EXPECT_EQ(remplace_reperes("<REPAPPLI><REPAPPLI>"), "/home/u/<repappli>//home/u/<repappli>/");
  programme().dossier = ancien_prog;
  programme().nom = ancien_nom;
}

TEST_F(FichiersFonctions, WinExecStartsTheProjectProgram) {
  // The mark is written whole under its name: once it is there, so is its text.
  ecrit("marque.sh", "#!/bin/sh\necho \"$1\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"\n");
  // owner_all makes the script executable.
  std::filesystem::permissions(dossier_ / "marque.sh", std::filesystem::perms::owner_all);
  // The line ends in CRLF and a second line follows; only the first line is used.
  ecrit("DOR32_WinExec_3.txt", "<REPAPPLI>marque.sh \"a b\" <REPAPPLI>fait.txt\r\nignored second line\n");
  EXPECT_EQ(appelle(code_winexec, 3, 1), 33);
  // The journal shows the line with its markers replaced, in colour 14.
  EXPECT_EQ(journal_capture().lignes(),
            (std::vector<appel_journal>{
                {"WinExec", projet().dossier + "/marque.sh \"a b\" " + projet().dossier + "/fait.txt", 14}}));
  // The program runs on its own, so the test waits for its mark.
  ASSERT_TRUE(attend_programme([&] { return std::filesystem::exists(dossier_ / "fait.txt"); }))
      << "the started program did not write its mark";
  EXPECT_EQ(lit("fait.txt"), "a b\n") << "the quoted argument reaches the program whole";
}

TEST_F(FichiersFonctions, WinExecFailures) {
  // A missing file answers 0 and journals its name in colour 12.
  EXPECT_EQ(appelle(code_winexec, 4, 0), 0);
  EXPECT_EQ(journal_capture().lignes(),
            (std::vector<appel_journal>{{"DOR32_WinExec_4.txt", "WinExec file does not exist on .SIM directory", 12}}));
  const struct {
    const char* nom;
    std::string contenu;
  } table[] = {
      {"empty file", ""},
      {"blank line", "   \n"},
      {"missing program", "<REPAPPLI>absent_program\n"},
      {"shell line is not a shell", "true; touch " + chemin("injecte") + "\n"},
      {"long line cut", std::string(400, 'z') + "\n"},
  };
  for (const auto& c : table) {
    ecrit("DOR32_WinExec_5.txt", c.contenu);
    EXPECT_EQ(appelle(code_winexec, 5, 0), 2) << c.nom;
  }
  // The semicolon line was not run through a shell, so touch never made the file.
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "injecte"));
}
