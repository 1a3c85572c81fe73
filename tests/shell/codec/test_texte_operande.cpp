/*
 * Checks texte_operande, which parses an operand text under the operand's mask of allowed kinds.
 * It covers constants, variables with prefixes, subroutine calls, jumps and keywords. The function
 * journals a typing error naming the allowed kinds when the text is refused. It also checks
 * operande_texte, which prints an operand back, and the round trip between the two. The fixture
 * names variables and programs in an open project, and each case compares the operand, the
 * rewritten text and the captured journal.
 */
#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/codec/mots_cles.h"
#include "shell/codec/texte_operande.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

using platform::float_bits;
// The journal text expected when a symbol or constant exists but its kind is not allowed by the
// mask.
const char* const inadequat = "Inad\xC3\xA9quate Type";

class TexteOperande : public ProjetEssai {
 protected:
  capture_journal journal;
  void SetUp() override {
    ProjetEssai::SetUp();
    fiche_projet(ENTREE, 1).symbole("START");
    fiche_projet(SORTIE, 2).symbole("MOTOR");
    fiche_projet(ENTIER, 24).symbole("COUNT");
    fiche_projet(REEL, 7).symbole("LEVEL");
    fiche_projet(ETAPE, 4).symbole("X4");
    fiche_projet(ENTREE, 5).symbole("DOUBLE");
    fiche_projet(BIT, 3).symbole("DOUBLE");
    // Programs are named Sr0, Sr1 and so on, and program 9 is renamed Pumps so that a call can be
    // found by name.
    for (int p = 0; p < nombre_programmes; ++p)
      platform::put_text(adresse_nom_programme(projet().bloc, p), taille_nom_page, "Sr" + std::to_string(p));
    platform::put_text(adresse_nom_programme(projet().bloc, 9), taille_nom_page, "Pumps");
  }
};

// One parse case. The expected journal lines show the mask bits as 1 Bool, 2 Int, 4 Float, 8 Step
// and 16 Instr., so mask 17 allows booleans and instructions. Bit 128 of the starting modifier
// selects the coil family, which is why S#MOTOR is accepted with 128 and S#START refused with 0.
struct cas_conversion {
  const char* texte;
  uint8_t masque, modificateur;
  int resultat;  // sign only: >= 0 success
  uint8_t type;
  int32_t valeur;
  uint8_t modificateur_final;
  const char* reecrit;
  std::vector<ligne_capturee> journal;
};

TEST_F(TexteOperande, ConversionsAndRefusals) {
  const std::vector<cas_conversion> cas = {
      {"1", 1, 0, 0, 10, 1, 0, "1", {}},
      {"5", 1, 0, -1, 0, 0, 0, "5", {{"Typing Error...", "5 (Bool)", 12}}},
      {"1", 3, 0, 0, 11, 1, 0, "1", {}},
      // A binary constant is a boolean kind: an integer-only field refuses it.
      {"2#1011", 2, 0, -1, 0, 0, 0, "2#1011", {{inadequat, "2#1011 (Int)", 12}}},
      {"2#1011", 3, 0, 0, 10, 11, 0, "2#1011", {}},
      {"16#1F", 2, 0, 0, 12, 31, 0, "16#1F", {}},
      {"16#1f", 2, 0, 0, 12, 31, 0, "16#1f", {}},
      {"-12", 2, 0, 0, 11, -12, 0, "-12", {}},
      {"1-2", 2, 0, -1, 0, 0, 0, "1-2", {{"Typing Error...", "1-2 (Int)", 12}}},
      {"3", 4, 0, 0, 13, float_bits(3.0f), 0, "3.0", {}},
      {"5.5", 3, 0, -1, 0, 0, 0, "5.5", {{"Typing Error...", "5.5 (Bool/Int)", 12}}},
      {"/#START", 1, 0, 1, ENTREE, 1, 1, "/#START", {}},
      {"S#START", 1, 0, -1, 0, 0, 0, "S#START", {{"Typing Error...", "S#START (Bool)", 12}}},
      {"S#MOTOR", 1, 128, 2, SORTIE, 2, 136, "S#MOTOR", {}},
      {"1", 1, 128, -1, 0, 0, 128, "1", {{"Typing Error...", "1 (Bool)", 12}}},
      {"F#COUNT", 1, 0, 24, ENTIER, 24, 32, "F#COUNT", {}},
      {"COUNT", 1, 0, -1, 0, 0, 0, "COUNT", {{inadequat, "COUNT (Bool)", 12}}},
      {"LEVEL", 15, 0, 7, REEL, 7, 0, "LEVEL", {}},
      {"X4", 8, 0, 4, ETAPE, 4, 0, "X4", {}},
      {"X4", 1, 0, 4, ETAPE, 4, 0, "X4", {}},
      {"START", 8, 0, -1, 0, 0, 0, "START", {{inadequat, "START (Step)", 12}}},
      {"DOUBLE", 1, 0, 3, BIT, 3, 0, "DOUBLE", {}},
      {"AB#C", 1, 0, -2, 0, 0, 0, "AB#C",
       {{"Spreechless Character...", "AB#C", 12}, {"Typing Error...", "AB#C (Bool)", 12}}},
      {"CALL#SR9", 17, 128, 39, 39, 0, 128, "CALL#SR9", {}},
      {"CALL#SR16", 17, 128, -2, 0, 0, 128, "CALL#SR16",
       {{"Spreechless Character...", "CALL#SR16", 12}, {"Typing Error...", "CALL#SR16 (Bool/Instr.)", 12}}},
      {"CALL#PUMPS", 17, 128, 39, 39, 0, 128, "Call#SR9", {}},
      {"JUMP#L1", 17, 128, 30, 30, 0x314C, 128, "Jump#L1", {}},
      {"JUMP#ABCD", 17, 128, 30, 30, 0x44434241, 128, "Jump#ABCD", {}},
      {"MOTOR", 17, 128, 2, SORTIE, 2, 128, "MOTOR", {}},
      {"FLOAT", 16, 0, 108, 108, 0, 0, "Float", {}},
      {"INT2FLOAT", 16, 0, -1, 0, 0, 0, "INT2FLOAT", {{"Typing Error...", "INT2FLOAT (Instr.)", 12}}},
      {"?10", 16, 0, 89, 89, 0, 0, "?10", {}},
      {"START", 16, 0, -1, 0, 0, 0, "START", {{"Typing Error...", "START (Instr.)", 12}}},
      {"12", 31, 0, -1, 0, 0, 0, "12",
       {{"Typing Error...", "12 (Bool/Int/Float/Step/Instr.)", 12}}},
  };
  for (const auto& c : cas) {
    journal.vide();
    // Kind 77 and value 0x5A5A are preset so that a refused text can be shown to leave every byte
    // of the operand as it was.
    operande o = op(c.masque, 77, 0x5A5A, c.modificateur);
    const operande avant = o;
    std::string texte = c.texte;
    int r = texte_operande(texte, o);
    EXPECT_EQ(r >= 0, c.resultat >= 0) << c.texte << " gave " << r;
    if (c.resultat < 0) {
      EXPECT_EQ(r, c.resultat) << c.texte;
      EXPECT_EQ(std::memcmp(o.octets, avant.octets, operande::taille), 0) << c.texte << ": operand changed";
    } else {
      EXPECT_EQ(o.type(), c.type) << c.texte;
      EXPECT_EQ(o.valeur(), c.valeur) << c.texte;
      EXPECT_EQ(o.modificateur(), c.modificateur_final) << c.texte;
      // The mask is the operand's own and survives any successful parse.
      EXPECT_EQ(o.masque(), c.masque) << c.texte;
    }
    // Some texts are rewritten on success: "3" becomes "3.0", a call by program name becomes
    // "Call#SR9", and a keyword takes its input spelling.
    EXPECT_EQ(texte, c.reecrit) << c.texte;
    EXPECT_EQ(journal.lignes(), c.journal) << c.texte;
  }
}

TEST_F(TexteOperande, EmptyTextMakesTheOperandUnused) {
  // An empty text returns 1 and marks the operand K_VIDE, but keeps its old value and modifier.
  operande o = op(15, ENTIER, 24, 2);
  std::string vide;
  EXPECT_EQ(texte_operande(vide, o), 1);
  EXPECT_EQ(o.type(), K_VIDE);
  EXPECT_EQ(o.valeur(), 24);
  EXPECT_EQ(o.modificateur(), 2);
  EXPECT_TRUE(journal.lignes().empty());
}

TEST_F(TexteOperande, PrintedForms) {
  // A modifier of 3 or of 128 alone prints no prefix. A variable without a name prints nothing. A
  // call prints its program's number and name, as in "CALL#SR9(Pumps)". A jump prints its label
  // from the value's bytes, low byte first, so 0x314C gives "JUMP#L1". Keyword codes 128 and 129
  // print nothing as operands.
  struct { operande o; const char* texte; } cas[] = {
      {op(1, ENTREE, 1), "START"},              {op(1, ENTREE, 1, 1), "/#START"},
      {op(1, ENTREE, 1, 2), "P#START"},         {op(1, ENTREE, 1, 4), "N#START"},
      {op(1, SORTIE, 2, 136), "S#MOTOR"},       {op(1, SORTIE, 2, 144), "R#MOTOR"},
      {op(1, ENTIER, 24, 32), "F#COUNT"},       {op(1, SORTIE, 2, 192), "U#MOTOR"},
      {op(1, SORTIE, 2, 128), "MOTOR"},         {op(1, SORTIE, 2, 3), "MOTOR"},
      {op(1, BIT, 9), ""},                      // unnamed variable
      {op(1, K_CONST_BIN, 1), "1"},             {op(2, K_CONST_BIN, 11), "2#1011"},
      {op(2, K_CONST_DEC, -5), "-5"},           {op(2, K_CONST_HEX, 31), "16#1f"},
      {op(4, K_CONST_REEL, float_bits(100.0f)), "100.0"},
      {op(17, 30, 0x314C), "JUMP#L1"},          {op(17, 30, 0x44434241), "JUMP#ABCD"},
      {op(17, 23, 0), "CALL#SR3(Sr3)"},         {op(17, 39, 0), "CALL#SR9(Pumps)"},
      {op(17, 45, 0), "CALL#SR15(Sr15)"},
      {op(16, 108, 0), "INT2FLOAT"},            {op(16, 54, 0), "ABS"},
      {op(16, 128, 0), ""},                     {op(16, 129, 0), ""},
      // kinds the codec never produces, as a damaged file may hold them
      {op(1, ENTREE, 32), ""},                  {op(1, ENTIER, -1), ""},
      {op(1, 7, 0), ""},                        {op(1, 9, 0), ""},
      {op(1, 14, 5), ""},                       {op(1, 19, 5), ""},
      {op(1, 20, 0), ""},                       {op(1, 29, 0), ""},
      {op(1, 31, 0), ""},                       {op(1, 38, 0), ""},
      {op(1, 46, 0), ""},                       {op(1, 49, 0), ""},
      {op(1, 255, 0), ""},
  };
  for (auto& c : cas) EXPECT_EQ(operande_texte(c.o), c.texte) << c.texte;
}

TEST_F(TexteOperande, EveryKeywordOperandRoundTrips) {
  // Only codes below 128 are tried, since codes 128 and 129 already print nothing as operands.
  for (int code = 50; code < 128; ++code) {
    if (mots_cles_saisie[code - 50][0] == 0) continue;
    std::string texte = operande_texte(op(16, static_cast<uint8_t>(code), 0));
    operande o = op(16, 128, 0);
    int r = texte_operande(texte, o);
    // Codes 108, 109 and 119 print a spelling that differs from their input spelling, so the
    // printed text is refused when read back.
    if (code == 108 || code == 109 || code == 119) {
      EXPECT_LT(r, 0) << texte << " is a printed spelling only";
    } else {
      EXPECT_EQ(o.type(), code) << texte;
    }
  }
}

TEST_F(TexteOperande, PrintedOperandsReadBack) {
  const operande cas[] = {op(1, ENTREE, 1, 1), op(1, SORTIE, 2, 136), op(15, REEL, 7), op(1, K_CONST_BIN, 1),
                          op(2, K_CONST_DEC, INT32_MIN), op(15, K_CONST_REEL, float_bits(1e-7f)),
                          op(17, 30, 0x314C), op(17, 44, 0)};
  for (const operande& attendu : cas) {
    std::string texte = operande_texte(attendu);
    // The starting operand keeps only the coil bit of the expected modifier, because the parse
    // needs that bit to accept coil prefixes.
    operande o = op(attendu.masque(), 128, 0, attendu.modificateur() & 128);
    ASSERT_GE(texte_operande(texte, o), 0) << texte;
    EXPECT_EQ(o.type(), attendu.type()) << texte;
    EXPECT_EQ(o.valeur(), attendu.valeur()) << texte;
    EXPECT_EQ(o.modificateur(), attendu.modificateur()) << texte;
  }
  EXPECT_TRUE(journal.lignes().empty());
  // Hexadecimal prints in lower case and reads back to the same value.
  std::string hexa = operande_texte(op(2, K_CONST_HEX, 31));
  operande o = op(2, 128, 0);
  EXPECT_EQ(hexa, "16#1f");
  ASSERT_GE(texte_operande(hexa, o), 0);
  EXPECT_EQ(o.type(), K_CONST_HEX);
  EXPECT_EQ(o.valeur(), 31);
}

}  // namespace
