/*
 * Tests the symbol-rename history: lit_historique splits each line at its tab into an old and a
 * new symbol, skipping lines with either side empty, and historique_symboles renames channel
 * symbols from that list in file order. UTF-8 and Windows-1252 histories must both match the
 * records' single-byte symbols, and the history file beside a project is found whatever the case
 * of its name.
 */
#include <gtest/gtest.h>

#include "runtime/horodatage/historique_symboles.h"
#include "tests/runtime/fichier_test_hvs.h"

namespace {

// Channels that differ only in their symbol.
std::vector<voie_hvs> voies(std::initializer_list<const char*> symboles) {
  std::vector<voie_hvs> v;
  for (const char* s : symboles) {
    v.emplace_back();
    v.back().symbole(s);
  }
  return v;
}

TEST(HistoriqueSymboles, OneStepPerCallInFileOrder) {
  // CRLF and LF endings both split; the blank line and the line starting with a tab are dropped,
  // leaving A→B, B→C, D→E, D→F.
  const renommages r = lit_historique("A\tB\r\nB\tC\n\n\tX\nD\tE\nD\tF\n");
  ASSERT_EQ(r.size(), 4u);  // the line without an old symbol is skipped
  auto v = voies({"A", "B", "D", "Z"});
  // One pass: A becomes B and not C, B becomes C, D takes the first matching line D→E over D→F,
  // and Z has no line and stays.
  historique_symboles(r, v.data(), static_cast<int>(v.size()));
  EXPECT_EQ(v[0].symbole(), "B");
  EXPECT_EQ(v[1].symbole(), "C");
  EXPECT_EQ(v[2].symbole(), "E");
  EXPECT_EQ(v[3].symbole(), "Z");
}

TEST(HistoriqueSymboles, EveryRenameIsKeptSplitAtItsTab) {
  std::string texte;
  for (int i = 0; i < 40; ++i) texte += "S" + std::to_string(i) + "\tT" + std::string(40, 'x') + "\n";
  texte += "EMPTY\t\nOLD NAME\tNEW NAME\n";
  const renommages r = lit_historique(texte);
  ASSERT_EQ(r.size(), 41u) << "a rename to an empty symbol is skipped";
  // Each new symbol here is 41 characters, cut to 29.
  EXPECT_EQ(r[0].second.size(), 29u);
  EXPECT_EQ(r[39].first, "S39");
  EXPECT_EQ(r[40], (std::pair<std::string, std::string>{"OLD NAME", "NEW NAME"}));
}

TEST(HistoriqueSymboles, UnicodeAndWindowsFilesBothMatchTheRecordsCodePage) {
  // "POMPE_É" renamed to "VANNE_Ü": as the program writes it (UTF-8) and as a
  // file made on Windows holds it (Windows-1252).
  for (const char* texte : {"POMPE_\xC3\x89\tVANNE_\xC3\x9C\n", "POMPE_\xC9\tVANNE_\xDC\n"}) {
    // Both spellings of the history must rename this single-byte symbol to the single-byte new
    // one.
    auto v = voies({"POMPE_\xC9"});
    historique_symboles(lit_historique(texte), v.data(), 1);
    EXPECT_EQ(v[0].symbole(), "VANNE_\xDC") << texte;
  }
}

TEST(HistoriqueSymboles, FileBesideTheProjectFoundWithoutRegardToCase) {
  const std::string dossier = dossier_de_test();
  ecrit_fichier_test(dossier + "/USINE.SIM_SYMB-HISTORY.txt", {'P', '\t', 'Q', '\n'});
  // The history is the project's file name plus _SYMB-HISTORY.txt in the project's folder; a
  // different project name finds nothing.
  const renommages r = historique_du_projet(dossier, "Usine.sim");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].second, "Q");
  EXPECT_TRUE(historique_du_projet(dossier, "Autre.sim").empty());
}

}  // namespace
