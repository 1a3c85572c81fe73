// The exact texts that value objects show, from their labels to the drawn text.
#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/fiche_variable.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/formats_valeur.h"

namespace {

// Each case makes variable 0 of the copy real or integer before deriving, because the result
// depends on it. "000.00" on a real prints 3.14159 as 3.14, while an integer under "0000.00" takes
// 1234 as 12.34.
TEST(TextesValeur, FromLabelToText) {
  struct {
    const char* libelle;
    bool reel;
    float v;
    const char* texte;
  } cas[] = {
      {"0000", false, 42, "0042"},
      {"0000", false, 123456, "123456"},
      {"000.00", true, 3.14159f, "3.14"},
      {"0000.00", false, 1234, "12.34"},
      {"00.0", true, -0.25f, "-0.2"},
      {"000.0", false, 1234, "123.4"},
      {"16#0000", false, 255, "00FF"},
      {"16#00", false, 4096, "1000"},
      {"16#0000", false, -1, "FFFFFFFF"},
      {"2#00000000", false, 5, "00000101"},
      {"2#00000000", false, 300, "100101100"},
      {"2#0000", false, -1, "11111111111111111111111111111111"},
      {"2#0000", false, 0, "0000"},
      {"T#HH:mm:ss", false, 3723004, "01:02:03"},
      {"T#H'h'mm", false, 45240000, "12h34"},
      {"T#hh:mm tt", false, 50400000, "02:00 PM"},
      {"T#HH:mm", false, 97500000, "27:05"},  // more than a day keeps its hours
  };
  // Negative integers print as their 32-bit pattern: -1 gives FFFFFFFF and 32 ones. Label digits
  // are a minimum, so 4096 under 16#00 gives 1000. Times are milliseconds: 3723004 is 1 h 2 min 3
  // s with the 4 ms dropped, 50400000 is 14:00, shown as 02:00 PM, and 97500000 is 27 h 5 min.
  for (const auto& c : cas) {
    objet_ima_dyn o;
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(701);
    o.variable(0).type(c.reel ? REEL : ENTIER);
    o.texte(c.libelle);
    ASSERT_TRUE(derive_format_valeur(o));
    EXPECT_EQ(texte_valeur(o.texte(), o.valeur_2(), c.v), c.texte) << c.libelle << " " << c.v;
  }
}

}  // namespace
