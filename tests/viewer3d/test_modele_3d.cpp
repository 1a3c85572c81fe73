#include "viewer3d/modele_3d.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "tests/viewer3d/cube_essai.h"
#include "tests/nom_temporaire.h"

namespace {

class Modele3d : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = chemin_temporaire("modele_3d");
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }
  std::filesystem::path dossier;
};

// The model's bounds once the model node is applied.
std::pair<std::array<float, 3>, std::array<float, 3>> bornes(const modele_3d& m) {
  std::array<float, 3> lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const maillage_3d& ma : m.maillages)
    for (const auto& p : ma.positions)
      for (int a = 0; a < 3; ++a) {
        const float v = p[a] * m.echelle + m.position[a];
        lo[a] = std::min(lo[a], v);
        hi[a] = std::max(hi[a], v);
      }
  return {lo, hi};
}

maillage_3d boite(std::array<float, 3> lo, std::array<float, 3> hi) {
  maillage_3d m;
  m.positions = {lo, hi};
  m.normales = {{0, 0, 1}, {0, 0, 1}};
  m.materiau.opacite = 0.5f;
  return m;
}

// charge_modele in a thread of its own. A reader that waits on the FIFO `fifo`
// (nobody writes it) is let go by opening and closing the other end until it
// returns, so that the fault fails the test instead of hanging the suite.
std::optional<modele_3d> charge_gardee(const std::filesystem::path& chemin, const std::filesystem::path& fifo,
                                       std::string& erreur, bool& a_attendu) {
  std::packaged_task<std::optional<modele_3d>()> tache([&] { return charge_modele(chemin.string(), erreur); });
  std::future<std::optional<modele_3d>> resultat = tache.get_future();
  std::thread lecteur(std::move(tache));
  a_attendu = resultat.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
  while (resultat.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  lecteur.join();
  return resultat.get();
}

}  // namespace

TEST_F(Modele3d, TheCubeLoadsFromObjAseAndDaeAndFitsTheUnitCube) {
  for (const auto& chemin : {cube_essai::obj(dossier), cube_essai::ase(dossier), cube_essai::dae(dossier)}) {
    SCOPED_TRACE(chemin.filename().string());
    std::string erreur;
    std::optional<modele_3d> m = charge_modele(chemin.string(), erreur);
    ASSERT_TRUE(m) << erreur;
    EXPECT_EQ(m->triangles(), 12u);
    for (const maillage_3d& ma : m->maillages) {
      ASSERT_EQ(ma.normales.size(), ma.positions.size());
      for (const auto& n : ma.normales) EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-3f);
    }
    normalise(*m);
    EXPECT_FLOAT_EQ(m->echelle, 0.5f);
    const auto [lo, hi] = bornes(*m);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(lo[a], -0.5f, 1e-5f);
      EXPECT_NEAR(hi[a], 0.5f, 1e-5f);
    }
  }
}

TEST_F(Modele3d, AMeshWithoutMaterialGetsTheDefaultOneAndAFileMaterialIsKept) {
  std::string erreur;
  std::optional<modele_3d> obj = charge_modele(cube_essai::obj(dossier).string(), erreur);
  ASSERT_TRUE(obj);
  const materiau_3d& d = obj->maillages[0].materiau;
  EXPECT_FLOAT_EQ(d.diffus.r, 1.0f);
  EXPECT_FLOAT_EQ(d.ambiant.g, 0x20 / 255.0f);
  EXPECT_FLOAT_EQ(d.speculaire.b, 0x60 / 255.0f);
  EXPECT_FLOAT_EQ(d.brillance, 30.0f);
  std::optional<modele_3d> ase = charge_modele(cube_essai::ase(dossier).string(), erreur);
  ASSERT_TRUE(ase);
  EXPECT_NEAR(ase->maillages[0].materiau.diffus.r, 0.8f, 1e-5f);
}

TEST_F(Modele3d, AMissingOrDamagedFileIsAnErrorWithAMessage) {
  std::string erreur;
  EXPECT_FALSE(charge_modele((dossier / "absent.obj").string(), erreur));
  EXPECT_FALSE(erreur.empty());
  cube_essai::ecrit(dossier / "vide.obj", "# nothing\n");
  erreur.clear();
  EXPECT_FALSE(charge_modele((dossier / "vide.obj").string(), erreur));
  EXPECT_FALSE(erreur.empty());
}

// A model path that names no regular file: a FIFO that nobody writes, a folder,
// a device. The reader refuses it at once, with the message of a model file that
// is not there.
TEST_F(Modele3d, APathThatIsNoRegularFileIsRefusedAtOnceAsAModelThatCannotBeRead) {
  const std::filesystem::path fifo = dossier / "pipe.obj", absent = dossier / "absent.obj";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dossier / "dossier.obj");
  std::string message_absent;
  ASSERT_FALSE(charge_modele(absent.string(), message_absent));
  for (const std::filesystem::path& chemin : {fifo, dossier / "dossier.obj", std::filesystem::path("/dev/null")}) {
    SCOPED_TRACE(chemin.string());
    std::string erreur, attendu = message_absent;
    attendu.replace(attendu.find(absent.string()), absent.string().size(), chemin.string());
    bool a_attendu = false;
    EXPECT_FALSE(charge_gardee(chemin, fifo, erreur, a_attendu));
    EXPECT_FALSE(a_attendu) << "the reader waited on it";
    EXPECT_EQ(erreur, attendu);
  }
}

// The files an OBJ names are read the same way: its material file beside it
// gives the mesh its colour, and a FIFO in its place holds nothing: the model
// comes as without its material file.
TEST_F(Modele3d, AnObjMaterialFileIsReadAndAFifoInItsPlaceHoldsNothing) {
  std::stringstream cube;
  cube << std::ifstream(cube_essai::obj(dossier)).rdbuf();
  cube_essai::ecrit(dossier / "rouge.obj", "mtllib rouge.mtl\nusemtl rouge\n" + cube.str());
  cube_essai::ecrit(dossier / "rouge.mtl", "newmtl rouge\nKd 1 0 0\n");
  std::string erreur;
  std::optional<modele_3d> rouge = charge_modele((dossier / "rouge.obj").string(), erreur);
  ASSERT_TRUE(rouge) << erreur;
  ASSERT_FALSE(rouge->maillages.empty());
  EXPECT_FLOAT_EQ(rouge->maillages[0].materiau.diffus.g, 0.0f) << "red, from the material file";

  std::filesystem::remove(dossier / "rouge.mtl");
  std::optional<modele_3d> sans_fichier = charge_modele((dossier / "rouge.obj").string(), erreur);
  ASSERT_TRUE(sans_fichier) << erreur;
  ASSERT_FALSE(sans_fichier->maillages.empty());
  ASSERT_NE(sans_fichier->maillages[0].materiau.diffus.g, 0.0f);
  ASSERT_EQ(::mkfifo((dossier / "rouge.mtl").c_str(), 0600), 0);
  bool a_attendu = false;
  std::optional<modele_3d> sans = charge_gardee(dossier / "rouge.obj", dossier / "rouge.mtl", erreur, a_attendu);
  EXPECT_FALSE(a_attendu) << "the reader waited on the material file";
  ASSERT_TRUE(sans) << erreur;
  EXPECT_EQ(sans->triangles(), 12u);
  ASSERT_FALSE(sans->maillages.empty());
  EXPECT_FLOAT_EQ(sans->maillages[0].materiau.diffus.g, sans_fichier->maillages[0].materiau.diffus.g);
}

TEST(Normalisation, FitsEveryModelIntoAUnitCubeByItsLargestExtent) {
  struct cas {
    const char* nom;
    std::vector<maillage_3d> maillages;
    float echelle;
    std::array<float, 3> position;
  };
  const cas tableau[] = {
      // Far from the origin: moved back onto it.
      {"off origin", {boite({10, 10, 10}, {12, 11, 10.5f})}, 0.5f, {-5.5f, -5.25f, -5.125f}},
      // Beyond 9,999 units on every axis.
      {"far away", {boite({20000, 20000, 20000}, {20004, 20002, 20001})}, 0.25f, {-5000.5f, -5000.25f, -5000.125f}},
      // Two meshes: the extents of both count.
      {"two meshes", {boite({-4, -1, -1}, {0, 1, 1}), boite({0, -1, -1}, {4, 1, 1})}, 0.125f, {0, 0, 0}},
      // A small mesh whose bounds nearly cancel counts as centred on its own middle.
      {"small mesh", {boite({0, 0, 0}, {0.5f, 0.5f, 0.5f})}, 2.0f, {0, 0, 0}},
      // Nothing to measure: left as it is.
      {"no mesh", {}, 1.0f, {0, 0, 0}},
      {"one point", {boite({3, 3, 3}, {3, 3, 3})}, 1.0f, {0, 0, 0}},
  };
  for (const cas& c : tableau) {
    SCOPED_TRACE(c.nom);
    modele_3d m;
    m.maillages = c.maillages;
    normalise(m);
    EXPECT_FLOAT_EQ(m.echelle, c.echelle);
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(m.position[a], c.position[a], 1e-4f);
    for (const maillage_3d& ma : m.maillages) EXPECT_FLOAT_EQ(ma.materiau.opacite, 1.0f);
  }
}
