/*
 * Tests the image cache. image_cache loads a file from a folder and returns its slot index, or -1
 * when the file cannot be cached; draw_image, draw_gif_frame and image_size then work on that
 * index or on a path. Names are matched exactly, so a second call with the same name returns the
 * existing slot without reading the file again. dossier_images writes solid PNG files into a
 * temporary folder that is deleted along with it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "tests/platform/qt/gif_essai.h"
#include "tests/platform/qt/graphics_essai.h"

namespace {

struct dossier_images {
  QTemporaryDir dossier;
  std::string chemin() const { return dossier.path().toStdString(); }
  std::string fichier(const std::string& nom) const { return chemin() + "/" + nom; }
  // By default this is an 8 x 6 green image, 0xFF00FF00, the colour the draw test reads back.
  void png(const std::string& nom, int l = 8, int h = 6, QRgb c = 0xFF00FF00) const {
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(c);
    i.save(QString::fromStdString(fichier(nom)), "PNG");
  }
};

}  // namespace

TEST(ImageCache, FilesAreDecodedOnceAndLookedUpByExactName) {
  dossier_images d;
  d.png("Vanne.png", 640, 480);
  graphics_essai e;
  EXPECT_EQ(e.g.image_cache(u"Vanne.png", d.chemin()), 0);
  EXPECT_EQ(e.g.image_cache(u"Vanne.png", d.chemin()), 0);
  // Only a missing file adds a journal line; the cache still holds one slot.
  EXPECT_EQ(e.g.image_cache(u"vanne.png", d.chemin()), -1) << "names compare with their case";
  EXPECT_EQ(e.journal, (std::vector<ligne_gdi>{{"vanne.png", " not found", 4}}));
  EXPECT_EQ(e.g.cache().size(), 1);
  ASSERT_TRUE(e.g.draw_image(0, 10, 10, 0, 0, 20, 20, 0));
  EXPECT_EQ(e.pixel(15, 15), 0xFF00FF00u);
  // Index 1 is past the single slot and logs its own line.
  EXPECT_FALSE(e.g.draw_image(1, 10, 10, 0, 0, 20, 20, 0));
  EXPECT_EQ(e.journal.back(), (ligne_gdi{"GDI+", "ImageNum out of range", 12}));
}

TEST(ImageCache, AFullCacheRefusesQuietlyButKeepsItsImages) {
  dossier_images d;
  // 101 files are written. The first 100 take indexes 0 to 99, the 101st gets -1 with no journal
  // line, and a name already cached still returns its index.
  for (int i = 0; i <= 100; ++i) d.png("i" + std::to_string(i) + ".png", 2, 2);
  graphics_essai e;
  for (int i = 0; i < 100; ++i) {
    const std::string nom = "i" + std::to_string(i) + ".png";
    ASSERT_EQ(e.g.image_cache(std::u16string(nom.begin(), nom.end()), d.chemin()), i);
  }
  EXPECT_EQ(e.g.image_cache(u"i100.png", d.chemin()), -1);
  EXPECT_EQ(e.g.image_cache(u"i42.png", d.chemin()), 42);
  EXPECT_TRUE(e.journal.empty());
  // A new start of the context empties the cache.
  platform::Graphics::Setup s;
  s.back_buffer = &e.tampon;
  ASSERT_TRUE(e.g.start(s));
  EXPECT_EQ(e.g.cache().size(), 0);
}

TEST(ImageCache, AFileThatDoesNotDecodeIsCachedAndFailsToDraw) {
  dossier_images d;
  std::ofstream(d.fichier("faux.png")) << "not an image";
  graphics_essai e;
  // A file that does not decode still takes a slot; the failure shows only when it is drawn.
  ASSERT_EQ(e.g.image_cache(u"faux.png", d.chemin()), 0);
  EXPECT_FALSE(e.g.draw_image(0, 0, 0, 0, 0, 10, 10, 0));
  EXPECT_EQ(e.journal.back(), (ligne_gdi{"GDI+", "DrawImage Error", 12}));
}

TEST(ImageCache, GifFramesWrapAroundTheirCount) {
  dossier_images d;
  ecrit_gif_essai(d.fichier("anim.gif"), 12);
  graphics_essai e;
  const int index = e.g.image_cache(u"anim.gif", d.chemin());
  ASSERT_EQ(index, 0);
  // The frame is passed by reference and written back as the request modulo the count, so 30
  // becomes 6. (70, 70) is the centre of the 40 x 40 area drawn at (50, 50).
  for (int demande : {0, 5, 11, 30}) {
    int trame = demande;
    ASSERT_TRUE(e.g.draw_gif_frame(index, 50, 50, 40, 40, trame));
    EXPECT_EQ(trame, demande % 12);
    EXPECT_EQ(e.pixel(70, 70) & 0xFFFFFF, couleur_trame_gif(demande % 12)) << demande;
  }
  int trame = 0;
  // Unlike draw_image, an index outside the cache fails without adding a journal line.
  EXPECT_FALSE(e.g.draw_gif_frame(3, 0, 0, 4, 4, trame));
  EXPECT_TRUE(e.journal.empty()) << "an index outside the cache fails without a line";
}

TEST(ImageCache, ImageSizeReportsFailureAsTrue) {
  dossier_images d;
  d.png("p.png", 640, 480);
  graphics_essai e;
  int l = 0, h = 0;
  // The result is false on success, with width and height filled in. A missing file returns true
  // and logs a line.
  EXPECT_FALSE(e.g.image_size(d.fichier("p.png"), l, h));
  EXPECT_EQ(l, 640);
  EXPECT_EQ(h, 480);
  EXPECT_TRUE(e.g.image_size(d.fichier("q.png"), l, h));
  EXPECT_EQ(e.journal.back(), (ligne_gdi{"GDI+", "Image Access error", 12}));
}
