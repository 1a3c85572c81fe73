/*
 * Exercises renumerote_etapes, which numbers the selected steps from an origin upward, skips
 * numbers in use and returns how many steps it changed. The change follows to jumps and
 * receptivities on every page, to the step's symbol record and to literal program texts, which are
 * marked to be compiled again. The etapes_utilisees table passed in is updated: new numbers are
 * marked and old ones freed.
 */
#include "editors/grafcet/renumerote_etapes.h"

#include "enregistrements/page_litterale.h"
#include "shell/page_var/liaisons_page_var.h"
#include "tests/editors/grafcet/grafcet_edition_essai.h"

class RenumeroteEtapes : public GrafcetEdition {
 protected:
  // A literal page whose compile count is set to 3, so a test can tell whether renumbering reset
  // it to -1.
  void litteral(int p, const char* texte) {
    page_litterale& l = page_litterale_bloc(projet().bloc, p);
    l.entete().commentaire("LITTERAL");
    l.code(2);
    l.texte(texte);
    l.nombre_compile(3);
  }
  etapes_utilisees etapes() {
    etapes_utilisees e;
    e.reconstruit(projet().bloc);
    return e;
  }
};

TEST_F(RenumeroteEtapes, StepsDownAColumnTakeTheFreeNumbersFromTheOrigin) {
  etape(0, 2, 0, 0);
  etape(0, 2, 2, 1);
  etape(0, 2, 4, 2);
  etape(0, 5, 0, 4);  // not selected: 4 is borne
  etapes_utilisees e = etapes();
  // The search starts at 0. The selection's own 0, 1 and 2 and the unselected 4 are in use, so the
  // three steps get 3, 5 and 6, and 0..2 are freed.
  EXPECT_EQ(renumerote_etapes(0, {2, 2, 0, 19}, 0, e), 3);
  EXPECT_EQ(C(0, 2, 0).variable().valeur(), 3);
  EXPECT_EQ(C(0, 2, 2).variable().valeur(), 5);
  EXPECT_EQ(C(0, 2, 4).variable().valeur(), 6);
  for (int n : {3, 4, 5, 6}) EXPECT_TRUE(e.utilisee(n)) << n;
  for (int n : {0, 1, 2}) EXPECT_FALSE(e.utilisee(n)) << n;
}

TEST_F(RenumeroteEtapes, NumbersFromTheOriginZeroGiveThreeFourFiveWhenFree) {
  etape(0, 2, 0, 0);
  etape(0, 2, 2, 1);
  etape(0, 2, 4, 2);
  etapes_utilisees e = etapes();
  renumerote_etapes(0, {2, 2, 0, 4}, 0, e);
  EXPECT_EQ(C(0, 2, 0).variable().valeur(), 3);
  EXPECT_EQ(C(0, 2, 2).variable().valeur(), 4);
  EXPECT_EQ(C(0, 2, 4).variable().valeur(), 5);
}

TEST_F(RenumeroteEtapes, AUserSymbolMovesWithItsStepAndReceptivitiesFollow) {
  etape(0, 1, 1, 2);
  transition(0, 1, 2);
  transition(1, 4, 4, ETAPE, 2);  // a receptivity on step 2, on another page
  saut(0, 1, 6, 2);
  fiche_projet(ETAPE, 2).symbole("FILLING");
  litteral(3, "IF FILLING THEN B_0010 := 1; END_IF;");
  etapes_utilisees e = etapes();
  // The receptivity on page 1 has type ETAPE and value 2, so it names step 2.
  ASSERT_EQ(renumerote_etapes(0, {1, 1, 1, 1}, 7, e), 1);
  EXPECT_EQ(C(0, 1, 1).variable().valeur(), 7);
  EXPECT_EQ(C(1, 4, 4).variable().valeur(), 7) << "the receptivity names the moved step";
  EXPECT_EQ(C(0, 1, 6).variable().valeur(), 7) << "so does the jump";
  // The user symbol moves to record 7 and record 2 takes the default X_0002; the literal text uses
  // the symbol, so it is unchanged but must be compiled again.
  EXPECT_EQ(fiche_projet(ETAPE, 7).symbole(), "FILLING");
  EXPECT_EQ(fiche_projet(ETAPE, 2).symbole(), "X_0002");
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 3).texte(), "IF FILLING THEN B_0010 := 1; END_IF;");
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 3).nombre_compile(), -1)
      << "the program's code named step 2 by that symbol: it is compiled again";
}

TEST_F(RenumeroteEtapes, ADefaultSymbolIsReplacedInTheLiteralProgramsAsAWholeWord) {
  etape(0, 1, 1, 2);
  litteral(1, "IF X_0002 THEN B := X_00021; END_IF;");
  litteral(2, "B := 0;");
  std::vector<int> recharges;
  // Records which literal pages are reported changed; the hook is cleared afterwards so the
  // lambda, which holds a local, is not called later.
  liaisons_page_var().litteral_modifie = [&](int p) { recharges.push_back(p); };
  etapes_utilisees e = etapes();
  renumerote_etapes(0, {1, 1, 1, 1}, 7, e);
  liaisons_page_var().litteral_modifie = nullptr;
  // X_00021 is another word and is left alone; only the whole word X_0002 becomes X_0007.
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 1).texte(), "IF X_0007 THEN B := X_00021; END_IF;");
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 1).nombre_compile(), -1) << "Run compiles the new text";
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 2).nombre_compile(), 3) << "a program left alone stays compiled";
  EXPECT_EQ(recharges, std::vector<int>{1}) << "an editor showing it reloads it";
  EXPECT_EQ(fiche_projet(ETAPE, 2).symbole(), "X_0002");
  EXPECT_EQ(fiche_projet(ETAPE, 7).symbole(), "X_0007");
}

TEST_F(RenumeroteEtapes, NothingChangesWithABadOriginOrNoFreeNumber) {
  etape(0, 1, 1, 2);
  etapes_utilisees e = etapes();
  // Origins outside 0..31 change nothing, and neither does a full table.
  for (int origine : {-1, 32, 999}) EXPECT_EQ(renumerote_etapes(0, {1, 1, 1, 1}, origine, e), 0) << origine;
  for (int n = 0; n < 32; ++n) e.marque(n);
  EXPECT_EQ(renumerote_etapes(0, {1, 1, 1, 1}, 0, e), 0);
  EXPECT_EQ(C(0, 1, 1).variable().valeur(), 2);
}

// The symbol is a whole word wherever the literal language puts it: before ";",
// in brackets, beside an operator.
TEST_F(RenumeroteEtapes, TheDefaultSymbolFollowsInEveryPlaceOfAStatement) {
  etape(0, 1, 1, 2);
  litteral(1, "B_0001 := X_0002;\r\nIF (x_0002) AND NOT X_0002 THEN C:=X_0002+1; END_IF;");
  etapes_utilisees e = etapes();
  renumerote_etapes(0, {1, 1, 1, 1}, 7, e);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 1).texte(),
            "B_0001 := X_0007;\r\nIF (X_0007) AND NOT X_0007 THEN C:=X_0007+1; END_IF;");
}
