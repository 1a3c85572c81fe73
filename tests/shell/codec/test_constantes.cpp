/*
 * Checks the two directions of the constant codec. texte_constante reads a text under a mask of
 * allowed kinds, sets the value, returns the kind code, and may rewrite the text. constante_texte
 * prints a value in a chosen format. The quoted-name cases rely on page and object records placed
 * in the project that the ProjetEssai fixture opens. The last test prints and re-reads a large set
 * of floats, under a French numeric locale when one is installed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>

#include "platform/bytes.h"
#include "shell/codec/constantes.h"
#include "enregistrements/objet_graphique.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

using platform::float_bits;

// Derives from ProjetEssai so that quoted page and object names have an open project to search.
class Constantes : public ProjetEssai {};

TEST_F(Constantes, EveryBaseAndType) {
  // The cases show mask bits 1 for binary, 2 for integer and 4 for real, and kinds 10 for binary,
  // 11 for decimal, 12 for hexadecimal and 13 for real. With bit 2 set, a plain "1" reads as
  // decimal 11. A plain "3" reads as an integer whenever bit 2 is allowed and as a real only under
  // mask 4. In that case the text is rewritten to "3.0". A null reecrit means the text must come
  // back unchanged.
  struct { const char* texte; int masque; int type; int32_t valeur; const char* reecrit; } cas[] = {
      {"1", 1, 10, 1, nullptr},            {"0", 1, 10, 0, nullptr},
      {"5", 1, -1, 0, nullptr},            {"1", 3, 11, 1, nullptr},
      {"2#1011", 2, 10, 11, nullptr},      {"2#1011", 1, 10, 11, nullptr},
      {"2#", 2, 10, 0, nullptr},           {"2#102", 2, -1, 0, nullptr},
      {"2#1", 4, -1, 0, nullptr},          {"2#11111111111111111111111111111111", 2, 10, -1, nullptr},
      {"-12", 2, 11, -12, nullptr},        {"1-2", 2, -1, 0, nullptr},
      {"2147483647", 2, 11, 2147483647, nullptr}, {"4294967295", 2, 11, -1, nullptr},  // sums wrap at 32 bits
      {"-2147483648", 15, 11, INT32_MIN, nullptr}, {"+5", 2, -1, 0, nullptr},
      {"16#1F", 2, 12, 31, nullptr},       {"16#1f", 2, 12, 31, nullptr},
      {"16#FFFFFFFF", 2, 12, -1, nullptr}, {"16#G", 2, -1, 0, nullptr},
      {"16#1F", 1, -1, 0, nullptr},
      {"3", 4, 13, float_bits(3.0f), "3.0"}, {"3.5", 15, 13, float_bits(3.5f), nullptr},
      {"-0.25", 4, 13, float_bits(-0.25f), nullptr}, {"1E5", 4, 13, float_bits(1e5f), nullptr},
      {"1e-3", 12, 13, float_bits(1e-3f), nullptr}, {"2.5e+10", 4, 13, float_bits(2.5e10f), nullptr},
      {"3", 15, 11, 3, nullptr},           {"3.5", 2, -1, 0, nullptr},
      {"3.5x", 4, -1, 0, nullptr},         {"1.0.0", 4, -1, 0, nullptr},
      {"MOTOR", 15, -1, 0, nullptr},       {"MOTEUR", 15, -1, 0, nullptr},
      {"/#START", 1, -1, 0, nullptr},
  };
  for (auto& c : cas) {
    std::string texte = c.texte;
    // 12345 is preset so that a successful read is seen to overwrite the value. On a refusal the
    // value is not compared.
    int32_t valeur = 12345;
    EXPECT_EQ(texte_constante(texte, c.masque, valeur), c.type) << c.texte << " mask " << c.masque;
    if (c.type >= 0) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
    // Refused texts are checked as well: a failed read must never rewrite its input.
    const char* attendu = c.reecrit ? c.reecrit : c.texte;
    EXPECT_EQ(texte, attendu) << c.texte;
  }
}

TEST_F(Constantes, QuotedPageAndObjectNames) {
  // Page 3 gets a name with a lower-case accented letter, and the case table looks it up through
  // the upper-case form "CHAUDI\xC8RE".
  platform::put_text(adresse_nom_page_synoptique(projet().bloc, 0), taille_nom_page, "Page 0");
  platform::put_text(adresse_nom_page_synoptique(projet().bloc, 3), taille_nom_page, "Chaudi\xE8re");
  // Objects 0 and 1 of page 2 get kinds and labels. The expected value for an object is page *
  // 1024 + object index, so "VALVE" gives 2 * 1024 + 1 = 2049.
  objet_graphique& o0 = objet_bloc(projet().bloc, 2, 0);
  o0.type_objet(200);
  o0.libelle(u"tank.level");
  objet_graphique& o1 = objet_bloc(projet().bloc, 2, 1);
  o1.type_objet(300);
  o1.libelle(u"Valve");
  objet_bloc(projet().bloc, 2, 3).type_objet(300);  // behind the end of the page's list
  objet_bloc(projet().bloc, 2, 3).libelle(u"HIDDEN");
  // A quoted page name gives the page index. "TANK" finds the label "tank.level". A lower-case
  // quoted text is refused. A quoted name is refused when the mask lacks the integer bit 2.
  struct { const char* texte; int masque; int type; int32_t valeur; } cas[] = {
      {"\"CHAUDI\xC8RE\"", 2, 11, 3},   {"\"PAGE 0\"", 15, 11, 0},  {"\"TANK\"", 2, 11, 2 * 1024 + 0},
      {"\"VALVE\"", 2, 11, 2 * 1024 + 1}, {"\"Valve\"", 2, -1, 0},   {"\"HIDDEN\"", 2, -1, 0},
      {"\"VALVE\"", 1, -1, 0},
  };
  for (auto& c : cas) {
    std::string texte = c.texte;
    int32_t valeur = 0;
    EXPECT_EQ(texte_constante(texte, c.masque, valeur), c.type) << c.texte;
    if (c.type >= 0) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
  }
}

TEST(ConstanteTexte, Formats) {
  // Format 0 prints binary, 1 decimal, 2 lower-case hexadecimal and 3 real. An integral real keeps
  // a ".0" and large or tiny reals switch to exponent form. Formats 4 and -1 print nothing. The
  // literal 16777217.0f already rounds to 16777216 as a float, which is why that text is expected.
  struct { int masque, format; int32_t valeur; const char* texte; } cas[] = {
      {1, 0, 1, "1"},           {1, 0, 0, "0"},           {3, 0, 0x102, "10"},
      {2, 0, 11, "2#1011"},     {2, 0, 0, "2#0"},         {2, 0, -1, "2#11111111111111111111111111111111"},
      {2, 1, -12, "-12"},       {2, 1, INT32_MIN, "-2147483648"},
      {2, 2, 31, "16#1f"},      {2, 2, 255, "16#ff"},     {2, 2, -1, "16#ffffffff"},
      {4, 3, float_bits(100.0f), "100.0"},  {4, 3, float_bits(0.5f), "0.5"},
      {4, 3, float_bits(3.0f), "3.0"},      {4, 3, float_bits(-0.0f), "-0.0"},
      {4, 3, float_bits(1e10f), "1e+10"},   {4, 3, float_bits(1.5e-7f), "1.5e-07"},
      {4, 3, float_bits(1234567.0f), "1234567.0"}, {4, 3, float_bits(0.1f), "0.1"},
      {4, 3, float_bits(16777217.0f), "16777216.0"},
      {4, 3, float_bits(3.14159274f), "3.1415927"},
      {2, 4, 5, ""},            {2, -1, 5, ""},
  };
  for (auto& c : cas) EXPECT_EQ(constante_texte(c.masque, c.format, c.valeur), c.texte) << c.texte;
}

TEST(ConstanteTexte, SevenDigitsWidenOnlyWhereNeeded) {
  // The float just above 1 needs 8 digits: seven would read back as 1.0.
  float f = std::nextafter(1.0f, 2.0f);
  std::string t = constante_texte(4, 3, float_bits(f));
  EXPECT_EQ(t, "1.0000001");
  // 123456789.0f is stored as 123456792, which needs eight significant digits, and a value this
  // large prints in exponent form.
  EXPECT_EQ(constante_texte(4, 3, float_bits(123456789.0f)), "1.2345679e+08");
  EXPECT_EQ(constante_texte(4, 3, float_bits(0.3f)), "0.3") << "seven digits when they suffice";
}

// Print then parse gives back the same float bits, for every finite real,
// whatever the process locale.
TEST(ConstanteTexte, PrintThenParseKeepsTheBits) {
  // The current numeric locale is saved first and restored at the end, so that other tests keep
  // the locale they started with.
  const char* ancienne = std::setlocale(LC_NUMERIC, nullptr);
  std::string sauve = ancienne ? ancienne : "C";
  // If fr_FR.UTF-8 is missing, setlocale fails and the loop still runs in the current locale; the
  // log line below records this.
  bool francais = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
  // A fixed seed keeps every run drawing the same sequence of bit patterns.
  std::mt19937 alea(20261213);
  std::uniform_int_distribution<uint32_t> bits;
  int essais = 0;
  for (int i = 0; i < 200000; ++i) {
    int32_t b = static_cast<int32_t>(bits(alea));
    // One draw in four is a real in [-1000, 1000) and one in four is a multiple of 0.01 up to
    // 1000. The other two are raw 32-bit patterns covering every exponent.
    if (i % 4 == 1) b = float_bits(std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(alea));
    if (i % 4 == 2) b = float_bits(static_cast<float>(std::uniform_int_distribution<int>(-100000, 100000)(alea)) / 100.0f);
    // NaN and infinity patterns from the raw draws are skipped, since only finite reals are
    // required to read back.
    if (!std::isfinite(platform::bits_float(b))) continue;
    ++essais;
    std::string texte = constante_texte(15, 3, b);
    int32_t relu = 0;
    std::string copie = texte;
    // Mask 15 allows integers too, so a printed real must still read back as kind 13 and not as an
    // integer.
    ASSERT_EQ(texte_constante(copie, 15, relu), 13) << texte;
    ASSERT_EQ(relu, b) << texte;
    ASSERT_EQ(copie, texte) << "a printed real is never rewritten";
    // Under a French locale the decimal separator would be a comma, so none may appear in the
    // text.
    ASSERT_EQ(texte.find(','), std::string::npos) << texte;
  }
  std::setlocale(LC_NUMERIC, sauve.c_str());
  // Only about half of the raw draws can be non-finite, which leaves well over 190000 of the
  // 200000 tries as real checks.
  EXPECT_GT(essais, 190000);
  if (!francais) GTEST_LOG_(INFO) << "fr_FR.UTF-8 not installed: checked in the C locale only";
}

}  // namespace
