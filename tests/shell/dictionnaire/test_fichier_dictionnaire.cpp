/*
 * Checks the dictionary text file. texte_dictionnaire writes UTF-16LE: an FF FE mark, the language
 * codes separated by tabs, one row of words per line ending in CR LF, and a closing FF FE. A
 * selection vector keeps only the marked rows. lit_texte_dictionnaire parses such bytes into a
 * dictionary and appends log lines, or refuses damaged input and changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/dictionnaire/fichier_dictionnaire.h"

namespace {

// Encodes UTF-16 text as little-endian bytes, low byte first, with the FF FE mark in front unless
// marque is false.
std::vector<uint8_t> unites(std::u16string_view t, bool marque = true) {
  std::vector<uint8_t> o;
  if (marque) o = {0xFF, 0xFE};
  for (char16_t u : t) {
    o.push_back(static_cast<uint8_t>(u & 0xFF));
    o.push_back(static_cast<uint8_t>(u >> 8));
  }
  return o;
}

// Two languages and three words. Row 1 has no French word, to exercise empty fields and "Not
// Found" lines.
std::unique_ptr<dictionnaire> deux_langues() {
  auto d = std::make_unique<dictionnaire>();
  d->editeur_unicode("kate");
  d->nombre_langues(2);
  d->code_langue(0, "EN");
  d->code_langue(1, "FR");
  d->nombre_mots(3);
  d->mot(0, 0, u"Start");
  d->mot(1, 0, u"D\u00E9marrer");
  d->mot(0, 1, u"Stop");
  d->mot(0, 2, u"Pump \u03A9");
  d->mot(1, 2, u"Pompe");
  return d;
}

TEST(FichierDictionnaire, WritesCodesRowsTabsAndBothMarks) {
  auto d = deux_langues();
  std::vector<uint8_t> attendu = unites(u"EN\tFR\r\nStart\tD\u00E9marrer\r\nStop\t\r\nPump \u03A9\tPompe\r\n");
  attendu.push_back(0xFF);
  attendu.push_back(0xFE);
  EXPECT_EQ(texte_dictionnaire(*d, {}), attendu);

  std::vector<uint8_t> choisis = unites(u"EN\tFR\r\nStop\t\r\n");
  choisis.push_back(0xFF);
  choisis.push_back(0xFE);
  // Only row 1 is selected, so the code line and "Stop" with its empty French field are written.
  EXPECT_EQ(texte_dictionnaire(*d, {false, true, false}), choisis);
}

TEST(FichierDictionnaire, ReadBackGivesTheSameRowsPlusTheEmptyLastOne) {
  auto d = deux_langues();
  const std::vector<uint8_t> octets = texte_dictionnaire(*d, {});
  auto lu = std::make_unique<dictionnaire>();
  std::vector<ligne_import> lignes;
  ASSERT_TRUE(lit_texte_dictionnaire(octets, *lu, lignes));
  EXPECT_EQ(lu->nombre_langues(), 2);
  // The final CR LF opens a fourth, empty row.
  EXPECT_EQ(lu->nombre_mots(), 4) << "the row after the final line break";
  EXPECT_EQ(lu->mots, d->mots) << "the empty row holds nothing";
  EXPECT_EQ(lu->editeur_unicode(), "") << "the editor name of the target is kept";
  // Written again without that last row, the file is the same byte for byte.
  EXPECT_EQ(texte_dictionnaire(*lu, {true, true, true, false}), octets);

  ASSERT_GE(lignes.size(), 3u);
  EXPECT_EQ(lignes[0], ligne_import("Language found", "EN"));
  // The log has one line per language found, then one per word and language. Index 2 is word 0 in
  // EN and index 5 word 1 in FR, which is empty.
  EXPECT_EQ(lignes[2], ligne_import("Import Word n\xB0" "0[EN]", "Start"));
  EXPECT_EQ(lignes[5], ligne_import("Import Word n\xB0" "1[FR]", "-----Not Found-----"));
}

TEST(FichierDictionnaire, CodesCutToThreeAndWordsToTwentyNine) {
  const std::u16string long_mot(40, u'x');
  auto d = std::make_unique<dictionnaire>();
  std::vector<ligne_import> lignes;
  // "ENGL" is cut to three characters. The 0x01 unit is dropped from "A\x01B", the 40-unit word
  // keeps 29 units, and with no final line break there are two rows.
  ASSERT_TRUE(lit_texte_dictionnaire(unites(u"ENGL\tFR\r\n\tA\x01" u"B\r\n" + long_mot + u"\t"), *d, lignes));
  EXPECT_EQ(d->code_langue(0), "ENG");
  EXPECT_EQ(d->mot(0, 0), u"");
  EXPECT_EQ(d->mot(1, 0), u"AB") << "control units are skipped";
  EXPECT_EQ(d->mot(0, 1), long_mot.substr(0, 29));
  EXPECT_EQ(d->nombre_mots(), 2);
}

TEST(FichierDictionnaire, DamagedFilesAreRefusedAndChangeNothing) {
  std::u16string vingt_et_un, mille_et_un = u"EN\r\n", mille = u"EN\r\n";
  // Builds 21 two-letter codes separated by tabs, one more than a dictionary holds.
  for (int k = 0; k < 21; ++k) vingt_et_un += (k ? u"\tL" : u"L") + std::u16string(1, char16_t(u'A' + k));
  for (int w = 0; w < 1000; ++w) mille += u"w\r\n";
  mille_et_un = mille + u"w\r\n";
  std::vector<uint8_t> impair = unites(u"EN\r\nA");
  impair.push_back(0x41);
  struct {
    const char* cas;
    std::vector<uint8_t> octets;
  } table[] = {
      {"empty", {}},
      {"no mark", unites(u"EN\r\nA", false)},
      {"big-endian mark", {0xFE, 0xFF, 0x00, 0x41}},
      {"odd length", impair},
      {"21 languages", unites(vingt_et_un + u"\r\n")},
      {"21 fields in a row", unites(u"EN\r\n" + vingt_et_un + u"\r\n")},
      {"1001 rows", unites(mille_et_un)},
  };
  auto d = deux_langues();
  const auto avant = std::make_unique<dictionnaire>(*d);
  // Every refused file must leave the words, the dictionary header and the pre-filled log line
  // unchanged.
  for (const auto& c : table) {
    std::vector<ligne_import> lignes{{"x", "y"}};
    EXPECT_FALSE(lit_texte_dictionnaire(c.octets, *d, lignes)) << c.cas;
    EXPECT_EQ(d->mots, avant->mots) << c.cas;
    EXPECT_TRUE(std::equal(std::begin(d->entete), std::end(d->entete), avant->entete)) << c.cas;
    EXPECT_EQ(lignes.size(), 1u) << c.cas;
  }
  std::vector<ligne_import> lignes;
  // 1000 rows are accepted even with their final line break, which adds no 1001st row.
  ASSERT_TRUE(lit_texte_dictionnaire(unites(mille), *d, lignes)) << "1000 lines and their final line break";
  EXPECT_EQ(d->nombre_mots(), 1000);
  EXPECT_EQ(d->mot(0, 999), u"w");
}

}  // namespace
