/*
 * Tests cut, copy, paste, insert and delete on the variable page's bit rows. The fixture names
 * bits 6 to 8 A, B and C, with initial values 0 to 2 and current values 10 to 12. It also puts an
 * object on page 0 animated by bit 7, so moves can be checked against its reference. Clipboard
 * blocks are runs of fiche_variable::taille-byte records. lit_bloc_variables and
 * defaut_bloc_variables judge a block before colle_lignes writes it, and refused commands log one
 * journal line under the command's name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "shell/page_var/presse_papier_variables.h"
#include "shell/page_var/structure_page_var.h"
#include "shell/variables/variables_systeme.h"
#include "enregistrements/objet_graphique.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class StructurePageVar : public ProjetEssai {
 protected:
  capture_journal journal;
  etat_page_var e;
  void SetUp() override {
    ProjetEssai::SetUp();
    e.genre = BIT;
    const char* noms[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      fiche_variable& f = fiche_projet(BIT, 6 + i);
      f.symbole(noms[i]);
      f.initiale(i);
      f.courante(10 + i);
    }
    // An object of page 0 animated by bit 7.
    objet_graphique& o = objet_bloc(projet().bloc, 0, 0);
    o.type_objet(700);
    o.variable(0) = op(T_BOOL, BIT, 7);
  }
  // Replaces the selection with exactly the listed rows, indexing e.selection by row.
  void selectionne(std::initializer_list<int> lignes) {
    e.vide_selection();
    for (int l : lignes) e.selection[static_cast<size_t>(l)] = true;
  }
};

TEST_F(StructurePageVar, CutThenPasteMovesVariablesWithTheirReferences) {
  // Cutting rows 6 to 8 returns three records, empties the rows, and records kind BIT and first
  // row 6 in e.copie. Pasting at row 20 then fills rows 20 to 22 in order with their values, and
  // the object that used bit 7 now points at 21, where B went.
  selectionne({6, 7, 8});
  const std::vector<uint8_t> bloc = coupe_lignes(e);
  ASSERT_EQ(bloc.size(), 3 * fiche_variable::taille);
  EXPECT_EQ(fiche_projet(BIT, 7).symbole(), "");
  EXPECT_EQ(e.copie.genre, BIT);
  EXPECT_EQ(e.copie.premiere, 6);

  selectionne({20});
  ASSERT_TRUE(colle_lignes(e, bloc));
  EXPECT_EQ(fiche_projet(BIT, 20).symbole(), "A");
  EXPECT_EQ(fiche_projet(BIT, 21).symbole(), "B");
  EXPECT_EQ(fiche_projet(BIT, 21).courante(), 11);
  EXPECT_EQ(fiche_projet(BIT, 22).symbole(), "C");
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 0).variable(0).valeur(), 21) << "the object follows B";
}

TEST_F(StructurePageVar, CopyOfADefinedVariableIsNotPastedElsewhere) {
  selectionne({6});
  // A copy leaves A on bit 6, so pasting it at row 12 would duplicate the symbol: the paste is
  // refused with the existing-symbol message.
  const std::vector<uint8_t> bloc = copie_lignes(e);
  ASSERT_EQ(bloc, bloc_variables(std::span<const fiche_variable>(&fiche_projet(BIT, 6), 1)));
  journal.vide();
  selectionne({12});
  colle_lignes(e, bloc);
  EXPECT_EQ(fiche_projet(BIT, 12).symbole(), "");
  EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"Existing Symbol... A[Bits]", "", 12}}));
}

// A block made elsewhere is refused whole when any field of any record is one the
// page could not have written, and the journal says which.
TEST_F(StructurePageVar, DamagedBlocksAreRefusedWithTheirReason) {
  // A zeroed record whose symbol is Z reads back and has no fault.
  std::vector<uint8_t> bon(fiche_variable::taille, 0);
  bon[fiche_variable::SYMBOLE] = 'Z';
  EXPECT_TRUE(lit_bloc_variables(bon).has_value());
  EXPECT_EQ(defaut_bloc_variables(bon), nullptr);

  struct cas {
    const char* nom;
    std::function<void(std::vector<uint8_t>&)> abime;
    int genre;
    std::string raison;
  };
  // Builds a damage step that writes one byte at an offset inside the second record.
  auto champ = [](size_t position, uint8_t valeur) {
    return [=](std::vector<uint8_t>& b) { b[fiche_variable::taille + position] = valeur; };
  };
  const std::vector<cas> table = {
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, BIT, " : The clipboard block is empty"},
      {"short", [](std::vector<uint8_t>& b) { b.resize(10); }, BIT,
       " : The clipboard block is not a whole number of variables"},
      {"a record and a piece", [](std::vector<uint8_t>& b) { b.resize(b.size() + 7); }, BIT,
       " : The clipboard block is not a whole number of variables"},
      {"symbol without its end",
       [](std::vector<uint8_t>& b) {
         // Fills the second record's whole symbol field, leaving no terminating zero.
         for (size_t i = 0; i < fiche_variable::taille_symbole; ++i) b[fiche_variable::taille + fiche_variable::SYMBOLE + i] = 'Z';
       },
       BIT, " : A symbol of the clipboard block has no end"},
      {"control character", champ(fiche_variable::SYMBOLE + 1, 0x07), BIT,
       " : A symbol of the clipboard block holds a forbidden character"},
      {"hash", champ(fiche_variable::SYMBOLE + 1, '#'), BIT,
       " : A symbol of the clipboard block holds a forbidden character"},
      {"display format 0xEE", champ(fiche_variable::FORMAT, 0xEE), BIT,
       " : A display format of the clipboard block is not 0 to 3"},
      {"forcing flag 0x55", champ(fiche_variable::FORCAGE, 0x55), BIT,
       " : A forcing flag of the clipboard block is not 0 or 1"},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.nom);
    // The second record is the damaged one: the first, sound, is not pasted either.
    std::vector<uint8_t> b = bon;
    // Two records, the second renamed Y so the symbols differ and the block would paste as Z and Y
    // without the damage.
    b.insert(b.end(), bon.begin(), bon.end());
    b[fiche_variable::taille + fiche_variable::SYMBOLE] = 'Y';
    c.abime(b);
    e.genre = c.genre;
    selectionne({12});
    journal.vide();
    // Every case refuses the paste, logs its reason under Paste Variable and leaves rows 12 and 13
    // empty.
    EXPECT_FALSE(colle_lignes(e, b));
    EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"Paste Variable", c.raison, 12}}));
    EXPECT_EQ(fiche_projet(c.genre, 12).symbole(), "");
    EXPECT_EQ(fiche_projet(c.genre, 13).symbole(), "");
  }
  // More than 32 records: the first 32 only.
  std::vector<uint8_t> long_bloc(40 * fiche_variable::taille, 0);
  // A 40-record block is read as its first 32 records, not refused.
  EXPECT_EQ(lit_bloc_variables(long_bloc)->size(), 32u);
}

TEST_F(StructurePageVar, PasteStopsAtANamedRowThatIsNotSelected) {
  // With KEEP on row 11, a three-record paste at row 10 writes A and stops, leaving row 11 as KEEP
  // and row 12 empty.
  selectionne({6, 7, 8});
  std::vector<uint8_t> bloc = coupe_lignes(e);
  fiche_projet(BIT, 11).symbole("KEEP");
  selectionne({10});
  colle_lignes(e, bloc);
  EXPECT_EQ(fiche_projet(BIT, 10).symbole(), "A");
  EXPECT_EQ(fiche_projet(BIT, 11).symbole(), "KEEP");
  EXPECT_EQ(fiche_projet(BIT, 12).symbole(), "");
}

TEST_F(StructurePageVar, InsertAndDelete) {
  // Inserting two blank rows at 6 pushes A and B to 8 and 9, drops the last two bits so LAST on 31
  // is lost, and moves the object's reference from 7 to 9. Deleting the same rows shifts
  // everything back by two.
  fiche_projet(BIT, 31).symbole("LAST");
  selectionne({6, 7});
  ASSERT_TRUE(insere_lignes(e));
  EXPECT_EQ(fiche_projet(BIT, 6).symbole(), "");
  EXPECT_EQ(fiche_projet(BIT, 8).symbole(), "A");
  EXPECT_EQ(fiche_projet(BIT, 9).symbole(), "B");
  EXPECT_EQ(fiche_projet(BIT, 31).symbole(), "") << "the last two are lost";
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 0).variable(0).valeur(), 9);

  ASSERT_TRUE(supprime_lignes(e));
  EXPECT_EQ(fiche_projet(BIT, 6).symbole(), "A");
  EXPECT_EQ(fiche_projet(BIT, 7).symbole(), "B");
  EXPECT_EQ(objet_bloc(projet().bloc, 0, 0).variable(0).valeur(), 7);

  // ETAPE rows take no insert, and copying them gives an empty block.
  e.genre = ETAPE;
  EXPECT_FALSE(insere_lignes(e));
  EXPECT_TRUE(copie_lignes(e).empty());
}

}  // namespace

namespace {

// A selection that a search left on a system row (bit 4, SYS_RAZ_FORCAGE) moves,
// empties and overwrites nothing, and says so.
TEST_F(StructurePageVar, SelectionStartingOnASystemRowIsRefused) {
  // Bit 6's record is taken before its row is emptied, so pasting it later does not duplicate A.
  const std::vector<uint8_t> bloc = bloc_variables(std::span<const fiche_variable>(&fiche_projet(BIT, 6), 1));
  fiche_projet(BIT, 6).symbole("");
  // Copy of the whole project block, compared byte for byte after each command.
  const auto avant = std::vector<uint8_t>(projet().bloc, projet().bloc + taille_bloc_projet);
  struct cas {
    const char* commande;
    bool (*fait)(etat_page_var&, const std::vector<uint8_t>&);
  };
  const cas commandes[] = {
      {"Cut Variable", [](etat_page_var& e, const std::vector<uint8_t>&) { return !coupe_lignes(e).empty(); }},
      {"Paste Variable", [](etat_page_var& e, const std::vector<uint8_t>& b) { return colle_lignes(e, b); }},
      {"Insert Variable", [](etat_page_var& e, const std::vector<uint8_t>&) { return insere_lignes(e); }},
      {"Delete Variable", [](etat_page_var& e, const std::vector<uint8_t>&) { return supprime_lignes(e); }},
  };
  for (const cas& c : commandes) {
    // Row 4 is a system row. Each command returns false, changes no byte and logs its own name
    // with the system-variable reason.
    selectionne({4, 5});
    journal.vide();
    EXPECT_FALSE(c.fait(e, bloc)) << c.commande;
    EXPECT_TRUE(std::equal(avant.begin(), avant.end(), projet().bloc)) << c.commande << " changed the project";
    EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{c.commande, " : System variables cannot be changed", 12}}))
        << c.commande;
  }
  // From the first free row on, the commands work.
  selectionne({5});
  // The block saved from bit 6 lands on row 5 alone.
  EXPECT_TRUE(colle_lignes(e, bloc));
  EXPECT_EQ(fiche_projet(BIT, 5).symbole(), "A");
}

}  // namespace
