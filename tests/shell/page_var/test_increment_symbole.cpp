/*
 * Checks symbole_incremente, which raises a symbol's trailing number, and prefixe_symboles, which
 * puts a kind letter before integer symbols and into literal texts that use them.
 */
#include <gtest/gtest.h>

#include "enregistrements/page_litterale.h"
#include "shell/page_var/increment_symbole.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

TEST(IncrementSymbole, TrailingNumberKeepsItsWidth) {
  // Zeros keep the digit count (09 to 10, 007 to 008) unless the number needs one more digit. No
  // trailing digits, an empty symbol, or the lone 7 give nothing, while 12 gives 13.
  struct {
    const char* avant;
    const char* apres;
  } cas[] = {{"PUMP_09", "PUMP_10"}, {"PUMP_99", "PUMP_100"}, {"V1", "V2"}, {"A007", "A008"}, {"7", nullptr},
             {"PUMP", nullptr},      {"", nullptr},           {"12", "13"}};
  for (auto& c : cas) {
    const auto r = symbole_incremente(c.avant);
    if (c.apres) {
      ASSERT_TRUE(r) << c.avant;
      EXPECT_EQ(*r, c.apres);
    } else {
      EXPECT_FALSE(r) << c.avant;
    }
  }
}

class Prefixe : public ProjetEssai {};

TEST_F(Prefixe, KindLetterInFrontOfTheNamedRows) {
  fiche_projet(ENTIER, 3).symbole("SYS_COEFF_TEMPS");
  fiche_projet(ENTIER, 21).symbole("COUNT");
  fiche_projet(ENTIER, 22).symbole("WATER");
  fiche_projet(ENTIER, 23).symbole(std::string(28, 'L'));
  page_litterale& l = page_litterale_bloc(projet().bloc, 2);
  l.code(2);
  l.texte("COUNT := COUNT + 1 ;");
  // Only COUNT gains W_, both in its record and in program 2's text; the system symbol, WATER and
  // the 28-character name are left alone.
  prefixe_symboles(ENTIER);
  EXPECT_EQ(fiche_projet(ENTIER, 3).symbole(), "SYS_COEFF_TEMPS");
  EXPECT_EQ(fiche_projet(ENTIER, 21).symbole(), "W_COUNT");
  EXPECT_EQ(fiche_projet(ENTIER, 22).symbole(), "WATER");
  EXPECT_EQ(fiche_projet(ENTIER, 23).symbole(), std::string(28, 'L'));
  EXPECT_EQ(l.texte(), "W_COUNT := W_COUNT + 1 ;");
}

}  // namespace
