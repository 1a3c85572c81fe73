/*
 * Tests the dialog that sets a program slot to ladder or literal. It covers choosing ladder for a
 * new slot from the navigator, the initial choice and Cancel, and switching the program open in
 * the literal editor back to ladder, which closes that editor.
 */
#include "litteral_essai.h"

TEST_F(LitteralFenetre, TheChooserMakesALadderOfAnEmptySlotAndTheLiteralEditorStaysClosed) {
  nomme(0, "CONV");
  ajoute_programme();
  // The chooser is modal, so the answer is queued first. Its zero-delay timer fires inside the
  // dialog's event loop once choisit_item opens it.
  repond_choix(false);
  choisit_item(501);
  EXPECT_EQ(litteral_ouvert(), nullptr) << "the list editor is another window";
  EXPECT_EQ(ligne_bloc(projet().bloc, 0, 0).commentaire(), "LADDER CONV");
  EXPECT_EQ(texte_arbre(501), "CONV_(LD)");
}


TEST_F(LitteralFenetre, TheChooserStartsOnTheSlotsLanguageAndCancelChangesNothing) {
  // A header commentary of "Litteral old" is enough for the chooser to start on Literal, with
  // genre_initial LIGNE_LITTERALE.
  page(5).entete().commentaire("Litteral old");
  choix_lad_litt d(w, 5);
  EXPECT_EQ(d.windowTitle(), "Language Configuration");
  EXPECT_TRUE(d.bouton_litteral()->isChecked());
  EXPECT_EQ(d.genre_initial(), LIGNE_LITTERALE);
  EXPECT_GT(d.bouton_ok()->geometry().top(), d.bouton_litteral()->geometry().bottom()) << "laid out in dialog units";
  d.bouton_ladder()->setChecked(true);
  // Ladder was checked but the dialog was rejected, so the slot's header is unchanged.
  d.reject();
  EXPECT_EQ(page(5).entete().commentaire(), "Litteral old");

  choix_lad_litt l(w, 6);
  EXPECT_TRUE(l.bouton_ladder()->isChecked());
  // An untouched slot starts on Ladder, with genre_initial 0.
  EXPECT_EQ(l.genre_initial(), 0);
}

TEST_F(LitteralFenetre, ChoosingLadderForTheProgramInTheLiteralEditorClosesTheEditor) {
  nomme(2, "MIX");
  ouvre_texte(2, "A = 1");
  choix_lad_litt d(w, 2);
  d.bouton_ladder()->setChecked(true);
  // Accepting ladder for slot 2, which is open in the literal editor, drops that view and leaves
  // the slot as a lone END line named "LADDER MIX".
  d.accept();
  EXPECT_EQ(w->vues[vue_litteral].data(), nullptr);
  EXPECT_EQ(ligne_bloc(projet().bloc, 2, 0).commentaire(), "LADDER MIX");
  EXPECT_EQ(ligne_bloc(projet().bloc, 2, 0).code(), LIGNE_FIN);
}
