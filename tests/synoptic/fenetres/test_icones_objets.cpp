/*
 * Tests bitmap_objet and recolore_bitmap. In both the English and French builds, every catalogue
 * type from code 100 up has a 32x32 indexed bitmap of at most 16 colours, under BMP_ plus its name
 * in that language. Names from the other language give null images, and every picture differs.
 * Recolouring maps white, magenta and black to the page, fill and line colours and leaves other
 * colours as they are.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "synoptic/fenetres/icones_objets.h"

namespace {

// Bitmaps named for a role rather than a catalogue type, which must exist in both languages.
const char* const roles[] = {"BMP_NOOBJ", "BMP_FORBIDDEN", "BMP_CUSTOM", "BMP_TABLE_STATIC", "BMP_BITMAP"};

void verifie_format(const QImage& i, const std::string& nom) {
  ASSERT_FALSE(i.isNull()) << nom;
  EXPECT_EQ(i.size(), QSize(32, 32)) << nom;
  EXPECT_EQ(i.format(), QImage::Format_Indexed8) << nom;
  EXPECT_LE(i.colorCount(), 16) << nom;
}

}  // namespace

TEST(IconesObjets, EveryTypeOfEachBuildHasItsBitmap) {
  for (langue_objets l : {langue_objets::anglais, langue_objets::francais}) {
    int types = 0;
    for (const entree_catalogue& e : catalogue_objets()) {
      if (e.code < 100) continue;
      ++types;
      const std::string nom = std::string("BMP_") + e.texte(l);
      verifie_format(bitmap_objet(nom, l), nom);
    }
    // Both builds count exactly 96 types of code 100 or more.
    EXPECT_EQ(types, 96);
    for (const char* r : roles) verifie_format(bitmap_objet(r, l), r);
  }
}

TEST(IconesObjets, EachBuildCarriesOnlyItsOwnNames) {
  EXPECT_TRUE(bitmap_objet("BMP_VANNE_H_T1", langue_objets::anglais).isNull());
  EXPECT_TRUE(bitmap_objet("BMP_VALVE_H_T1", langue_objets::francais).isNull());
  EXPECT_FALSE(bitmap_objet("BMP_SURFACE", langue_objets::francais).isNull()) << "same word in both builds";
  EXPECT_TRUE(bitmap_objet("BMP_", langue_objets::anglais).isNull());
  EXPECT_TRUE(bitmap_objet("VALVE_H_T1", langue_objets::anglais).isNull());
}

TEST(IconesObjets, TypesDifferAndUseThePlaceholders) {
  std::set<QByteArray> dessins;
  for (const entree_catalogue& e : catalogue_objets()) {
    if (e.code < 100) continue;
    const QImage i = bitmap_objet(std::string("BMP_") + e.texte_en, langue_objets::anglais);
    // The raw pixel bytes serve as the set key, so equal pictures collapse into one entry.
    dessins.insert(QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()));
    bool blanc = false;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) blanc |= i.pixel(x, y) == 0xFFFFFFFFu;
    EXPECT_TRUE(blanc) << e.texte_en << " shows the page colour somewhere";
  }
  EXPECT_EQ(dessins.size(), 96u) << "one picture per type";
}

// The drawing of distributors stretches only rows 9 to 21 (top first).
TEST(IconesObjets, DistributorArtStaysInItsBand) {
  for (const char* nom : {"BMP_DISTRIB_T1", "BMP_DISTRIB_T2", "BMP_DISTRIB_T3", "BMP_DISTRIB_T4"}) {
    const QImage i = bitmap_objet(nom, langue_objets::anglais);
    bool dans_bande = false;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool blanc = i.pixel(x, y) == 0xFFFFFFFFu;
        // Every pixel outside rows 9 to 21 must be white, and at least one pixel inside them must
        // not be.
        if (y < 9 || y > 21) EXPECT_TRUE(blanc) << nom << " at " << x << "," << y;
        else dans_bande |= !blanc;
      }
    EXPECT_TRUE(dans_bande) << nom;
  }
}

TEST(IconesObjets, RecolouringReplacesOnlyThePlaceholders) {
  const QImage i = bitmap_objet("BMP_NOOBJ", langue_objets::anglais);
  // Arguments in order: page colour, fill colour, line colour.
  const QImage r = recolore_bitmap(i, 0x00C0C0C0, 0x0000FF00, 0x000000FF);
  EXPECT_EQ(r.pixel(0, 0), qRgb(0xC0, 0xC0, 0xC0)) << "white: the page colour";
  EXPECT_EQ(r.pixel(4, 4), qRgb(0, 0xFF, 0)) << "magenta: the fill colour";
  EXPECT_EQ(r.pixel(3, 3), qRgb(0xFF, 0, 0)) << "black: the line colour";
  const QImage interdit = recolore_bitmap(bitmap_objet("BMP_FORBIDDEN", langue_objets::anglais), 0, 0, 0);
  // Even with every target colour set to 0, the pixel at (16, 3) stays red.
  EXPECT_EQ(interdit.pixel(16, 3), qRgb(0xFF, 0, 0)) << "fixed colours stay";
}
