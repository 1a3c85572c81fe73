/*
 * Tests page cleaning. nettoie_page checks every object, fixes bad positions and sizes, and
 * deletes objects of unknown type. Before clearing a variable its mask refuses, it asks through a
 * callback, and it writes each repair to the log. The fixture captures log lines and questions,
 * and empties all five variables of each test object so only the planted faults show. TearDown
 * removes the log witness before resetting the project.
 */
#include "synoptic/edition/nettoie_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_edition_essai.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/objets/liste_objets.h"

namespace {

struct nettoyage : ::testing::Test {
  page_edition_essai p;
  std::vector<std::pair<std::string, std::string>> journal;
  std::vector<std::string> questions;
  void SetUp() override {
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.emplace_back(t, x); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    projet_neuf();
  }
  // nettoie passes a question callback that records each text and answers with oui.
  int nettoie(bool oui) {
    return nettoie_page(*p.etat, p.bloc.get(), contexte_3d{}, {}, [&](const std::string& t) {
      questions.push_back(t);
      return oui;
    });
  }
  objet_graphique& objet(int i, int type, int xa, int ya, int xb, int yb) {
    objet_graphique& o = p.objet(i, type, xa, ya, xb, yb);
    for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
    return o;
  }
};

}  // namespace

// Expected repairs: the negative x is raised to 0 and the flat box becomes 0,5..90,25; type 2000
// is deleted and the rest shift down; the flat 1200 line keeps its shape. The log holds four
// lines: header, count, one change, one deletion.
TEST_F(nettoyage, ADamagedPageIsRepairedAndEveryRepairReported) {
  objet(0, 104, -10, 5, 40, 5).libelle(u"V1");
  objet(1, 2000, 1, 1, 20, 20);
  objet(2, 1200, 10, 10, 90, 10);  // a line of no height keeps its size
  objet(3, 104, 10, 10, 30, 30);
  EXPECT_EQ(nettoie(false), 1);
  EXPECT_EQ(compte_objets(p.bloc.get(), 0), 3);
  coins(p.lu(0), 0, 5, 90, 25);
  coins(p.lu(1), 10, 10, 90, 10);
  coins(p.lu(2), 10, 10, 30, 30);
  EXPECT_EQ(p.etat->marques[0], 1) << "a repaired object is selected";
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[0].first, "Cleaning graphics page 0");
  EXPECT_EQ(journal[1].first, "Nb Objects 4");
  EXPECT_EQ(journal[2].first, "Object position/size changed - ");
  EXPECT_EQ(journal[2].second, "Object n°=1/4 Type=104 Label=V1 Points=a(-10,5),b(40,5)-->a(0,5),b(90,25)");
  EXPECT_EQ(journal[3].first, "Wrong object deleted - ");
  EXPECT_EQ(journal[3].second, "Page=0 Object n°=2/4 Type=2000 Label= Points=a(1,1),b(20,20)");
}

TEST_F(nettoyage, AVariableItsMaskRefusesIsMarkedAndClearedWhenAsked) {
  objet_graphique& o = objet(0, 405, 10, 10, 40, 30);
  o.libelle(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
  o.variable(0).masque(T_BOOL);
  o.variable(0).type(ENTIER);
  o.variable(0).valeur(22);
  o.variable(1).masque(T_BOOL);
  o.variable(1).type(ENTIER);
  o.variable(1).valeur(23);
  o.variable(1).modificateur(M_FORCE);  // the forcing flag is a boolean
  nettoie(true);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Page=0 Object n°=1/1 Type=405 Label=ABCDEFGHIJKLMNOPQRSTUVWXYZ12 Variable n°=1 Mode=0");
  EXPECT_EQ(p.lu(0).variable(0).type(), K_VIDE);
  EXPECT_EQ(p.lu(0).variable(1).type(), ENTIER);
  EXPECT_EQ(p.lu(0).libelle(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ/!\\") << "the mark fits in 29 characters";
}
