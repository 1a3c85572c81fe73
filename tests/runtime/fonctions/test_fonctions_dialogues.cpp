/*
 * Checks the DialogOpen and DialogClose built-ins, which pass a page and an object to the main
 * window through the demande_boite hook. The fixture's hook accepts only page_montree and records
 * each request. An accepted request answers the object number, and anything else answers -1.
 */
#include <gtest/gtest.h>

#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/variables/erreur_execution.h"

namespace {

constexpr int DIALOG_OPEN = 151, DIALOG_CLOSE = 152;

struct demande {
  int32_t page, objet;
  bool ouvre;
};

class FonctionsDialogues : public ::testing::Test {
 protected:
  void SetUp() override {
    table_fonctions_init();
    erreur_execution = 0;
    // Refusing any page but page_montree stands for a page that is not on screen.
    liaisons_systeme().demande_boite = [this](int32_t p, int32_t o, bool ouvre) {
      if (p != page_montree) return false;
      demandes.push_back({p, o, ouvre});
      return true;
    };
  }
  // The hook captures this fixture, so it is removed before the fixture goes away.
  void TearDown() override { liaisons_systeme().demande_boite = nullptr; }
  int32_t appelle(int code, int32_t a, int32_t b, int32_t type = TYPE_ENTIER) {
    // The found-or-not result is ignored; only the accumulator is checked.
    appelle_fonction(code, a, b, &type);
    return accu_calcul;
  }
  int32_t page_montree = 2;
  std::vector<demande> demandes;
};

TEST_F(FonctionsDialogues, OnlyThePageShownTakesTheRequest) {
  EXPECT_EQ(appelle(DIALOG_OPEN, 3, 5), -1);
  EXPECT_TRUE(demandes.empty());
  EXPECT_EQ(appelle(DIALOG_OPEN, 2, 5), 5);
  EXPECT_EQ(appelle(DIALOG_CLOSE, 2, 7), 7);
  ASSERT_EQ(demandes.size(), 2u);
  EXPECT_TRUE(demandes[0].ouvre);
  EXPECT_EQ(demandes[0].objet, 5);
  EXPECT_FALSE(demandes[1].ouvre);
  EXPECT_EQ(demandes[1].objet, 7);
  EXPECT_EQ(appelle(DIALOG_OPEN, 2, 128), -1) << "no object past the page";
  EXPECT_EQ(appelle(DIALOG_OPEN, 2, -1), -1);
  // Objects 128 and -1 were refused before they reached the hook.
  EXPECT_EQ(demandes.size(), 2u);
  EXPECT_EQ(erreur_execution, 0);
}

TEST_F(FonctionsDialogues, IntegersOnlyAndNothingWithoutThePageWindow) {
  EXPECT_EQ(appelle(DIALOG_CLOSE, 2, 5, TYPE_REEL), -1);
  EXPECT_EQ(erreur_execution, ERREUR_TYPE_VARIABLE);
  EXPECT_TRUE(demandes.empty());
  liaisons_systeme().demande_boite = nullptr;
  erreur_execution = 0;
  // With no hook the call answers -1 but sets no error.
  EXPECT_EQ(appelle(DIALOG_OPEN, 2, 5), -1);
  EXPECT_EQ(erreur_execution, 0);
}

}  // namespace
