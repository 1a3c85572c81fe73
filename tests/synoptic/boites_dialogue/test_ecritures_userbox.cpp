/*
 * Checks which operand writes a dialog control produces. Edits parse the typed text against the
 * operand types and the control's limits, buttons and check boxes write their limits, and lists
 * write the chosen index. Each write pairs an operand index with a 32-bit value, and a real value
 * travels as its float bit pattern.
 */
#include "synoptic/boites_dialogue/ecritures_userbox.h"

#include <gtest/gtest.h>

#include "platform/bytes.h"

namespace {

// Builds a prepared control. A real one gets two decimal places, and its limits must then be given
// as float bit patterns through f.
controle_prepare controle(int16_t genre, int16_t op1, int16_t op2, bool reel, int32_t mini, int32_t maxi) {
  controle_prepare c;
  c.d.genre = genre;
  c.d.operande_1 = op1;
  c.d.operande_2 = op2;
  c.position_decimale = reel ? 2 : 0;
  c.minimum = mini;
  c.maximum = maxi;
  return c;
}
// Expected writes and real limits carry floats as their raw 32-bit pattern, so the comparisons are
// exact for values such as 2.25.
int32_t f(float v) { return platform::float_bits(v); }

operandes_userbox types(std::array<int16_t, 5> t) {
  operandes_userbox o;
  o.types = t;
  return o;
}

TEST(EcrituresUserbox, AnEditWritesWhatItsOperandsReadWithinTheLimits) {
  // Operands 0 and 4 are real, 1 is an integer, 2 is a boolean and 3 has another type; the edit
  // cases below pick pairs among them.
  const operandes_userbox o = types({OPER_REEL, OPER_ENTIER, OPER_BOOLEEN, OPER_AUTRE, OPER_REEL});
  const controle_prepare reel = controle(CTRL_EDITION, 0, 4, true, f(0.0f), f(10.0f));
  EXPECT_EQ(ecritures_edition(reel, o, "5"), (std::vector<ecriture_userbox>{{0, f(5.0f)}, {4, f(5.0f)}}))
      << "\"5\" reads as 5.0 for a real";
  EXPECT_EQ(ecritures_edition(reel, o, "2.25"), (std::vector<ecriture_userbox>{{0, f(2.25f)}, {4, f(2.25f)}}));
  // A rejected value writes to neither operand, not even to one of the two.
  EXPECT_TRUE(ecritures_edition(reel, o, "10.5").empty()) << "above the maximum";
  EXPECT_TRUE(ecritures_edition(reel, o, "abc").empty());
  EXPECT_TRUE(ecritures_edition(reel, o, "").empty());

  // The limits -5..40000 are plain integers because the control has no decimals. -6 falls under
  // the minimum and 3.5 is not an integer, so neither writes anything.
  const controle_prepare entier = controle(CTRL_EDITION, 1, 2, false, -5, 40000);
  EXPECT_EQ(ecritures_edition(entier, o, "40000"), (std::vector<ecriture_userbox>{{1, 40000}}))
      << "a boolean is never written from an edit";
  EXPECT_TRUE(ecritures_edition(entier, o, "-6").empty());
  EXPECT_TRUE(ecritures_edition(entier, o, "3.5").empty());
  // An integer control with a real operand compares as reals.
  const controle_prepare mixte = controle(CTRL_EDITION, 1, 0, false, 0, 10);
  // 7 reaches integer operand 1 as 7 and real operand 0 as the bits of 7.0f, in the order of the
  // first operand and then the second.
  EXPECT_EQ(ecritures_edition(mixte, o, "7"), (std::vector<ecriture_userbox>{{1, 7}, {0, f(7.0f)}}));
  // Only the first 15 characters are read.
  EXPECT_EQ(ecritures_edition(entier, o, "000000000000001999"), (std::vector<ecriture_userbox>{{1, 1}}));
  // Operand 3 has the other type and operand 2 is -1, which leaves no operand to write.
  EXPECT_TRUE(ecritures_edition(controle(CTRL_EDITION, 3, -1, false, 0, 9), o, "5").empty()) << "a constant";
}

TEST(EcrituresUserbox, ClicksAndListsWriteTheirLimitsAndIndexes) {
  const operandes_userbox o = types({OPER_BOOLEEN, OPER_REEL, OPER_ENTIER, OPER_ENTIER, OPER_ENTIER});
  const controle_prepare bouton = controle(CTRL_BOUTON, 0, 2, false, 1, 7);
  // A button writes its minimum 1 to the first operand and its maximum 7 to the second.
  EXPECT_EQ(ecritures_clic(bouton), (std::vector<ecriture_userbox>{{0, 1}, {2, 7}}));
  const controle_prepare c = controle(CTRL_CASE, 0, 2, false, 1, 0);
  // Checked, the box writes 1 then 0; cleared, the two values swap.
  EXPECT_EQ(ecritures_clic(c, true), (std::vector<ecriture_userbox>{{0, 1}, {2, 0}}));
  EXPECT_EQ(ecritures_clic(c, false), (std::vector<ecriture_userbox>{{0, 0}, {2, 1}}));
  // Operand -1 and operand 5 both fall outside 0..4, so neither is written.
  EXPECT_EQ(ecritures_clic(controle(CTRL_BOUTON, -1, 5, false, 1, 7)).size(), 0u) << "no operand outside 0..4";
  // With no second operand, only the first gets the bits of the real minimum.
  const controle_prepare r = controle(CTRL_BOUTON, 1, -1, true, f(1.5f), f(3.0f));
  EXPECT_EQ(ecritures_clic(r), (std::vector<ecriture_userbox>{{1, f(1.5f)}}));
  const controle_prepare liste = controle(CTRL_LISTE, 1, 2, false, 0, 3);
  // List index 2 goes to real operand 1 as 2.0 and to integer operand 2 as 2.
  EXPECT_EQ(ecritures_liste(liste, o, 2), (std::vector<ecriture_userbox>{{1, f(2.0f)}, {2, 2}}));
}

}  // namespace
