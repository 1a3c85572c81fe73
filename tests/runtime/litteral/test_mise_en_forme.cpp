/*
 * Checks the text formatter of literal programs: blanks around separators, trimming and block
 * indentation, comment colouring, the trailing empty-line rule, caret tracking, and the line and
 * size limits. Texts are written here with plain line feeds. They are turned into CRLF before they
 * go into a tampon_memoire, and back to LF for comparison, so the expected texts stay readable.
 * Mode 1 re-spaces every line; mode 0, the typing mode, re-spaces only around the caret.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/mise_en_forme.h"
#include "runtime/litteral/tampon_memoire.h"

namespace {

// Each LF becomes CR LF. A CR already in the input is kept, so an input that already holds CRLF
// would come out with CR CR LF.
std::string crlf(std::string_view t) {
  std::string r;
  for (char c : t) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

// Drops every CR, not only those before a LF, which undoes crlf for the LF-only texts these tests
// use.
std::string lf(std::string_view t) {
  std::string r;
  for (char c : t)
    if (c != '\r') r += c;
  return r;
}

// Formats texte on page 0 with the caret at offset caret, counted in the CRLF text, and fails the
// test if met_en_forme refuses. The range it returns in plage is not checked.
std::string met_en_forme_texte(std::string_view texte, int mode, int caret = 0) {
  tampon_memoire t(crlf(texte), 0);
  t.place_caret(caret);
  plage_lignes plage;
  EXPECT_TRUE(met_en_forme(t, mode, plage));
  return lf(t.texte());
}

}  // namespace

// A minus right after a separator stays glued as a sign (X=-1, R1=-0.25), and numbers keep their
// dot and radix mark (1.5, 16#FF). A dot between a name and a digit is spaced as a separator,
// two-character operators stay whole, and everything after -- is left untouched.
TEST(MiseEnForme, SeparatorsGetOneBlankOnEachSideWithTheirExceptions) {
  const struct {
    const char* avant;
    const char* apres;
  } cas[] = {
      {"A+B>=C", "A + B >= C"},
      {"X=-1", "X = -1"},
      {"A - 1", "A - 1"},
      {"R1=1.5", "R1 = 1.5"},
      {"R1=-0.25", "R1 = -0.25"},
      {"I=16#FF", "I = 16#FF"},
      {"B=2#101", "B = 2#101"},
      {"I1.3", "I1 . 3"},
      {"Abs(I1;2)", "Abs ( I1 ; 2 )"},
      {"A<>B", "A <> B"},
      {"A><B", "A >< B"},
      {"A<=B:C=1", "A <= B : C = 1"},
      {"B1[8]=I1,I2", "B1 [ 8 ] = I1 , I2"},
      {"((A))", "( ( A ) )"},
      {"X=1 -- a,b=c", "X = 1 -- a,b=c"},
  };
  // reduit_blancs is checked apart: a run of blanks collapses to one blank.
  for (const auto& c : cas) EXPECT_EQ(espace_separateurs(c.avant), c.apres) << c.avant;
  EXPECT_EQ(reduit_blancs("A  =    B"), "A = B");
}

// then, do and To lines open a level, else goes back to the outer level for its own line, and a
// one-line If ... End_If opens none; keywords match in any case. Blanks at both ends of a line go,
// and the tab inside y=2\tz becomes one blank.
TEST(MiseEnForme, LinesAreTrimmedAndIndentedByBlockLevel) {
  const std::string avant =
      "   if B1 then  \n"
      "x=1\n"
      "\t\twhile C   do\n"
      "y=2\tz\n"
      "end_while\n"
      "else\n"
      "for I=1 To 3\n"
      "next\n"
      "End_If\n"
      "If B2 Then : X = 1 : End_If\n"
      "W=0\n";
  const std::string apres =
      "if B1 then\n"
      "\tx = 1\n"
      "\twhile C do\n"
      "\t\ty = 2 z\n"
      "\tend_while\n"
      "else\n"
      "\tfor I = 1 To 3\n"
      "\tnext\n"
      "End_If\n"
      "If B2 Then : X = 1 : End_If\n"
      "W = 0\n";
  EXPECT_EQ(met_en_forme_texte(avant, 1), apres);
}

// In the CRLF text, '(* a+b' plus its line end takes offsets 0 to 7, so offset 8 is the 'c' on the
// comment's second line. The colour and italics cover the whole block, and the X after it has no
// colour (-1).
TEST(MiseEnForme, CommentsKeepTheirTextAndTakeTheCommentColour) {
  tampon_memoire t(crlf("(* a+b\nc=d *)\nX=1\n"), 0);
  plage_lignes plage;
  ASSERT_TRUE(met_en_forme(t, 1, plage));
  EXPECT_EQ(lf(t.texte()), "(* a+b\nc=d *)\nX = 1\n");
  EXPECT_EQ(t.couleur(0), couleurs_litteral.commentaire);
  EXPECT_EQ(t.couleur(8), couleurs_litteral.commentaire) << "inside the comment block";
  EXPECT_TRUE(t.italique(8));
  EXPECT_EQ(t.couleur(static_cast<int>(t.texte().find('X'))), -1);
}

// Five trailing LFs shrink to two, leaving X = 1 followed by two empty lines. A text that is a
// single line end is kept as it is.
TEST(MiseEnForme, AtMostTwoEmptyLinesEndTheText) {
  EXPECT_EQ(met_en_forme_texte("X = 1\n\n\n\n\n", 1), "X = 1\n\n");
  EXPECT_EQ(met_en_forme_texte("X = 1\n\n", 1), "X = 1\n\n");
  EXPECT_EQ(met_en_forme_texte("\n", 1), "\n");
}

// The caret is on D=3. That line and its neighbours If C Then and E=4 are re-spaced, while A=1,
// B=2 and F=5 keep their spacing; D and E still get their tab.
TEST(MiseEnForme, TypingReSpacesTheCaretLineAndItsNeighboursButReIndentsEverything) {
  const std::string avant = "A=1\nB=2\nIf C Then\nD=3\nE=4\nEnd_If\nF=5\n";
  const int caret = static_cast<int>(crlf(avant).find("D=3"));
  EXPECT_EQ(met_en_forme_texte(avant, 0, caret), "A=1\nB=2\nIf C Then\n\tD = 3\n\tE = 4\nEnd_If\nF=5\n");
}

// The caret starts at the end of X=1. After the tab and two blanks are inserted before it, the
// selection end must still sit right after X = 1.
TEST(MiseEnForme, TheCaretFollowsTheEdits) {
  tampon_memoire t(crlf("If C Then\nX=1\n"), 0);
  t.place_caret(static_cast<int>(crlf("If C Then\nX=1").size()));
  plage_lignes plage;
  ASSERT_TRUE(met_en_forme(t, 0, plage));
  int debut, fin;
  t.selection(debut, fin);
  EXPECT_EQ(lf(t.texte().substr(0, static_cast<size_t>(fin))), "If C Then\n\tX = 1");
}

// 1015 line ends make 1016 lines, which pass. 1023 line ends plus X=1 make 1024 lines, which are
// refused, and the text is not even re-spaced.
TEST(MiseEnForme, LineLimitWarnsThenRefuses) {
  std::string mille(1015, '\n');
  tampon_memoire t(crlf(mille), 0, 5000);
  plage_lignes plage;
  EXPECT_TRUE(met_en_forme(t, 1, plage));
  std::string trop(1023, '\n');
  tampon_memoire u(crlf(trop) + "X=1", 0, 5000);
  EXPECT_FALSE(met_en_forme(u, 1, plage));
  EXPECT_EQ(lf(u.texte()), trop + "X=1") << "a refused text is left as it was";
}

// Each 'A=B+C' line takes 7 bytes in CRLF, so the loop stops at 220 lines and 1540 bytes. Spacing
// every line would add four blanks each, 2420 bytes in all. The result must still stay within 1615
// bytes, with at least one line spaced.
TEST(MiseEnForme, NothingIsWrittenBeyondTheTextLimit) {
  std::string texte;
  while (crlf(texte).size() < 1540) texte += "A=B+C\n";
  tampon_memoire t(crlf(texte), 0);
  plage_lignes plage;
  ASSERT_TRUE(met_en_forme(t, 1, plage));
  EXPECT_LE(t.texte().size(), 1615u);
  EXPECT_NE(t.texte().find("A = B + C"), std::string::npos);
}
