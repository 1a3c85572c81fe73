/*
 * Tests the snapshot path of the viewer: rect_visible finds the crop around a view's opaque
 * pixels, and that one crop is handed both to depose_image, which copies it into a slot's image
 * area, and to enregistre_gif, which writes it to a file. depose_image reports whether it wrote
 * (depose), found the previous image not yet taken (occupee), or found the crop too large for the
 * area (trop_grande), and sets the slot's flags to match.
 */
#include "viewer3d/capture_3d.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <vector>

#include "platform/bytes.h"
#include "tests/nom_temporaire.h"

namespace {

// A fully transparent 1024 x 768 view with an opaque rectangle spanning (x0, y0) to (x1, y1), both
// corners included.
QImage vue_avec(int x0, int y0, int x1, int y1, QRgb couleur = 0xFF10A0F0u) {
  QImage image(1024, 768, QImage::Format_ARGB32);
  image.fill(0u);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) image.setPixel(x, y, couleur);
  return image;
}

// A slot's bytes on the heap, all zero, so its flags stay 0 until a test sets them.
struct bloc_tas {
  std::vector<uint8_t> octets = std::vector<uint8_t>(fiche_3d::taille);
  fiche_3d fiche() { return {octets.data()}; }
};

}  // namespace

TEST(Capture3d, TheCropKeepsOneMoreColumnAndRowWithinTheImage) {
  struct cas {
    const char* nom;
    int x0, y0, x1, y1;
    rect_capture attendu;
  };
  // The crop is {x, y, width, height}, widened by one column and row on the left and top only,
  // clamped at 0: columns 100..299 give x 99 and width 201.
  const cas tableau[] = {
      {"inside", 100, 50, 299, 149, {99, 49, 201, 101}},
      {"touching the left edge", 0, 50, 99, 149, {0, 49, 100, 101}},
      {"touching the top edge", 10, 0, 19, 9, {9, 0, 11, 10}},
      {"the whole view", 0, 0, 1023, 767, {0, 0, 1024, 768}},
  };
  for (const cas& c : tableau) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(rect_visible(vue_avec(c.x0, c.y0, c.x1, c.y1)), c.attendu);
  }
  QImage vide(1024, 768, QImage::Format_ARGB32);
  vide.fill(0u);
  // With no opaque pixel the crop is still one pixel, never zero-sized.
  EXPECT_EQ(rect_visible(vide), (rect_capture{0, 0, 1, 1})) << "nothing visible: one transparent pixel";
}

TEST(Capture3d, TheCropGoesIntoTheSlotAsBgraRowsBeforeTheReadyFlag) {
  bloc_tas b;
  fiche_3d f = b.fiche();
  f.indicateurs(fiche_3d::vivant);
  const QImage vue = vue_avec(100, 50, 299, 149, 0xFF112233u);
  EXPECT_EQ(depose_image(f, vue, rect_visible(vue), false), depot_image::depose);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
  EXPECT_EQ(f.largeur(), 201);
  EXPECT_EQ(f.hauteur(), 101);
  // The row stride is 201 pixels times 4 bytes.
  EXPECT_EQ(f.pas(), 804);
  // The top-left pixel is the view's (99, 49): empty; (100, 50) is the model's, B G R A.
  EXPECT_EQ(platform::get_u32(f.image()), 0u);
  // One row and one pixel into the crop is the view's (100, 50).
  const uint8_t* p = f.image() + 804 + 4;
  EXPECT_EQ((std::vector<uint8_t>{p[0], p[1], p[2], p[3]}), (std::vector<uint8_t>{0x33, 0x22, 0x11, 0xFF}));

  // The previous image not taken yet: nothing is written.
  const QImage autre = vue_avec(0, 0, 9, 9);
  // image_prete still set means the simulator has not taken the last image, so the slot is left
  // untouched.
  EXPECT_EQ(depose_image(f, autre, rect_visible(autre), true), depot_image::occupee);
  EXPECT_EQ(f.largeur(), 201);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
  // Taken: the next one goes, with the user's change.
  f.garde(fiche_3d::vivant);
  // Keeping only vivant clears image_prete, as the simulator does once it has taken the image.
  EXPECT_EQ(depose_image(f, autre, rect_visible(autre), true), depot_image::depose);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete | fiche_3d::change_par_utilisateur);
  EXPECT_EQ(f.largeur(), 10) << "from the left edge";
}

// The area holds exactly 3,145,728 bytes: a whole 1024 x 768 view fits; one more
// row does not.
TEST(Capture3d, AnImageFillingTheWholeAreaFitsAndALargerOneIsRefused) {
  bloc_tas b;
  fiche_3d f = b.fiche();
  f.indicateurs(fiche_3d::vivant);
  const QImage pleine = vue_avec(0, 0, 1023, 767);
  EXPECT_EQ(depose_image(f, pleine, rect_visible(pleine), false), depot_image::depose);
  EXPECT_EQ(size_t(f.pas()) * size_t(f.hauteur()), fiche_3d::taille_image);
  // The area's last four bytes are the crop's bottom-right pixel, painted.
  EXPECT_EQ(platform::get_u32(f.image() + fiche_3d::taille_image - 4), 0xFF10A0F0u);

  f.garde(fiche_3d::vivant);
  QImage grande(1024, 769, QImage::Format_ARGB32);
  grande.fill(0xFF000001u);
  // A 769-row crop needs 4,096 more bytes than the area holds, so only its size and the flag are
  // set.
  EXPECT_EQ(depose_image(f, grande, rect_visible(grande), false), depot_image::trop_grande);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_trop_grande);
  EXPECT_EQ(f.hauteur(), 769);
}

TEST(Capture3d, TheGifHoldsTheCropWithItsEmptyPixelsTransparent) {
  const auto chemin = chemin_temporaire("capture_3d.GIF");
  const QImage vue = vue_avec(100, 50, 299, 149, 0xFFFF0000u);
  ASSERT_TRUE(enregistre_gif(vue, rect_visible(vue), chemin.string()));
  QImageReader lecteur(QString::fromStdString(chemin.string()));
  EXPECT_EQ(lecteur.format(), "gif");
  const QImage lue = lecteur.read().convertToFormat(QImage::Format_ARGB32);
  std::filesystem::remove(chemin);
  ASSERT_EQ(lue.size(), QSize(201, 101));
  // The crop's top-left pixel lies outside the rectangle, so it stays transparent.
  EXPECT_EQ(qAlpha(lue.pixel(0, 0)), 0);
  // 256 colours: the quantiser keeps five bits a channel.
  const QRgb p = lue.pixel(1, 1);
  EXPECT_EQ(qAlpha(p), 255);
  EXPECT_GE(qRed(p), 0xF0);
  EXPECT_LT(qGreen(p) + qBlue(p), 0x10);
}
