/*
 * Tests the ladder clipboard format. bloc_cf_ladder writes lines as 108-byte records, optionally
 * followed by a closing record, and lignes_cf_ladder reads them back. Reading refuses the whole
 * block on any malformed record.
 */
#include "editors/ladder/presse_papier_ladder.h"

#include <cstring>
#include <functional>

#include "tests/editors/ladder/liste_essai.h"

namespace {

class PressePapierLadder : public ListeEssai {};

std::vector<ligne_programme> deux_lignes() {
  std::vector<ligne_programme> l(2);
  init_ligne(l[0], LIGNE_TEMPO, "T1");
  init_ligne(l[1], LIGNE_EQUATION, "E1");
  l[1].operande_ligne(9).type(SORTIE);
  l[1].operande_ligne(9).valeur(3);
  return l;
}

TEST_F(PressePapierLadder, ABlockReadsBackUpToItsClosingLine) {
  const auto lignes = deux_lignes();
  const std::vector<uint8_t> ferme = bloc_cf_ladder(lignes, true);
  // Three records: the two lines plus the closing one.
  ASSERT_EQ(ferme.size(), 3u * 108u);
  auto lu = lignes_cf_ladder(ferme);
  ASSERT_TRUE(lu);
  ASSERT_EQ(lu->size(), 2u);
  EXPECT_EQ(std::memcmp((*lu)[1].octets, lignes[1].octets, 108), 0);
  // Passing false writes no closing record, and the lines still read back.
  lu = lignes_cf_ladder(bloc_cf_ladder(lignes, false));
  ASSERT_TRUE(lu) << "the duplicating pastes put the lines alone";
  EXPECT_EQ(lu->size(), 2u);
}

TEST_F(PressePapierLadder, AnyFaultRefusesTheWholeBlock) {
  const auto lignes = deux_lignes();
  const std::vector<uint8_t> bon = bloc_cf_ladder(lignes, true);
  // l1 is the byte offset of the second record. In the cases below, 36 + 7 * k addresses operand k
  // of a record, with +1 for its kind byte and +2 for its 32-bit value.
  const size_t l1 = 108;
  struct cas {
    const char* quoi;
    std::function<void(std::vector<uint8_t>&)> abime;
  } table[] = {
      {"a cut record", [](std::vector<uint8_t>& b) { b.pop_back(); }},
      {"seventeen records", [](std::vector<uint8_t>& b) { b.resize(17 * 108, 0); b[35] = LIGNE_TEMPO; }},
      {"an END line", [l1](std::vector<uint8_t>& b) { b[l1 + ligne_programme::CODE] = LIGNE_FIN; }},
      {"an unknown code", [l1](std::vector<uint8_t>& b) { b[l1 + ligne_programme::CODE] = 77; }},
      {"a literal header", [](std::vector<uint8_t>& b) { b[ligne_programme::CODE] = LIGNE_LITTERALE; }},
      {"a commentary without NUL", [l1](std::vector<uint8_t>& b) { std::memset(&b[l1], 'A', 30); }},
      {"a label without NUL", [](std::vector<uint8_t>& b) { std::memset(&b[30], 'L', 5); }},
      {"a variable index past 31",
       [l1](std::vector<uint8_t>& b) { platform::put_i32(&b[l1 + 36 + 7 * 9 + 2], 32); }},
      {"a negative variable index",
       [l1](std::vector<uint8_t>& b) { platform::put_i32(&b[l1 + 36 + 7 * 9 + 2], -1); }},
      {"a kind no operand has", [l1](std::vector<uint8_t>& b) { b[l1 + 36 + 7 * 4 + 1] = 17; }},
      {"nothing at all", [](std::vector<uint8_t>& b) { b.clear(); }},
  };
  for (const cas& c : table) {
    // Each case damages its own copy of the good block, so the faults never add up.
    std::vector<uint8_t> b = bon;
    c.abime(b);
    EXPECT_FALSE(lignes_cf_ladder(b)) << c.quoi;
  }
  // What follows the closing line is not read.
  std::vector<uint8_t> b = bon;
  // A fourth record filled with 0xEE after the closing one is ignored.
  b.resize(4 * 108, 0xEE);
  EXPECT_TRUE(lignes_cf_ladder(b));
}

}  // namespace
