/*
 * Tests the library file codec: ecrit_bibliotheque turns a bibliotheque into bytes and
 * lit_bibliotheque parses them back, giving an erreur_bim and an empty library on any damage. The
 * fixture builds a library holding every kind of piece, whose symbols gather as pieces are added.
 * Tests cover the byte-for-byte round trip, the header for objects alone, a literal text spread
 * over records, and a table of corruptions each mapped to its error.
 */
#include "shell/bibliotheque/fichier_bim.h"

#include <gtest/gtest.h>

#include "bibliotheque_essai.h"
#include "shell/bibliotheque/symboles_bim.h"

namespace {

class FichierBim : public BibliothequeEssai {
 protected:
  // Every piece, with its variables registered.
  bibliotheque complete() {
    bibliotheque b;
    EXPECT_TRUE(ajoute_objets(b, {objet(1200, 10, "P1", {op(T_BOOL, SORTIE, 4)}),
                                  objet(701, 60, "L", {op(T_INT, ENTIER, 22), op(T_BOOL, ENTREE, 3)})}));
    EXPECT_TRUE(ajoute_lignes(b, {ligne(LIGNE_EQUATION, {op(T_BOOL, ENTREE, 3), op(T_BOOL, SORTIE, 4)}),
                                  ligne(LIGNE_COMMENTAIRE, {})}));
    // Six cells for the rectangle passed below; reading back gives first column 4 and last row 9.
    std::vector<case_grafcet> cases(2 * 3);
    cases[1] = cellule(CASE_ETAPE, op(T_STEP, ETAPE, 2));
    cases[2] = cellule(CASE_TRANSITION, op(T_BOOL, ENTREE, 3));
    EXPECT_TRUE(ajoute_cases(b, 4, 7, 5, 9, cases));
    EXPECT_TRUE(ajoute_blocs(b, {bloc_f(201, "PID", op(T_FLOAT, REEL, 1))}));
    return b;
  }
};

TEST_F(FichierBim, WrittenAndReadBackByteForByte) {
  const bibliotheque b = complete();
  EXPECT_EQ(b.symboles.size(), 5u) << "PUMP, LEVEL, START, FLOW, FILLING; START once";
  const std::vector<uint8_t> f = ecrit_bibliotheque(b);
  // 16-byte header, 125 bytes per object, 46 per symbol, 108 per line, 12 per cell and 238 for the
  // one block: 16 + 250 + 230 + 216 + 72 + 238 = 1022.
  EXPECT_EQ(f.size(), 16u + 2 * 125 + 5 * 46 + 2 * 108 + 6 * 12 + 238);
  const lecture_bim l = lit_bibliotheque(f);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  EXPECT_EQ(l.bib.objets.size(), 2u);
  EXPECT_EQ(l.bib.symboles[2].fiche.symbole(), "START");
  EXPECT_EQ(l.bib.symboles[4].fiche.symbole(), "FLOW");
  EXPECT_EQ(l.bib.symboles[2].genre, ENTREE);
  EXPECT_EQ(l.bib.symboles[3].type_donnees, 8) << "a step's type code";
  EXPECT_EQ(l.bib.symboles[3].fiche.symbole(), "FILLING");
  EXPECT_EQ(l.bib.premiere_colonne, 4);
  EXPECT_EQ(l.bib.derniere_rangee, 9);
  // Writing what was read gives back the same bytes.
  EXPECT_EQ(ecrit_bibliotheque(l.bib), f);
}

TEST_F(FichierBim, ObjectsAloneLeaveAnEmptyGrafcetRange) {
  bibliotheque b;
  ASSERT_TRUE(ajoute_objets(b, {objet(1200, 0, "A", {}), objet(1200, 1, "B", {}), objet(1200, 2, "C", {})}));
  const std::vector<uint8_t> f = ecrit_bibliotheque(b);
  // Eight 16-bit header words: three objects, no symbols, no lines, then -1, -1, -2, -2 where no
  // cells give a rectangle, then no blocks.
  const int16_t attendu[8] = {3, 0, 0, -1, -1, -2, -2, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(platform::get_i16(f.data() + 2 * i), attendu[i]) << i;
}

TEST_F(FichierBim, ALiteralTextOf250CharactersTakesThreeRecords) {
  bibliotheque b;
  // 238 x's plus " PUMP := 1;" (11 characters) make 249; the newline brings 250, and the line
  // count word then holds -3 for three text records.
  ASSERT_TRUE(ajoute_texte(b, std::string(238, 'x') + " PUMP := 1;"));
  ASSERT_EQ(b.texte.size(), 249u);
  b.texte += "\n";
  const std::vector<uint8_t> f = ecrit_bibliotheque(b);
  EXPECT_EQ(platform::get_i16(f.data() + 4), -3);
  // Header, one symbol for PUMP and three text records.
  EXPECT_EQ(f.size(), 16u + 46 + 3 * 108);
  const lecture_bim l = lit_bibliotheque(f);
  ASSERT_EQ(l.erreur, erreur_bim::aucune);
  EXPECT_TRUE(l.bib.litteral);
  EXPECT_EQ(l.bib.texte, b.texte);
}

TEST_F(FichierBim, ADamagedFileIsRefusedWhole) {
  const std::vector<uint8_t> bon = ecrit_bibliotheque(complete());
  // Start offsets of the symbol, line and cell sections in the good file: 266, 496 and 712.
  const size_t symboles = 16 + 2 * 125, lignes = symboles + 5 * 46, cases = lignes + 2 * 108;
  struct cas {
    const char* nom;
    std::function<void(std::vector<uint8_t>&)> abime;
    erreur_bim erreur;
  } table[] = {
      {"truncated", [](auto& f) { f.pop_back(); }, erreur_bim::tronque},
      {"header only", [](auto& f) { f.resize(10); }, erreur_bim::tronque},
      {"longer", [](auto& f) { f.push_back(0); }, erreur_bim::trop_long},
      {"129 objects", [](auto& f) { platform::put_i16(f.data(), 129); }, erreur_bim::nombre_objets},
      {"negative objects", [](auto& f) { platform::put_i16(f.data(), -1); }, erreur_bim::nombre_objets},
      {"33 symbols", [](auto& f) { platform::put_i16(f.data() + 2, 33); }, erreur_bim::nombre_symboles},
      {"17 lines", [](auto& f) { platform::put_i16(f.data() + 4, 17); }, erreur_bim::nombre_lignes},
      {"text of 17 records", [](auto& f) { platform::put_i16(f.data() + 4, -17); }, erreur_bim::nombre_lignes},
      {"column 26", [](auto& f) { platform::put_i16(f.data() + 10, 26); }, erreur_bim::rectangle},
      {"rows upside down", [](auto& f) { platform::put_i16(f.data() + 12, 6); }, erreur_bim::rectangle},
      {"25 blocks", [](auto& f) { platform::put_i16(f.data() + 14, 25); }, erreur_bim::nombre_blocs},
      {"kind 9", [=](auto& f) { f[symboles + 5 + 1] = 9; }, erreur_bim::symbole},
      {"step type code on an input", [=](auto& f) { f[symboles + 2] = 8; }, erreur_bim::symbole},
      {"symbol without NUL",
       [=](auto& f) {
         // Overwrites 30 bytes of a symbol's name so no zero byte ends it.
         for (size_t i = 0; i < 30; ++i) f[symboles + 10 + 44 + 13 + i] = 'A';
       },
       erreur_bim::symbole_sans_fin},
      {"object names symbol 5", [](auto& f) { platform::put_i32(f.data() + 16 + 70 + 2, 5); },
       erreur_bim::indice_symbole},
      {"cell names symbol -1", [=](auto& f) { platform::put_i32(f.data() + cases + 12 + 7, -1); },
       erreur_bim::indice_symbole},
  };
  for (const cas& c : table) {
    std::vector<uint8_t> f = bon;
    c.abime(f);
    const lecture_bim l = lit_bibliotheque(f);
    EXPECT_EQ(l.erreur, c.erreur) << c.nom;
    // Every kind of damage leaves the library empty and has a non-empty message.
    EXPECT_TRUE(l.bib.objets.empty() && l.bib.symboles.empty() && l.bib.blocs.empty()) << c.nom;
    EXPECT_STRNE(message_erreur_bim(l.erreur), "") << c.nom;
  }

  bibliotheque t;
  ASSERT_TRUE(ajoute_texte(t, "PUMP := START;"));
  std::vector<uint8_t> f = ecrit_bibliotheque(t);
  // Turns every zero byte of the last text record into a space, so the text has no end.
  for (size_t i = f.size() - 108; i < f.size(); ++i)
    if (f[i] == 0) f[i] = ' ';
  EXPECT_EQ(lit_bibliotheque(f).erreur, erreur_bim::texte_sans_fin);
  EXPECT_EQ(lit_fichier_bibliotheque("/nonexistent/x.BIM").erreur, erreur_bim::illisible);
}

}  // namespace
