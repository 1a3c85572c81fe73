// The save of an end the program does not choose: only a project read whole and
// opened is written; one only named is left byte for byte as it is on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/projet/sauvegarde_fin.h"
#include "shell/projet/sauve_projet.h"
#include "shell/variables/types_donnees.h"
#include "shell/variables/variables_systeme.h"
#include "tests/shell/projet_test.h"

namespace {

class SauvegardeFin : public ProjetTest {
 protected:
  void TearDown() override {
    desinstalle_table("liaisons_projet");
    ProjetTest::TearDown();
  }
};

TEST_F(SauvegardeFin, OnlyAProjectReadWholeAndOpenedIsWritten) {
  struct cas {
    const char* nom;
    bool lu;
    bool ecrit;
    const char* ligne;
  };
  const cas table[] = {
      {"named by the command line, not read yet", false, false, "Program end \tNo project open"},
      {"read whole and opened", true, true, "Program end \tProject saved, not closed"},
  };
  int32_t valeur = 0;
  variable_bloc(projet().bloc, ENTIER, 25).symbole("NIVEAU");
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    choisit_fichier("t.sim");
    ASSERT_EQ(sauve_projet(SAUVER_NOUVEAU), SAUVE_FAIT);
    const std::vector<uint8_t> avant = lit("t.sim");
    efface_journal();
    // What the block holds now differs from the file: blank, half read, or edited.
    variable_bloc(projet().bloc, ENTIER, 25).initiale(++valeur);
    projet().lu_et_ouvert = c.lu;
    int saisies = 0;
    liaisons_projet().garde_saisies = [&] { ++saisies; };

    sauve_avant_fin("Program end", "The display was lost");

    EXPECT_NE(journal().find("Program end \tThe display was lost"), std::string::npos) << journal();
    EXPECT_NE(journal().find(c.ligne), std::string::npos) << journal();
    EXPECT_EQ(lit("t.sim") != avant, c.ecrit);
    EXPECT_EQ(existe("t.BAK"), c.ecrit) << "a backup only of a save";
    EXPECT_FALSE(existe("t.TMP"));
    EXPECT_EQ(saisies, c.ecrit ? 1 : 0) << "the views' entries are taken before the save";
    std::filesystem::remove(dossier / "t.BAK");
  }
}

}  // namespace
