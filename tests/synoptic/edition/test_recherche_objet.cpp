/*
 * Tests object search. objet_correspond matches an object by its label, against a pattern with ?
 * wildcards in any case, by its index when the text is a number, or by the symbols of its
 * variables. cherche_objet scans from the given page and index onwards for the first match. The
 * fixture's objet writes a type-104 object with a label and no variables straight into the block.
 */
#include "synoptic/edition/recherche_objet.h"

#include <gtest/gtest.h>

#include "page_edition_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

namespace {

struct recherche : ::testing::Test {
  page_edition_essai p;
  void SetUp() override { projet().bloc = p.bloc.get(); }
  void TearDown() override { projet_neuf(); }
  objet_graphique& objet(int page, int i, const char16_t* libelle) {
    objet_graphique& o = objet_bloc(p.bloc.get(), page, i);
    o.type_objet(104);
    o.libelle(libelle);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    return o;
  }
};

}  // namespace

TEST_F(recherche, ByLabelWildcardAnyCaseByNumberAndByVariableText) {
  objet(0, 0, u"VALVE1");
  objet(0, 1, u"Valve_2");
  objet(0, 2, u"PUMP");
  EXPECT_TRUE(objet_correspond(p.lu(0), 0, "valve?", -1));
  EXPECT_TRUE(objet_correspond(p.lu(1), 1, "valve?", -1));
  EXPECT_FALSE(objet_correspond(p.lu(2), 2, "valve?", -1));
  // The text "12" matches the object at index 11, while a pattern that is not a number gives -1
  // from numero_cherche_de.
  EXPECT_TRUE(objet_correspond(p.lu(2), 11, "12", numero_cherche_de("12"))) << "the text 12 finds object 11";
  EXPECT_EQ(numero_cherche_de("MOT?R"), -1);
  fiche_projet(BIT, 7).symbole("MOTOR_RUN");
  p.lu(2).variable(0).type(BIT);
  p.lu(2).variable(0).valeur(7);
  EXPECT_TRUE(objet_correspond(p.lu(2), 2, "MOT?R", -1));
}

TEST_F(recherche, FromTheShownPageOnwardsNeverWrappingRound) {
  objet(3, 0, u"MOTOR 1");
  objet(3, 1, u"TANK");
  objet(5, 0, u"FILLER");
  objet(5, 1, u"MOTOR 2");
  objet(2, 0, u"MOTOR 0");
  // The start index is where scanning resumes: from (3,1) the next match is page 5, index 1; from
  // (5,2) nothing is left, and page 2 is never reached.
  objet_trouve t = cherche_objet(p.bloc.get(), 3, 0, "MOT?R", -1);
  EXPECT_EQ(t.page, 3);
  EXPECT_EQ(t.indice, 0);
  t = cherche_objet(p.bloc.get(), 3, 1, "MOT?R", -1);
  EXPECT_EQ(t.page, 5) << "Next after the last match of page 3 goes on with the later pages";
  EXPECT_EQ(t.indice, 1);
  EXPECT_FALSE(cherche_objet(p.bloc.get(), 5, 2, "MOT?R", -1)) << "page 2 lies before: never searched";
}
