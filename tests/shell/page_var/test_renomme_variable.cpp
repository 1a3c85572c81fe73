#include "shell/page_var/renomme_variable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "enregistrements/liste_surveillance.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"

namespace {

class RenommeVariable : public ProjetEssai {
 protected:
  void SetUp() override {
    ProjetEssai::SetUp();
    liste_surveillance& l = surveillance(projet().bloc);
    l.nombre(1);
    l.type(0, ENTIER);
    l.index(0, 25);
  }
  void TearDown() override {
    projet().fichier.clear();
    ProjetEssai::TearDown();
  }
};

// A monitored variable's rename goes to the symbol history; a history that cannot be
// written (here a project name that leaves no room for the file's own) is said.
TEST_F(RenommeVariable, AHistoryThatCannotBeWrittenIsSaid) {
  capture_journal journal;
  struct cas {
    std::string fichier;
    bool ecrit;
  } const table[] = {{"USINE.SIM", true}, {std::string(240, 'N') + ".SIM", false}};
  for (const cas& c : table) {
    journal.vide();
    projet().fichier = c.fichier;
    renomme_variable(ENTIER, 25, "NIVEAU", "HAUTEUR");
    std::ifstream f(projet().dossier + "/" + c.fichier + "_SYMB-HISTORY.txt");
    std::string ligne;
    EXPECT_EQ(static_cast<bool>(std::getline(f, ligne)), c.ecrit) << c.fichier.size();
    if (c.ecrit) EXPECT_EQ(ligne, "NIVEAU\tHAUTEUR");
    const auto lignes = journal.lignes();
    EXPECT_EQ(lignes.size(), c.ecrit ? 0u : 1u) << c.fichier.size();
    if (!c.ecrit && !lignes.empty()) EXPECT_EQ(lignes[0].titre, "Symbol rename");
  }
  // A variable that is not monitored leaves no history and says nothing.
  journal.vide();
  projet().fichier = "USINE.SIM";
  renomme_variable(ENTIER, 26, "A", "B");
  EXPECT_TRUE(journal.lignes().empty());
}

}  // namespace
