/*
 * Tests importing a library into the open project. lie_symboles looks up each library symbol by
 * its name in textes, creates missing ones when allowed, moves or replaces grid steps that the
 * target pages use, and checks that the target pages have room or are blank; on refusal it
 * journals a titled line and leaves the project block as it was. lie_operandes then rebinds each
 * piece's operands to project numbers. The fixture exports a library from the base project, then
 * rewrites the block so the same names lie at other rows or nowhere.
 */
#include "shell/bibliotheque/import_bim.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bibliotheque_essai.h"
#include "shell/bibliotheque/symboles_bim.h"
#include "tests/shell/journal_capture.h"

namespace {

class ImportBim : public BibliothequeEssai {
 protected:
  void SetUp() override {
    BibliothequeEssai::SetUp();
    // Exported from the first project...
    ASSERT_TRUE(ajoute_objets(b, {objet(1200, 10, "Pump P1", {op(T_BOOL, SORTIE, 4, M_NEG), op(T_INT, ENTIER, 22)}),
                                  objet(1200, 60, "Start", {op(T_BOOL, ENTREE, 3)})}));
    std::vector<case_grafcet> cases(2);
    cases[0] = cellule(CASE_ETAPE, op(T_STEP, ETAPE, 2));
    cases[1] = cellule(CASE_TRANSITION, op(T_BOOL, ENTREE, 3));
    ASSERT_TRUE(ajoute_cases(b, 3, 4, 3, 5, cases));
    ASSERT_TRUE(ajoute_blocs(b, {bloc_f(201, "Pump loop", op(T_FLOAT, REEL, 1))}));
    // One lookup name per library symbol, in symbol order; lie_symboles may rewrite entries when a
    // step moves.
    for (const symbole_bim& s : b.symboles) textes.push_back(s.fiche.symbole());
    // ... into another one, where the same names lie elsewhere or nowhere.
    std::fill(bloc.begin(), bloc.end(), 0);
    fiche_projet(SORTIE, 1).symbole("PUMP");
    fiche_projet(ENTREE, 9).symbole("START");
    fiche_projet(ENTIER, 5).symbole("COUNT");
    // Every step row gets a name, then FILLING goes back on step 2.
    for (int i = 0; i < variables_par_type; ++i) {
      char nom[16];
      std::snprintf(nom, sizeof nom, "X_%04d", i);
      fiche_projet(ETAPE, i).symbole(nom);
    }
    fiche_projet(ETAPE, 2).symbole("FILLING");
    fiche_projet(REEL, 1).symbole("FLOW");
    // Snapshot that the refusing tests compare the block against.
    avant = bloc;
  }
  // Sets only the object page and the creation flag; other targets keep choix_import's defaults.
  choix_import choix(bool creation, int page = 0) {
    choix_import c;
    c.cibles[PIECE_OBJETS] = page;
    c.creation_automatique = creation;
    return c;
  }
  bool titre_journalise(const std::string& titre) {
    const auto l = journal.lignes();
    return std::any_of(l.begin(), l.end(), [&](const ligne_capturee& c) { return c.titre == titre; });
  }

  capture_journal journal;
  bibliotheque b;
  std::vector<std::string> textes;
  std::vector<uint8_t> avant;
  refus_import refus;
};

TEST_F(ImportBim, AMissingSymbolWithoutCreationRefusesAndWritesNothing) {
  // LEVEL names no integer here, so without creation the import is refused.
  EXPECT_EQ(textes, (std::vector<std::string>{"PUMP", "LEVEL", "START", "FILLING", "FLOW"}));
  EXPECT_FALSE(lie_symboles(b, textes, choix(false), refus));
  EXPECT_TRUE(refus.texte.empty()) << "the codec's journal line says it";
  EXPECT_TRUE(titre_journalise("Typing Error..."));
  EXPECT_EQ(bloc, avant);
}

TEST_F(ImportBim, CreatedSymbolsTakeTheNextFreePlaceAndTheirRecord) {
  ASSERT_TRUE(lie_symboles(b, textes, choix(true), refus));
  // COUNT at integer 5 is the highest named one, so LEVEL lands on 6.
  EXPECT_EQ(fiche_projet(ENTIER, 6).symbole(), "LEVEL") << "one more than the highest named integer";
  EXPECT_EQ(fiche_projet(ENTIER, 6).initiale(), 75) << "the whole record of the library";
  EXPECT_TRUE(titre_journalise("Auto creating symbol"));
  const auto l = journal.lignes();
  EXPECT_NE(std::find(l.begin(), l.end(), ligne_capturee{"Auto creating symbol", "Integers 6: LEVEL", 10}), l.end());

  // Bound again by name, each operand keeps its own modifier.
  EXPECT_EQ(lie_operandes(b, PIECE_OBJETS, 0), 0);
  // PUMP now binds to output 1, LEVEL to integer 6 and START to input 9.
  objet_graphique o;
  objet_v7_vers_v8(b.objets[0].data(), o);
  EXPECT_EQ(o.variable(0).type(), SORTIE);
  EXPECT_EQ(o.variable(0).valeur(), 1);
  EXPECT_EQ(o.variable(0).modificateur(), M_NEG);
  EXPECT_EQ(o.variable(1).type(), ENTIER);
  EXPECT_EQ(o.variable(1).valeur(), 6);
  objet_v7_vers_v8(b.objets[1].data(), o);
  EXPECT_EQ(o.variable(0).valeur(), 9);
  // Binding the blocks to page 97 also writes 97 as each block's page.
  EXPECT_EQ(lie_operandes(b, PIECE_BLOCS, 97), 0);
  EXPECT_EQ(b.blocs[0].operande_bloc(1).valeur(), 1);
  EXPECT_EQ(b.blocs[0].page(), 97);
}

TEST_F(ImportBim, AFullKindRefusesBeforeCreatingAnything) {
  // Naming every empty integer row leaves no place for LEVEL.
  for (int i = 0; i < variables_par_type; ++i)
    if (fiche_projet(ENTIER, i).symbole().empty()) fiche_projet(ENTIER, i).symbole("I" + std::to_string(i));
  avant = bloc;
  EXPECT_FALSE(lie_symboles(b, textes, choix(true), refus));
  EXPECT_TRUE(titre_journalise("Not enought free variables (Integers 0)"));
  EXPECT_EQ(bloc, avant);
}

TEST_F(ImportBim, StepsOfTheLibraryGridMoveOffTheStepsThePagesUse) {
  // The target project's GRAFCET page 1 uses steps 2 and 7.
  case_bloc(projet().bloc, 1, 0, 0) = cellule(CASE_ETAPE, op(T_STEP, ETAPE, 2));
  case_bloc(projet().bloc, 1, 0, 2) = cellule(CASE_ETAPE, op(T_STEP, ETAPE, 7));
  fiche_projet(ENTIER, 6).symbole("LEVEL");
  avant = bloc;
  choix_import c = choix(false, -1);
  c.cibles[PIECE_GRAFCET] = 0;
  // One flag per library symbol, set only for FILLING, the step held in the library's grid.
  EXPECT_EQ(etapes_de_la_grille(b), (std::vector<bool>{false, false, false, true, false}));
  // Page 1 already uses step 2, so FILLING's step clashes, and without creation that refuses.
  EXPECT_FALSE(lie_symboles(b, textes, c, refus));
  EXPECT_TRUE(titre_journalise("Existing Step"));
  EXPECT_EQ(bloc, avant);

  c.creation_automatique = true;
  ASSERT_TRUE(lie_symboles(b, textes, c, refus));
  EXPECT_EQ(textes[3], "X_0008") << "the step after the highest one used";
  EXPECT_EQ(b.symboles[3].fiche.symbole(), "X_0008");
  const auto l = journal.lignes();
  EXPECT_NE(std::find(l.begin(), l.end(), ligne_capturee{"Auto replacing", "X2 by X8", 10}), l.end());

  // Page 1 holds cells, so it can't take the grid.
  c.cibles[PIECE_GRAFCET] = 1;
  EXPECT_FALSE(lie_symboles(b, textes, c, refus)) << "page 1 is not blank";
  EXPECT_TRUE(titre_journalise("Select a blank Grafcet page"));
}

TEST_F(ImportBim, TargetsWithoutRoomOrNotBlankAreRefused) {
  fiche_projet(ENTIER, 6).symbole("LEVEL");
  // Page 2 gets 126 objects; page 3 stays empty and accepts the same import.
  for (int i = 0; i < 126; ++i) objet_bloc(projet().bloc, 2, i).type_objet(1200);
  avant = bloc;
  EXPECT_FALSE(lie_symboles(b, textes, choix(true, 2), refus)) << "126 + 2 objects + their frame";
  EXPECT_EQ(refus.texte, "Too many objects");
  EXPECT_EQ(bloc, avant);
  EXPECT_TRUE(lie_symboles(b, textes, choix(true, 3), refus));

  // Entry 0 carries page 32 yet, as the message below says, counts as free; entry 3 alone makes
  // page 32 non-blank, as clearing its page then shows.
  bloc_fonction_bloc(projet().bloc, 0).type(199);
  bloc_fonction_bloc(projet().bloc, 0).page(32);
  bloc_fonction_bloc(projet().bloc, 3).type(201);
  bloc_fonction_bloc(projet().bloc, 3).page(32);
  choix_import c = choix(true, -1);
  c.cibles[PIECE_BLOCS] = 32;
  EXPECT_FALSE(lie_symboles(b, textes, c, refus)) << "a block already on that page, past a free entry";
  EXPECT_TRUE(titre_journalise("Select a blank Function page"));
  bloc_fonction_bloc(projet().bloc, 3).page(0);
  EXPECT_TRUE(lie_symboles(b, textes, c, refus));
}

TEST_F(ImportBim, LinesGoToAListAndATextToALiteralProgram) {
  fiche_projet(ENTIER, 6).symbole("LEVEL");
  bibliotheque l;
  ASSERT_TRUE(ajoute_texte(l, "PUMP := START;"));
  std::vector<std::string> t = {"PUMP", "START"};
  ASSERT_EQ(l.symboles.size(), 2u);
  choix_import c;
  // Lines target page 3, which must be a literal program to take a text; a first line commented
  // LITTERAL marks it so.
  c.cibles[PIECE_LIGNES] = 3;
  EXPECT_FALSE(lie_symboles(l, t, c, refus));
  EXPECT_TRUE(titre_journalise("Select a literal program"));
  ligne_bloc(projet().bloc, 3, 0).commentaire("LITTERAL");
  EXPECT_TRUE(lie_symboles(l, t, c, refus));
  // Swapping the text for an equation line makes the same page a refusal that asks for a Ladder
  // page.
  l.vide_piece(PIECE_LIGNES);
  l.lignes.push_back(ligne(LIGNE_EQUATION, {}));
  EXPECT_FALSE(lie_symboles(l, t, c, refus));
  EXPECT_TRUE(titre_journalise("Select a Ladder page"));
}

TEST_F(ImportBim, ReplaceRenamesTheFirstOccurrenceEverywhere) {
  ASSERT_TRUE(ajoute_lignes(b, {ligne(LIGNE_COMMENTAIRE, {})}));
  b.lignes[0].commentaire("pump pump");
  // Matching ignores case and replaces the first match in each string, so "pump pump" keeps its
  // second word.
  remplace_dans_bibliotheque(b, textes, "Pump", "VALVE");
  EXPECT_EQ(textes[0], "VALVE");
  EXPECT_EQ(b.symboles[0].fiche.symbole(), "VALVE");
  EXPECT_EQ(platform::get_text(b.objets[0].data() + objet_bim::LIBELLE, 30), "VALVE P1");
  EXPECT_EQ(b.lignes[0].commentaire(), "VALVE pump");
  EXPECT_EQ(b.blocs[0].libelle(), "VALVE loop");

  bibliotheque l;
  ASSERT_TRUE(ajoute_texte(l, "PUMP := 1; PUMP2 := PUMP;"));
  std::vector<std::string> t = {"PUMP"};
  // In a literal text every match changes, even inside PUMP2.
  remplace_dans_bibliotheque(l, t, "PUMP", "VALVE");
  EXPECT_EQ(l.texte, "VALVE := 1; VALVE2 := VALVE;");
}


// A step of the library's grid that takes another number here: the library's
// literal text names it by its new symbol, as Renumber makes programs do.
TEST_F(ImportBim, TheLiteralTextFollowsTheStepsThatMove) {
  // Page 1 uses step 2, so FILLING moves to step 3, one past the highest used.
  case_bloc(projet().bloc, 1, 0, 0) = cellule(CASE_ETAPE, op(T_STEP, ETAPE, 2));
  fiche_projet(ENTIER, 6).symbole("LEVEL");
  b.litteral = true;
  b.texte = "IF filling THEN PUMP:=1; END_IF;\r\nLEVEL := FILLING_2 + FILLING;";
  avant = bloc;
  choix_import c = choix(true, -1);
  c.cibles[PIECE_GRAFCET] = 0;
  ASSERT_TRUE(lie_symboles(b, textes, c, refus));
  EXPECT_EQ(textes[3], "X_0003");
  // Whole words equal to FILLING, ignoring case, are renamed; FILLING_2 stays.
  EXPECT_EQ(b.texte, "IF X_0003 THEN PUMP:=1; END_IF;\r\nLEVEL := FILLING_2 + X_0003;");

  // Without a move the text stays as it is.
  b.texte = "FILLING := 1;";
  textes[3] = "FILLING";
  b.symboles[3].fiche.symbole("FILLING");
  // With no Grafcet target nothing moves, so the text is kept.
  c.cibles[PIECE_GRAFCET] = -1;
  ASSERT_TRUE(lie_symboles(b, textes, c, refus));
  EXPECT_EQ(b.texte, "FILLING := 1;");
}

}  // namespace
