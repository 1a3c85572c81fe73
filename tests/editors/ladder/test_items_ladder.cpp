/*
 * Tests how a ladder line appears as a list item: its kind, its label column and its text, built
 * from the line's code, label, commentary and operand 9's symbol. Also tests how each kind's
 * colour is picked from user preferences.
 */
#include "editors/ladder/items_ladder.h"

#include "shell/preferences/preferences.h"
#include "tests/editors/ladder/liste_essai.h"

namespace {

class ItemsLadder : public ListeEssai {};

TEST_F(ItemsLadder, EachKindShowsItsSymbolAndOperandNineOrItsText) {
  fiche_projet(SORTIE, 2).symbole("LAMP");
  fiche_projet(ENTIER, 22).symbole("COUNT");
  liste(0, {LIGNE_COMPTEUR, LIGNE_TEMPO, LIGNE_EQUATION, LIGNE_CALCUL, LIGNE_COMMENTAIRE});
  variable(L(0, 0).operande_ligne(9), ENTIER, 22);
  variable(L(0, 2).operande_ligne(9), SORTIE, 2);
  L(0, 2).label("L2");
  L(0, 4).commentaire("Pumps");
  struct {
    int ligne, genre;
    const char *label, *texte;
  } table[] = {{0, ITEM_COMPTEUR, "", "\xB1 COUNT"}, {1, ITEM_TEMPO, "", "@ "},
               {2, ITEM_EQUATION, "L2:", "= LAMP"},  {3, ITEM_CALCUL, "", "-> "},
               {4, ITEM_COMMENTAIRE, "\xA9 Pumps", ""}, {5, ITEM_FIN, "END:", "(* End *)"}};
  for (const auto& c : table) {
    const texte_item t = texte_item_ligne(L(0, c.ligne));
    EXPECT_EQ(genre_item_ligne(L(0, c.ligne).code()), c.genre) << c.ligne;
    EXPECT_EQ(t.label, c.label) << c.ligne;
    EXPECT_EQ(t.texte, c.texte) << c.ligne;
  }
}

TEST_F(ItemsLadder, ColoursFollowThePreferencesOfEachKind) {
  preferences_utilisateur p;
  p.couleur_tempo = 9;
  // Of these kinds, only the timer colour is taken from p here; counter, commentary and END keep
  // fixed colours.
  EXPECT_EQ(couleur_item(ITEM_COMPTEUR, p), 0);
  EXPECT_EQ(couleur_item(ITEM_TEMPO, p), 9);
  EXPECT_EQ(couleur_item(ITEM_COMMENTAIRE, p), 5);
  EXPECT_EQ(couleur_item(ITEM_FIN, p), 0);
}

}  // namespace
