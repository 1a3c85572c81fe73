/*
 * Exercises cell editing on the variable page. valide_valeur parses typed text into a variable's
 * record. valide_symbole cleans a symbol, refuses duplicates, and carries a rename into literal
 * program texts and the symbol history file. Refusals are reported through the captured journal.
 * The fixture names the project Plant.SIM, gives integer 24 format 1, and names bit 6 MOTOR and
 * input 2 START; lambdas set on liaisons_page_var record program reloads and posted values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "enregistrements/page_litterale.h"
#include "shell/codec/symboles_recents.h"
#include "shell/page_var/cellule_page_var.h"
#include "shell/page_var/liaisons_page_var.h"
#include "enregistrements/liste_surveillance.h"
#include "enregistrements/operande.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace fs = std::filesystem;

namespace {

class CellulePageVar : public ProjetEssai {
 protected:
  capture_journal journal;
  void SetUp() override {
    ProjetEssai::SetUp();
    projet().fichier = "Plant.SIM";
    fiche_projet(ENTIER, 24).format(1);
    fiche_projet(BIT, 6).symbole("MOTOR");
    fiche_projet(ENTREE, 2).symbole("START");
  }
  void TearDown() override {
    desinstalle_table("liaisons_page_var");
    ProjetEssai::TearDown();
  }
  std::string historique() {
    // Reads the rename history kept beside the project file, named after it with _SYMB-HISTORY.txt
    // appended; a missing file reads as an empty string.
    std::ifstream f(fs::path(projet().dossier) / "Plant.SIM_SYMB-HISTORY.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Turns program p into a literal one (code 2) holding texte, with its length field set to the
  // byte count, which renames are expected to keep up to date.
  void litteral(int p, const char* texte) {
    page_litterale& l = page_litterale_bloc(projet().bloc, p);
    l.code(2);
    l.texte(texte);
    l.longueur_texte(static_cast<int16_t>(std::string(texte).size()));
  }
};

TEST_F(CellulePageVar, InitialValueNotationBecomesTheFormat) {
  // Rows type into integer 24, or into row 8 for other kinds. The notation picks the display
  // format: 16# gives 2, plain decimal 1, 2# gives 0, and a real gets 3 and shows with a decimal
  // point. A refused row keeps the previous value and format, so the two rows after -7 still read
  // -7 and format 1.
  struct {
    int genre;
    const char* texte;
    bool accepte;
    int32_t valeur;
    int format;
    const char* montre;
  } cas[] = {
      {ENTIER, "16#FF", true, 255, 2, "16#FF"},   {ENTIER, "12", true, 12, 1, "12"},
      {ENTIER, "2#101", true, 5, 0, "2#101"},     {ENTIER, "-7", true, -7, 1, "-7"},
      {ENTIER, "1.5", false, -7, 1, ""},          {ENTIER, "ABC", false, -7, 1, ""},
      {REEL, "3", true, 0x40400000, 3, "3.0"},    {BIT, "1", true, 1, 0, "1"},
      {BIT, "2", false, 1, 0, ""},
  };
  for (auto& c : cas) {
    const int ligne = c.genre == ENTIER ? 24 : 8;
    const issue_cellule r = valide_valeur(c.genre, ligne, false, c.texte, false);
    EXPECT_EQ(r.accepte, c.accepte) << c.texte;
    EXPECT_EQ(fiche_projet(c.genre, ligne).initiale(), c.valeur) << c.texte;
    EXPECT_EQ(fiche_projet(c.genre, ligne).format(), c.format) << c.texte;
    if (c.accepte) {
      EXPECT_EQ(r.texte, c.montre);
    }
  }
  const auto lignes = journal.lignes();
  ASSERT_EQ(lignes.size(), 3u);
  // Three refusals are logged, each naming the typed text and the kind in brackets.
  EXPECT_EQ(lignes[0], (ligne_capturee{"Inadequate value...", "1.5 (Int)", 12}));
  EXPECT_EQ(lignes[2], (ligne_capturee{"Inadequate value...", "2 (Bool)", 12}));
}

TEST_F(CellulePageVar, CurrentValueIsStoredWhileEditingAndPostedWhileRunning) {
  std::vector<std::pair<operande, int32_t>> postes;
  liaisons_page_var().poste_valeur = [&](const operande& o, int32_t v) {
    postes.push_back({o, v});
    return 1;
  };
  // With the last argument false, 40 goes straight into the record's current value and nothing is
  // posted.
  EXPECT_TRUE(valide_valeur(ENTIER, 24, true, "40", false).accepte);
  EXPECT_EQ(fiche_projet(ENTIER, 24).courante(), 40);
  EXPECT_TRUE(postes.empty());

  // With the last argument true, 16#10 (16) is posted as an operand naming integer 24 and the
  // record keeps 40. The hex notation still sets format 2.
  EXPECT_TRUE(valide_valeur(ENTIER, 24, true, "16#10", true).accepte);
  EXPECT_EQ(fiche_projet(ENTIER, 24).courante(), 40) << "the run thread writes it";
  ASSERT_EQ(postes.size(), 1u);
  EXPECT_EQ(postes[0].first.masque(), T_INT);
  EXPECT_EQ(postes[0].first.type(), ENTIER);
  EXPECT_EQ(postes[0].first.valeur(), 24);
  EXPECT_EQ(postes[0].first.modificateur(), M_INHIBE);
  EXPECT_EQ(postes[0].second, 16);
  EXPECT_EQ(fiche_projet(ENTIER, 24).format(), 2);
}

TEST_F(CellulePageVar, SymbolsAreCleanedAndMustBeUnique) {
  // A dot becomes an underscore, and the accepted symbol heads the recent symbols. Every character
  // in the listed set is replaced the same way.
  issue_cellule r = valide_symbole(BIT, 8, "A.B");
  EXPECT_TRUE(r.accepte);
  EXPECT_EQ(fiche_projet(BIT, 8).symbole(), "A_B");
  EXPECT_EQ(symboles_recents[0], "A_B");
  EXPECT_EQ(symbole_nettoye("(),;:<>=+-*/%#.[]X"), "_________________X");

  journal.vide();
  // Bit 9 may not take MOTOR, which bit 6 already holds; the symbol stays empty and the journal
  // names the holder's kind.
  r = valide_symbole(BIT, 9, "MOTOR");
  EXPECT_FALSE(r.accepte);
  EXPECT_EQ(fiche_projet(BIT, 9).symbole(), "");
  EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"Existing Symbol... MOTOR[Bits]", "", 12}}));

  // Its own symbol typed again is no duplicate; an empty symbol always goes.
  EXPECT_TRUE(valide_symbole(BIT, 6, "MOTOR").accepte);
  EXPECT_TRUE(valide_symbole(BIT, 8, "").accepte);
  EXPECT_EQ(fiche_projet(BIT, 8).symbole(), "");
}

TEST_F(CellulePageVar, RenameGoesIntoLiteralProgramsAndTheHistoryOfMonitoredVariables) {
  // Renaming bit 6 from MOTOR to PUMP replaces whole words only, so MOTOR1 stays. The text shrinks
  // from 34 to 32 bytes, one per replacement, and program 3 is reported once through the hook.
  litteral(3, "IF MOTOR THEN\r\nMOTOR1 := MOTOR ;\r\n");
  std::vector<int> recharges;
  liaisons_page_var().litteral_modifie = [&](int p) { recharges.push_back(p); };
  ASSERT_TRUE(valide_symbole(BIT, 6, "PUMP").accepte);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 3).texte(), "IF PUMP THEN\r\nMOTOR1 := PUMP ;\r\n");
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 3).longueur_texte(), 32);
  EXPECT_EQ(recharges, std::vector<int>{3});
  EXPECT_EQ(historique(), "") << "not monitored";

  // Watching input 2 and bit 6 sends their renames to the history, one tab-separated old/new pair
  // per line, in rename order.
  liste_surveillance& l = surveillance(projet().bloc);
  l.nombre(2);
  l.type(0, ENTREE);
  l.index(0, 2);
  l.type(1, BIT);
  l.index(1, 6);
  ASSERT_TRUE(valide_symbole(BIT, 6, "PUMP2").accepte);
  ASSERT_TRUE(valide_symbole(ENTREE, 2, "GO").accepte);
  EXPECT_EQ(historique(), "PUMP\tPUMP2\nSTART\tGO\n");
}

TEST_F(CellulePageVar, RenameThatWouldOverflowAProgramLeavesItsText) {
  std::string texte;
  while (texte.size() + 2 <= page_litterale::longueur_texte_max) texte += "M ";
  litteral(1, texte.c_str());
  fiche_projet(BIT, 7).symbole("M");
  ASSERT_TRUE(valide_symbole(BIT, 7, "MM").accepte);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 1).texte(), texte);
}

}  // namespace
