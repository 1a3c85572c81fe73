/*
 * Tests the drawing of text objects by drawing them onto test pages and reading pixels back.
 * `texte_essai` builds an object whose label is stored both as UTF-16 and as raw text. Most checks
 * draw the object under test on one page and a plain object holding the expected text on another,
 * then require the pixels to match through `memes_pixels`. `encre` measures how far the black ink
 * spreads. The file-based cases use a fixture that gives each test its own temporary folder and
 * points the open project at it, with the edit or run state chosen per case.
 */
#include "synoptic/fenetres/dessin_textes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// The last argument of `objet_essai` is the fill, white here. The label goes into `libelle`
// converted from CP1252 to UTF-16 and into `texte` unchanged, so either field can be read by the
// drawing.
objet_ima_dyn texte_essai(int type, int xa, int ya, int xb, int yb, const char* libelle) {
  objet_ima_dyn o = objet_essai(type, xa, ya, xb, yb, blanc);
  o.libelle(platform::cp1252_to_utf16(libelle));
  o.texte(libelle);
  return o;
}

// Two drawings leave the same pixels in the rectangle.
bool memes_pixels(const toile_essai& a, const toile_essai& b, int l, int t, int r, int bas) {
  // The rectangle is half-open, [l, r) by [t, bas). The loop stops at the first differing pixel,
  // and an empty rectangle counts as equal.
  for (int y = t; y < bas; ++y)
    for (int x = l; x < r; ++x)
      if (a.px(x, y) != b.px(x, y)) return false;
  return true;
}

// Ink bounding box: width and height of the black pixels.
QSize encre(const toile_essai& p, int l, int t, int r, int b) {
  // The bounds start inverted so that a rectangle with no black pixel leaves x1 < x0 and returns
  // an empty QSize. A single black pixel at (5, 7) gives 1 x 1.
  int x0 = r, x1 = l - 1, y0 = b, y1 = t - 1;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (p.px(x, y) == noir) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  return x1 < x0 ? QSize() : QSize(x1 - x0 + 1, y1 - y0 + 1);
}

// The expected heights fit the box split by its line breaks: three lines across 40 give 40 / 3 =
// 13, and two lines across a vertical box 40 wide give 20.
TEST(DessinTextes, LinesFontHeightsAndOrientation) {
  struct {
    int w, h, police;
    const char* libelle;
    int hauteur;
    bool vertical;
  } cas[] = {
      {200, 40, 0, "A\\B\\C", 13, false},
      {40, 200, 0, "AB", 40, true},
      {40, 200, 0, "ABCDEF\\G", 20, true},
      {100, 40, 0x1000, "WWWWWWWWWWWW", 40, false},  // bit 12 keeps the height though it overflows
  };
  for (const auto& c : cas) {
    toile_essai p(240, 240);
    objet_ima_dyn o = texte_essai(702, 10, 10, 10 + c.w, 10 + c.h, c.libelle);
    o.police(int16_t(c.police));
    p.dessine(o);
    // The drawing leaves the font height it settled on in `etat()`, which is what this line reads.
    EXPECT_EQ(o.etat(), c.hauteur) << c.libelle;
    // The ink is measured 2 pixels inside each edge of the object, which runs from 10 to 10 + w.
    QSize s = encre(p, 12, 12, 8 + c.w, 8 + c.h);
    ASSERT_FALSE(s.isEmpty()) << c.libelle;
    if (c.vertical) {
      EXPECT_GT(s.height(), s.width()) << c.libelle;
    }
  }
  // Without bit 12 the same overflowing text shrinks.
  toile_essai p;
  objet_ima_dyn o = texte_essai(702, 10, 10, 110, 50, "WWWWWWWWWWWW");
  p.dessine(o);
  EXPECT_LT(o.etat(), 40);
  EXPECT_EQ(encre(p, 0, 0, 240, 160).width() <= 100, true);
}

// Each case passes only if the clock text the drawing produces from the picture string and mode
// equals `attendu`, so the time seen while drawing must be the one those strings spell out.
TEST(DessinTextes, ClockTimeAndDate) {
  struct {
    int type, mode;
    const char* image;
    const char* attendu;
  } cas[] = {{700, 30, "HH:mm:ss", "14:05:09"}, {703, 31, "dd/MM/yyyy", "13/12/2026"}, {702, 30, "h:mm tt", "2:05 PM"}};
  for (const auto& c : cas) {
    toile_essai a, b;
    objet_ima_dyn o = texte_essai(c.type, 10, 10, 210, 40, c.image);
    o.mode(int16_t(c.mode));
    a.dessine(o);
    objet_ima_dyn r = texte_essai(c.type, 10, 10, 210, 40, c.attendu);
    b.dessine(r);
    EXPECT_TRUE(memes_pixels(a, b, 0, 0, 240, 60)) << c.image;
  }
}

// `format_libelle` prepares the format from the label and `valeur_1` supplies the value. The
// result is compared with a plain type 702 object showing `montre`. In the last case the value 5
// cannot fit eight digits into a 60-wide box, so the drawing is expected to show the mark instead.
TEST(DessinTextes, ValuesAndTheirOverflowMark) {
  struct {
    int type, w;
    const char* libelle;
    float v;
    const char* montre;
  } cas[] = {
      {701, 120, "0000", 42, "0042"},
      {705, 120, "16#0000", 255, "00FF"},
      {701, 160, "2#00000000", 300, "100101100"},
      {705, 120, "000.00", 3.14159f, "3.14"},
      {701, 60, "00000000", 5, "<?>"},
  };
  for (const auto& c : cas) {
    toile_essai a, b;
    objet_ima_dyn o = texte_essai(c.type, 10, 10, 10 + c.w, 30, c.libelle);
    format_libelle(o, c.libelle);
    o.valeur_1(c.v);
    a.dessine(o);
    // Every case is 20 high (10 to 30), and `etat()` is expected to hold that height.
    EXPECT_EQ(o.etat(), 20);
    objet_ima_dyn r = texte_essai(702, 10, 10, 10 + c.w, 30, c.montre);
    b.dessine(r);
    EXPECT_TRUE(memes_pixels(a, b, 0, 0, 240, 40)) << c.libelle << " shows " << c.montre;
  }
}

// Row 9 lies just above the object's top edge. It stays white in the plain mode and turns black in
// mode 10, as do rows 28 and 29 near the bottom, so the frame grows outward and inward.
TEST(DessinTextes, EntryModeDoublesTheFrame) {
  toile_essai p;
  objet_ima_dyn o = texte_essai(701, 10, 10, 130, 30, "0000");
  o.texte("%04d");
  p.dessine(o);
  EXPECT_EQ(p.px(60, 9), blanc);
  o.mode(10);
  p.dessine(o);
  EXPECT_EQ(p.px(60, 9), noir);
  EXPECT_EQ(p.px(60, 28), noir);
  EXPECT_EQ(p.px(60, 29), noir);
}

class DessinFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test and cleared before use, so leftovers from an
    // earlier run cannot change a result.
    dossier = std::filesystem::temp_directory_path() /
              ("dessin_fichiers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }
  // Binary mode keeps "\r\n" exactly as written.
  void ecrit(const char* nom, const char* texte) { std::ofstream(dossier / nom, std::ios::binary) << texte; }
  // The page argument is not used. The project state and folder are global, so this must run
  // before each drawing.
  void prepare(toile_essai&, bool edition) {
    projet().etat = edition ? etat_run::edition : etat_run::en_marche;
    projet().dossier = dossier.string();
  }
  std::filesystem::path dossier;
};

// "NOTES.TXT" and "notes.txt" are both expected to find "Notes.txt". A drawing counts as made when
// any pixel is not white.
TEST_F(DessinFichiers, NotepadShownHiddenOrMissing) {
  ecrit("Notes.txt", "Pump 1 on\r\nPump 2 off\r\n");
  struct {
    bool edition;
    const char* nom;
    float visible;
    bool dessine;
  } cas[] = {
      {true, "NOTES.TXT", 0, true},  // always shown in the edit state
      {false, "notes.txt", 1, true},
      {false, "notes.txt", 0, false},  // not visible at run time
      {true, "absent.txt", 1, true},   // the bitmap in its place
      {false, "absent.txt", 1, false},
  };
  for (const auto& c : cas) {
    toile_essai p;
    prepare(p, c.edition);
    objet_ima_dyn o = texte_essai(704, 10, 10, 150, 90, c.nom);
    o.valeur_1(c.visible);
    p.dessine(o);
    EXPECT_EQ(p.compte(blanc, 0, 0, 240, 160) < 240 * 160, c.dessine) << c.nom << " " << c.edition;
  }
  toile_essai p;
  prepare(p, true);
  objet_ima_dyn o = texte_essai(704, 10, 10, 150, 90, "notes.txt");
  p.dessine(o);
  // Two lines of text must give ink more than 20 pixels high.
  QSize s = encre(p, 12, 12, 148, 88);
  EXPECT_GT(s.height(), 20) << "two lines";
  EXPECT_GT(p.compte(noir, 12, 12, 148, 88), 50);
}

// `valeur_1` picks the line, and the result is compared with a file holding only the expected
// line. 99 on type 707 is expected to show the last line, and 1.9 the second line.
TEST_F(DessinFichiers, ListBoxLines) {
  ecrit("liste.txt", "one\ntwo\nthree\n");
  ecrit("un.txt", "one\n");
  ecrit("trois.txt", "three\n");
  struct {
    int type;
    const char* nom;
    float ligne;
    const char* pareil;
  } cas[] = {{706, "liste.txt", 0, "un.txt"}, {707, "liste.txt", 99, "trois.txt"}, {707, "LISTE.TXT", 1.9f, "deux.txt"}};
  // This file is written after the case table but before the loop reads it.
  ecrit("deux.txt", "two");
  for (const auto& c : cas) {
    toile_essai a, b;
    prepare(a, true);
    prepare(b, true);
    objet_ima_dyn o = texte_essai(c.type, 10, 10, 150, 30, c.nom);
    o.valeur_1(c.ligne);
    a.dessine(o);
    EXPECT_EQ(o.etat(), 20);
    objet_ima_dyn r = texte_essai(c.type, 10, 10, 150, 30, c.pareil);
    r.valeur_1(0);
    b.dessine(r);
    EXPECT_TRUE(memes_pixels(a, b, 0, 0, 240, 40)) << c.ligne;
    EXPECT_GT(a.compte(noir, 12, 12, 148, 28), 10);
  }
}

// The line count comes from variable 0 as a decimal constant. With equal fill and line colours the
// test expects cyan where red was asked for.
TEST_F(DessinFichiers, ListBoxColoursAndDropDownButton) {
  ecrit("liste.txt", "a\n");
  struct {
    bool edition;
    int options, lignes;
    uint32_t fond, trait;
    std::initializer_list<std::pair<QPoint, uint32_t>> pixels;
    const char* cas;
  } cas[] = {
      {false, 3, 5, rouge, noir, {{{140, 21}, noir}, {{129, 20}, noir}}, "drop-down button"},
      {false, 1, 5, rouge, noir, {{{140, 21}, rouge}}, "no button without the force bit alone"},
      {true, 3, 0, rouge, noir, {{{140, 21}, noir}}, "two lines assumed while editing"},
      {false, 0, 1, rouge, rouge, {{{10, 20}, cyan}, {{60, 10}, cyan}}, "equal colours inverted"},
      {false, 0, 0, rouge, noir, {{{10, 20}, rouge}, {{60, 20}, rouge}}, "no line: filled only"},
  };
  for (const auto& c : cas) {
    toile_essai p;
    prepare(p, c.edition);
    objet_ima_dyn o = texte_essai(706, 10, 10, 150, 30, "liste.txt");
    o.couleur_fond(c.fond);
    o.couleur_trait(c.trait);
    o.options(int16_t(c.options));
    o.valeur_1(0);
    o.variable(0).masque(2);
    o.variable(0).type(K_CONST_DEC);
    o.variable(0).valeur(c.lignes);
    p.dessine(o);
    for (const auto& [pt, couleur] : c.pixels) EXPECT_EQ(p.px(pt.x(), pt.y()), couleur) << c.cas;
  }
  // A missing file shows its bitmap only while editing; an open in-place list is left alone.
  for (bool edition : {true, false}) {
    toile_essai p;
    prepare(p, edition);
    objet_ima_dyn o = texte_essai(706, 10, 10, 150, 30, "absent.txt");
    p.dessine(o);
    EXPECT_EQ(p.compte(blanc, 0, 0, 240, 160) < 240 * 160, edition);
  }
}

}  // namespace
