/*
 * Tests the value formats. For the object types it handles, derive_format_valeur turns a copy's
 * label into a printf-like format or a pattern and stores a base in valeur_2. texte_valeur then
 * prints a value with that format and base. The shown bases are 10 for integer printing, 16 for
 * hexadecimal, 2 for binary, and -2, which divides by 100, so 1234 shows as 12.34. A T# label
 * stays as a time pattern with base 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/formats_valeur.h"

namespace {

// Zeroes the whole record before setting the type and the label, so nothing else in it sways the
// derived format.
objet_ima_dyn copie(int type, const char* libelle) {
  objet_ima_dyn c;
  std::memset(c.octets, 0, sizeof c.octets);
  c.type_objet(static_cast<int16_t>(type));
  c.texte(libelle);
  return c;
}

}  // namespace

TEST(FormatsValeur, LabelsGiveFormatsAndBases) {
  struct Cas {
    int type;
    const char* libelle;
    const char* format;
    float base;
  } cas[] = {
      {701, "000.00", "%3.2f", -2.0f},  // an integer variable: two implied decimals
      {701, "0000", "%04d", 10.0f},
      {701, "16#0000", "%04X", 16.0f},
      {701, "2#00000000", "00000000", 2.0f},
      {701, "T#HH:mm:ss", "T#HH:mm:ss", 1.0f},
      {304, "0000.00", "%4.2f", 0.0f},
      {304, "0000", "%04d", 10.0f},
      {407, "00.0-", "%.1f", 0.0f},
      {408, "000", "%3.0f", 1.0f},
  };
  for (const Cas& c : cas) {
    objet_ima_dyn o = copie(c.type, c.libelle);
    ASSERT_TRUE(derive_format_valeur(o));
    EXPECT_EQ(o.texte(), c.format) << c.libelle;
    EXPECT_EQ(o.valeur_2(), c.base) << c.libelle;
  }
  // A type the derivation does not handle makes it return false.
  objet_ima_dyn o = copie(100, "000");
  EXPECT_FALSE(derive_format_valeur(o));
}

TEST(FormatsValeur, ValuesShownAsTheFormatsSay) {
  struct Cas {
    const char* format;
    float base, valeur;
    const char* texte;
  } cas[] = {
      {"%4.2f", -2, 1234, "12.34"},
      {"%04d", 10, 59.95f, "0060"},
      {"%04d", 10, 59.85f, "0059"},
      {"%04d", 10, -2.95f, "-003"},
      {"%02X", 16, 255, "FF"},
      {"00000000", 2, 5, "00000101"},
      {"00000000", 2, 300, "100101100"},  // every digit, not the first eight
      {"T#HH:mm:ss", 1, 3723000, "01:02:03"},
      {"%.1f", 0, 2.25f, "2.2"},
  };
  // Base 10 shows 59.95 as 0060 but 59.85 as 0059, and -2.95 as -003, where the sign takes one of
  // the four padded places. Binary 300 prints all nine of its digits.
  for (const Cas& c : cas) EXPECT_EQ(texte_valeur(c.format, c.base, c.valeur), c.texte) << c.format;
}

TEST(FormatsValeur, ALabelIsNeverTakenAsAFormat) {
  // "%s#" has a '#' but no prefix: the label stays, whatever base the copy holds.
  objet_ima_dyn o = copie(701, "%s%n#");
  o.valeur_2(10);
  derive_format_valeur(o);
  EXPECT_EQ(o.texte(), "%s%n#");
  EXPECT_EQ(texte_valeur(o.texte(), o.valeur_2(), 12), "%s%n#");
  // A format with an enormous width comes back unchanged, as plain text.
  EXPECT_EQ(applique_format("%999999d", 1), "%999999d");
  EXPECT_EQ(texte_valeur("%04d", 10, NAN), "0000") << "a NaN prints the defined integer";
}
