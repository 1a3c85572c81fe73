#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/litteral/couleurs_litteral.h"
#include "enregistrements/ligne_compil.h"
#include "tests/runtime/litteral/litteral_essai.h"
#include "runtime/litteral/lignes_compilees.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Kind numbers passed to symbole(kind, number, name); a compiled destination reports the same
// number as its type.
constexpr int B = 2, I = 3, R = 4;

class CompileLitteral : public LitteralEssai {
 public:
  void SetUp() override {
    LitteralEssai::SetUp();
    symbole(B, 10, "B1");
    symbole(B, 11, "B2");
    symbole(R, 1, "R1");
    symbole(R, 2, "R2");
    symbole(I, 21, "I1");
    symbole(I, 22, "I2");
    symbole(I, 23, "I3");
    symbole(I, 24, "X");
    nomme(4, "Pompe");
  }
};

// attendus must equal the whole journal, in order; an empty selection is not checked.
struct cas_message {
  const char* nom;
  const char* texte;
  std::vector<message_compilateur> attendus;
  const char* selection;  // the selected text after a fault
};

// plus_un(14) gives "I1 = 1" followed by fourteen "+ 1", so the line holds 15 constants and 14
// operators.
std::string plus_un(int n) {
  std::string s = "I1 = 1";
  for (int k = 0; k < n; ++k) s += " + 1";
  return s;
}

}  // namespace

TEST_F(CompileLitteral, EveryFaultHasItsTitleTextAndColour) {
  // Held in a named string so that the c_str() stored in the table stays valid for the whole loop.
  const std::string trop = plus_un(14) + "\n";
  const std::vector<cas_message> cas = {
      {"separator needed", "If B1 Then X = 1 End_If\n", {{"Separator needed", "THEN", 14}}, "Then"},
      {"mixed types", "B1 = R1 > 1\n", {{"Mixed variable type", "", 12}}, ">"},
      {"type of a later operand", "R1 = R2 + 1\n", {{"Unavailable type of variable : ", "R2", 12}}, "R2"},
      {"missing End_If", "If B1 Then\nX = 1\n", {{"literal Editor : ", "Program Structure Fault", 12}}, "X = 1"},
      {"End_While without While", "X = 1\nEnd_While\n", {{"literal Editor : ", "Program Structure Fault", 12}},
       "End_While"},
      {"If without Then", "If B1\nX = 1\nEnd_If\n", {{"literal Editor : ", "Misplaced 'Then'", 12}}, "If B1"},
      {"While without Do", "While B1\nX = 1\nEnd_While\n", {{"literal Editor : ", "Misplaced 'Do'", 12}},
       "While B1"},
      {"function without separator", "I1 = Abs ( I2 )\n", {{"Missing OP Separator", "", 12}}, "Abs"},
      {"function without parenthesis", "I1 = Abs I2 ; 2\n", {{"Missing parenthese (", "", 12}}, "Abs"},
      {"no closing parenthesis after the separator", "I1 = ( I3 ) + Abs ( I2 ) ; 2\n",
       {{"Missing parenthese )", "", 12}}, "Abs"},
      {"Sr16 is no keyword", "Call Sr16\n", {{"Unknow caracters : ", "SR16 (code0=83 code1=114)", 12}}, "Sr16"},
      {"unknown symbol", "X = y\n", {{"Unknow caracters : ", "Y (code0=121 code1=0)", 12}}, "y"},
      {"no equal sign", "I1 I2\n", {{"Affectation Required", "", 12}}, "I2"},
      {"index not an integer variable", "I1 = I2 , 3\n", {{"Unavailable type of Index (INT) : ", "3", 12}}, "3"},
      {"bit beyond 31", "B1 = I1 . 40\n", {{"Unavailable type of Bit Range (KINT) : ", "40", 12}}, "40"},
      {"array above 100", "I1 [ 200 ] = 0\n", {{"Unavailable type of Array Size (KINT) : ", "200", 12}}, "200"},
      {"array inside an expression", "I1 = I2 [ 3 ] + 1\n", {{"Unavailable type of variable : ", "I2", 12}}, "I2"},
      {"bit on a real", "B1 = R1 . 3\n", {{"Unavailable type of variable : ", "R1", 12}}, "R1"},
      {"negation of an integer array", "I1 [ 3 ] = Not I2 [ 3 ]\n", {{"Variable unavailable", "", 12}}, "I2"},
      {"negation of a group", "B1 = B2 And Not ( I1 > 1 )\n", {{"Variable unavailable", "", 12}}, "Not"},
      {"prefix on the destination", "Not B1 = B2\n", {{"No binary modify", "", 12}}, "Not"},
      {"function in a condition", "If Abs ( I1 ; 2 ) > 1 Then : X = 1 : End_If\n", {{"Unavailable Operator", "", 12}},
       "Abs"},
      {"comparison in a numeric expression", "I1 = I2 > 1\n", {{"Unavailable Operator", "", 12}}, ">"},
      {"unbalanced parentheses", "I1 = ( I2 + 1\n", {{"Unavailable Parentheses", "", 12}}, "( I2 + 1"},
      {"WriteIni on a constant", "I1 = WriteIni ( 3 ; 2 )\n", {{"Unavailable type of variable : ", "3", 12}}, "3"},
      {"Set on an integer", "Set I1\n", {{"KW= 265", "", 14}, {"literal Editor : ", "Keywords Association Fault", 12}},
       "Set"},
      {"too many operators", trop.c_str(), {{"literal Editor : ", "Too many operands  (MAX=15)", 12}}, "1"},
      {"only comments", "(* nothing\nyet *)\n", {{"Main", " : Empty Program", 10}}, ""},
      {"a good program", "If B1 Then : X = 1 : End_If\nCall 'Pompe'\n", {{"Compilation OK : ", "Main", 10}}, ""},
  };
  // Each case gets a fresh page 0 and is validated. compile_litteral returns 1 only for the good
  // program, whose four compiled lines are If, the assignment, End_If and Call. The comment-only
  // page leaves a count of 0, and every refused text leaves -1.
  for (const cas_message& c : cas) {
    SCOPED_TRACE(c.nom);
    ecrit_page(0, "Main", c.texte);
    tampon_memoire t(page_litterale_bloc(projet().bloc, 0).texte(), 0);
    const int resultat = compile_litteral(t, VALIDATION);
    EXPECT_EQ(messages(), c.attendus);
    const bool ok = std::string(c.nom) == "a good program";
    EXPECT_EQ(resultat, ok ? 1 : 0);
    int debut, fin;
    t.selection(debut, fin);
    // The fault's selection is compared as a substring of the buffer's text; the two cases without
    // a fault have an empty selection and skip this check.
    if (*c.selection) {
      EXPECT_EQ(t.texte().substr(static_cast<size_t>(debut), static_cast<size_t>(fin - debut)), c.selection);
    }
    EXPECT_EQ(compile(0), ok ? 4 : std::string(c.nom) == "only comments" ? 0 : -1);
  }
}

// Lower-case keywords and functions are respelled with capitals, while the symbol x, declared in
// lower case, keeps its spelling. Each colour is read at the first occurrence of its token, so "2"
// lands on the constant and ":" on the first separator. After a successful validation the buffer
// is no longer marked modified.
TEST_F(CompileLitteral, KeywordsTakeTheirSpellingAndTokensTheirColours) {
  ecrit_page(0, "Main", "if B1 then : x = abs ( I1 ; 2 ) : end_if -- note\n");
  symbole(I, 25, "x");
  tampon_memoire t(page_litterale_bloc(projet().bloc, 0).texte(), 0);
  ASSERT_EQ(compile_litteral(t, VALIDATION), 1) << ::testing::PrintToString(messages());
  EXPECT_EQ(lf(t.texte()), "If B1 Then : x = Abs ( I1 ; 2 ) : End_If -- note\n");
  const couleurs_syntaxe& k = couleurs_litteral;
  auto couleur_de = [&](const char* mot) { return t.couleur(static_cast<int>(t.texte().find(mot))); };
  EXPECT_EQ(couleur_de("If"), k.mot_cle);
  EXPECT_EQ(couleur_de("B1"), k.symbole);
  EXPECT_EQ(couleur_de(":"), k.separateur);
  EXPECT_EQ(couleur_de("Abs"), k.fonction);
  EXPECT_EQ(couleur_de("2"), k.constante);
  EXPECT_EQ(couleur_de("-- note"), k.commentaire);
  EXPECT_TRUE(t.italique(static_cast<int>(t.texte().find("note"))));
  EXPECT_FALSE(t.modifie());
}

// The six text lines give seven compiled lines, because "While B2 Do : End_While" splits into two.
// If links to Else (2), Else to End_If (5), and End_If back to Else. While (3) and End_While (4)
// link to each other, and the Call line (6) carries link 4. The assignment is split into items in
// evaluation order: item 0 computes 3 * I1, and item 1 adds 2 to operand type 15, value 0, the
// result of item 0. Item 2 is unused: operator -1, operand type -1, array size 1, bit 0x80.
TEST_F(CompileLitteral, StatementsAreGeneratedWithItemsChainsAndLinks) {
  ASSERT_EQ(programme(0, "Main", "If B1 Then\nX = 2 + 3 * I1\nElse\nWhile B2 Do : End_While\nEnd_If\nCall Sr4\n"),
            1)
      << ::testing::PrintToString(messages());
  ASSERT_EQ(compile(0), 7);
  const ligne_compil* l = run().lignes_compilees[0];
  EXPECT_EQ(l[0].type(), 250);
  EXPECT_EQ(l[0].lien(), 2) << "If -> Else";
  EXPECT_EQ(l[2].type(), 256);
  EXPECT_EQ(l[2].lien(), 5) << "Else -> End_If";
  EXPECT_EQ(l[5].lien(), 2) << "End_If -> Else";
  EXPECT_EQ(l[3].lien(), 4);
  EXPECT_EQ(l[4].lien(), 3);
  EXPECT_EQ(l[6].type(), 268);
  EXPECT_EQ(l[6].lien(), 4);
  const ligne_compil& a = l[1];
  EXPECT_EQ(a.type(), 40);
  EXPECT_EQ(a.type_resultat(), 2);
  EXPECT_EQ(a.destination().type(), I);
  EXPECT_EQ(a.destination().valeur(), 24);
  EXPECT_EQ(a.operateur(0), 52) << "3 * I1 first";
  EXPECT_EQ(a.a(0).type(), 11);
  EXPECT_EQ(a.a(0).valeur(), 3);
  EXPECT_EQ(a.b(0).type(), I);
  EXPECT_EQ(a.operateur(1), 50);
  EXPECT_EQ(a.a(1).valeur(), 2);
  EXPECT_EQ(a.b(1).type(), 15) << "the result of item 0";
  EXPECT_EQ(a.b(1).valeur(), 0);
  EXPECT_EQ(a.operateur(2), -1);
  EXPECT_EQ(a.a(2).type(), -1);
  EXPECT_EQ(a.a(2).taille_tableau(), 1);
  EXPECT_EQ(a.a(2).bit(), 0x80);
}

// The constant's type code follows its base: decimal 11, binary 10, hexadecimal 12, real 13.
// Examples: 2#101 stores 5, 16#FF stores 255, and 2E3 stores the bits of 2000.0f.
TEST_F(CompileLitteral, ConstantsFollowOneRule) {
  symbole(I, 25, "N");
  struct cas {
    const char* texte;
    int type;
    int32_t valeur;
  };
  const cas table[] = {
      {"N = 12", 11, 12},          {"N = -7", 11, -7},     {"N = 2#101", 10, 5}, {"N = 16#FF", 12, 255},
      {"R1 = 1.5", 13, platform::float_bits(1.5f)}, {"R1 = 2E3", 13, platform::float_bits(2000.0f)},
      {"R1 = -0.5", 13, platform::float_bits(-0.5f)},
  };
  for (const cas& c : table) {
    SCOPED_TRACE(c.texte);
    ASSERT_EQ(programme(0, "Main", c.texte), 1) << ::testing::PrintToString(messages());
    EXPECT_EQ(run().lignes_compilees[0][0].a(0).type(), c.type);
    EXPECT_EQ(run().lignes_compilees[0][0].a(0).valeur(), c.valeur);
  }
  // R2 * 3 mixes a real with an integer constant, so the program is refused.
  EXPECT_EQ(programme(0, "Main", "R1 = R2 * 3"), 0) << "a decimal constant is an integer";
}

// TIDY_TOUT leaves an unmodified text and its compiled count (5) untouched. Once the buffer is
// marked modified, it respaces X=1 to X = 1 and resets the count to -1, so the page must be
// compiled again; it reports nothing.
TEST_F(CompileLitteral, TidyingWithoutValidateCompilesNothing) {
  ecrit_page(0, "Main", "X=1\n");
  page_litterale_bloc(projet().bloc, 0).nombre_compile(5);
  tampon_memoire t(page_litterale_bloc(projet().bloc, 0).texte(), 0);
  EXPECT_EQ(compile_litteral(t, TIDY_TOUT), 1);
  EXPECT_EQ(lf(t.texte()), "X=1\n") << "an unchanged text is left alone";
  EXPECT_EQ(compile(0), 5);
  t.modifie(true);
  EXPECT_EQ(compile_litteral(t, TIDY_TOUT), 1);
  EXPECT_EQ(lf(t.texte()), "X = 1\n");
  EXPECT_EQ(compile(0), -1);
  EXPECT_TRUE(messages().empty());
}

// After invalidation, page 0 keeps its count (1) and the literal page 2 drops to -1. Page 3 is an
// instruction list and keeps 0; even with an equation on its first line, compile_page_litterale
// returns 0 and leaves every byte of the block as it was.
TEST_F(CompileLitteral, InvalidationMarksTheLiteralSubroutines) {
  ASSERT_EQ(programme(0, "Main", "X = 1"), 1);
  ASSERT_EQ(programme(2, "Sub", "X = 2"), 1);
  litteraux_invalide();
  EXPECT_EQ(compile(0), 1) << "the main program is compiled by every Run";
  EXPECT_EQ(compile(2), -1);
  EXPECT_EQ(page_litterale_bloc(projet().bloc, 3).nombre_compile(), 0) << "an instruction list is left alone";
  ligne_bloc(projet().bloc, 3, 0).code(LIGNE_EQUATION);
  const std::vector<uint8_t> avant = bloc;
  EXPECT_EQ(compile_page_litterale(3), 0);
  EXPECT_EQ(avant, bloc) << "nor compiled as a text";
}

// With the caret on X=3, only the If..End_If structure around it is respelled, and X = 3 is
// indented with a tab. x=1, X=2 and z=4 keep their text, and X=2 stays uncoloured (-1). The count
// becomes -1, and the selection starts at the rewritten line.
TEST_F(CompileLitteral, TypingColoursAndRewritesOnlyAroundTheCaretAndReportsNothing) {
  const std::string texte = crlf("x=1\nX=2\nif B1 then\nX=3\nend_if\nz=4\n");
  tampon_memoire t(texte, 0);
  t.place_caret(static_cast<int>(texte.find("X=3")));
  t.modifie(true);
  EXPECT_EQ(compile_litteral(t, TIDY_CARET), 1);
  EXPECT_EQ(lf(t.texte()), "x=1\nX=2\nIf B1 Then\n\tX = 3\nEnd_If\nz=4\n");
  EXPECT_EQ(t.couleur(static_cast<int>(t.texte().find("If"))), couleurs_litteral.mot_cle);
  EXPECT_EQ(t.couleur(static_cast<int>(t.texte().find("X=2"))), -1) << "outside the range";
  EXPECT_TRUE(messages().empty()) << "faults are reported by Validate only";
  EXPECT_EQ(compile(0), -1);
  int debut, fin;
  t.selection(debut, fin);
  EXPECT_EQ(lf(t.texte().substr(static_cast<size_t>(debut))), "X = 3\nEnd_If\nz=4\n") << "the caret stays on its line";
}
