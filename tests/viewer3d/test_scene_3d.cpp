#include "viewer3d/scene_3d.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "tests/viewer3d/cube_essai.h"
#include "viewer3d/rasteriseur.h"
#include "tests/nom_temporaire.h"

namespace {

class Scene3d : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto dossier = chemin_temporaire("scene_3d");
    std::filesystem::create_directories(dossier);
    std::string erreur;
    auto m = charge_modele(cube_essai::obj(dossier).string(), erreur);
    ASSERT_TRUE(m) << erreur;
    cube = std::move(*m);
    normalise(cube);
    std::filesystem::remove_all(dossier);
  }
  QImage rend(const vue_3d& v) {
    QImage image(1024, 768, QImage::Format_ARGB32);
    rend_scene(cube, v, r, image);
    return image;
  }
  static int gris(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3; }

  modele_3d cube;
  rasteriseur r;
};

}  // namespace

// Turned 45 degrees about Y, the cube shows its old left face on the left of the
// centre, facing the light, and its front face on the right, turned from it.
TEST_F(Scene3d, TheCubeTurnedAboutYShowsALitAndAShadedFace) {
  vue_3d v;
  v.echelle = 5;
  v.angles = {0, 45, 0};
  const QImage image = rend(v);
  const QRgb eclairee = image.pixel(512 - 40, 384), ombre = image.pixel(512 + 40, 384);
  EXPECT_EQ(qAlpha(eclairee), 255);
  EXPECT_EQ(qAlpha(ombre), 255);
  EXPECT_GT(gris(eclairee), gris(ombre) + 60) << "the face towards the light is brighter";
  EXPECT_EQ(image.pixel(512 + 300, 384), 0u) << "nothing beside the cube";
  EXPECT_EQ(image.pixel(0, 0), 0u);
  // White light on the white default material: grey faces.
  EXPECT_EQ(qRed(ombre), qBlue(ombre));
  // Half the cube's diagonal at 45 degrees: about 164 pixels either side.
  EXPECT_NE(image.pixel(512 - 150, 384), 0u);
  EXPECT_EQ(image.pixel(512 - 180, 384), 0u);
}

TEST_F(Scene3d, TheSameViewGivesTheSamePixelsAndTheLightColourTintsTheModel) {
  vue_3d v;
  v.angles = {20, -30, 10};
  const QImage a = rend(v), b = rend(v);
  EXPECT_EQ(a, b);
  v.lumiere = {1, 0, 0};
  const QImage rouge = rend(v);
  const QRgb p = rouge.pixel(512, 384);
  EXPECT_GT(qRed(p), qGreen(p) + 100);
  EXPECT_EQ(qGreen(p), qBlue(p)) << "only the ambient part stays grey";
}

TEST_F(Scene3d, ZoomScalesAndTheNearPlaneCutsAModelAroundTheEye) {
  vue_3d v;
  v.echelle = 1;
  QImage image = rend(v);
  // A unit cube at 100 %: about 48 pixels high.
  EXPECT_NE(image.pixel(512, 384 - 20), 0u);
  EXPECT_EQ(image.pixel(512, 384 - 30), 0u);
  // At 10,000 % the eye is inside the cube: what lies before it is drawn, nothing crashes.
  v.echelle = 100;
  image = rend(v);
  EXPECT_EQ(image.pixel(512, 384), 0u) << "the faces around the eye are seen from inside and culled";
}

TEST_F(Scene3d, TheSelectedDiskIsTranslucentAndHiddenWhereTheModelIsInFront) {
  vue_3d v;
  const QImage seul = rend(v);
  v.disques = {false, false, true};
  v.opacites = {0.05f, 0.05f, 0.3f};
  const QImage avec = rend(v);
  // The Z disk lies across the Z axis through the cube's middle: behind its front face...
  EXPECT_EQ(avec.pixel(512, 384), seul.pixel(512, 384));
  // ...and beyond the cube, translucent red over nothing.
  const QRgb dehors = avec.pixel(512 + 150, 384);
  EXPECT_EQ(seul.pixel(512 + 150, 384), 0u);
  EXPECT_NEAR(qAlpha(dehors), 77, 1);
  EXPECT_EQ(qRed(dehors), 255);
}
