/*
 * Checks the date built-in, called through the function table, against a clock record pinned with
 * fixe_horloge. Each selector reads one value of that record. Real operands are truncated and the
 * answer comes back as a real. The millisecond selectors read the live clock instead of the pinned
 * record.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/journal/horloge.h"
#include "shell/variables/erreur_execution.h"

namespace {

constexpr int code_date = 123;

// Initialises the table on every call, expects the code to be found, and returns the accumulator;
// the type goes by pointer and defaults to integer.
int32_t date(int32_t selecteur, int32_t b, int32_t type = TYPE_ENTIER) {
  table_fonctions_init();
  EXPECT_TRUE(appelle_fonction(code_date, selecteur, b, &type));
  return accu_calcul;
}

// Monday 2026-03-02 00:00:10.250.
platform::SystemTime lundi() {
  platform::SystemTime t;
  t.year = 2026, t.month = 3, t.day_of_week = 1, t.day = 2, t.hour = 0, t.minute = 0, t.second = 10, t.milliseconds = 250;
  return t;
}

}  // namespace

TEST(FonctionDate, FieldsOfTheClockRecord) {
  platform::SystemTime t = lundi();
  t.hour = 13, t.minute = 45;
  fixe_horloge(t);
  // At 13:45:10, year 2026 with b 2000 gives 26, and selector 8 gives 86400 plus 13*3600 + 45*60 +
  // 10 whatever b is, 999 here and 0 below.
  const struct {
    int32_t selecteur, b, attendu;
  } table[] = {
      {0, 2000, 26}, {1, 0, 3}, {2, 1, 1}, {3, 0, 1}, {4, 0, 13}, {5, 5, 40}, {6, 0, 10},
      {8, 999, 86400 + 13 * 3600 + 45 * 60 + 10},
  };
  for (const auto& c : table) EXPECT_EQ(date(c.selecteur, c.b), c.attendu) << "selector " << c.selecteur;
  fixe_horloge(lundi());
  // Back at 00:00:10 the same selector gives 86400 + 10.
  EXPECT_EQ(date(8, 0), 86410);
}

// Reals are truncated, the integer result goes back as a real.
TEST(FonctionDate, RealOperandsGiveARealResult) {
  fixe_horloge(lundi());
  // 0.9 truncates to selector 0 and 2000.7 to 2000, so the answer is 26, sent back as the bits of
  // 26.0f.
  EXPECT_EQ(date(bits_reel(0.9f), bits_reel(2000.7f), TYPE_REEL), bits_reel(26.0f));
}

// The millisecond selectors refresh the record before reading it.
TEST(FonctionDate, MillisecondsRefreshTheClock) {
  fixe_horloge(lundi());
  const int32_t secondes = date(10, 1000);
  const platform::SystemTime h = horloge_locale();
  // The pinned record must have been replaced by the live time.
  EXPECT_FALSE(h.year == 2026 && h.month == 3 && h.day == 2 && h.second == 10 && h.milliseconds == 250);
  const int32_t attendu = h.hour * 3600 + h.minute * 60 + h.second;
  // The seconds count may be one behind if the clock ticked between the call and this read.
  EXPECT_TRUE(secondes == attendu || secondes + 1 == attendu) << secondes;
  const int32_t ms = date(7, 0);
  EXPECT_EQ(ms, horloge_locale().milliseconds);
}
