/*
 * Tests the 3D viewer's logic against a slot laid out over plain heap bytes, with no shared block.
 * The fixture builds a fiche_3d over a byte vector, marks it alive at 100 % zoom with rotation 0,
 * and attaches a visionneuse to it. Tests drive the viewer through the window's actions (button
 * clicks, wheel, drags, ticks and image delivery) and then read what it wrote into the slot's
 * fields and flags. Other tests check argument parsing, titles, GIF names and rotation packing
 * without any slot. Ownership tests use a test owner process to check that the viewer ends and
 * leaves the slot header byte for byte as it was.
 */
#include "viewer3d/visionneuse.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/process.h"
#include "shared/zone_echange.h"
#include "tests/shared/proprietaire_essai.h"
#include "tests/viewer3d/fiche_suivie_essai.h"

namespace {

// A slot of "Tandoril 3D" on the heap, as the simulator fills it.
class Visionneuse : public ::testing::Test {
 protected:
  // Every slot starts alive, at 100 % zoom, with rotation 0 and light colour -1, so each test sets
  // only what it changes.
  void SetUp() override {
    f.indicateurs(fiche_3d::vivant);
    f.zoom(100);
    f.rotation(0);
    f.couleur_lumiere(-1);
  }
  // The vector is declared before `f`, so members are built in that order and the bytes exist when
  // `f` is made over their data.
  std::vector<uint8_t> octets = std::vector<uint8_t>(fiche_3d::taille);
  fiche_3d f{octets.data()};
  visionneuse v;
};

// A blank frame with one grey pixel at (500,400); after this delivery the tests expect the slot to
// record 2 by 2.
QImage vue_avec_point() {
  QImage image(1024, 768, QImage::Format_ARGB32);
  image.fill(0u);
  image.setPixel(500, 400, 0xFF808080u);
  return image;
}

}  // namespace

TEST(ArgumentsDor3d, TheSlotFollowsTheModelAndAnyOtherNumberMeansAlone) {
  struct cas {
    std::vector<std::string> arguments;
    int slot;
  };
  // Only a whole number from 0 to 9 after the model names a slot: 12, -1, a missing number and
  // "3x" all give -1.
  const cas tableau[] = {{{"model.obj", "3"}, 3}, {{"model.obj", "12"}, -1}, {{"model.obj"}, -1},
                         {{"model.obj", "-1"}, -1}, {{"model.obj", "3x"}, -1}, {{"model.obj", "9"}, 9}};
  for (const cas& c : tableau) EXPECT_EQ(lit_arguments(c.arguments).slot, c.slot) << c.arguments.back();
  EXPECT_EQ(lit_arguments({"/p/model.obj", "3"}).modele, "/p/model.obj");
  EXPECT_EQ(chemin_gif("/p/pump.obj"), "/p/pump.GIF");
  // The title is the GIF name, the slot in brackets and the version; a -1 slot is shown as it
  // stands.
  EXPECT_EQ(titre_visionneuse(chemin_gif("/p/pump.obj"), 3), "pump.GIF[3] V12.01");
  EXPECT_EQ(titre_visionneuse(chemin_gif("model.obj"), -1), "model.GIF[-1] V12.01");
}

TEST_F(Visionneuse, StartsFromTheSlotsZoomRotationLightAndHiddenFlag) {
  f.zoom(250);
  // 90045180 holds X=90, Y=45 and Z=180, three digits each, as rotation_angles decodes it below.
  f.rotation(90045180);
  f.couleur_lumiere(static_cast<int32_t>(0xFFFF0000u));
  f.indicateurs(fiche_3d::vivant | fiche_3d::masque);
  v.attache(f);
  EXPECT_EQ(v.angles, (std::array<float, 3>{90, 45, 180}));
  EXPECT_EQ(v.zoom, 250);
  EXPECT_TRUE(v.masque);
  EXPECT_FLOAT_EQ(v.vue().lumiere.g, 0.0f);
  EXPECT_EQ(v.textes_boutons(), (std::array<std::string, 4>{"X=90", "Y=45", "Z=180", "250%"}));
  // Hidden: no axis is shown and nothing turns.
  v.clic_bouton(axe_x);
  v.presse(0, 0, glisse_vue);
  v.deplace(50, 0);
  EXPECT_EQ(v.vue().disques, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(v.angles[0], 90.0f);
}

TEST(RotationPaquet, AnglesArePackedIntoWholeDegrees0To359) {
  // -30 wraps to 330, 370 to 10 and 5 stays, giving 330 010 005.
  EXPECT_EQ(rotation_paquet({-30, 370, 5}), 330010005);
  // Fractions are dropped toward zero before wrapping: -750.5 becomes -750, which is 330, and
  // 359.9 becomes 359.
  EXPECT_EQ(rotation_paquet({-750.5f, 359.9f, 0}), 330359000);
  EXPECT_EQ(rotation_angles(90045180), (std::array<float, 3>{90, 45, 180}));
  // A negative packed value gives every angle the same sign.
  EXPECT_EQ(rotation_angles(-1002003), (std::array<float, 3>{-1, -2, -3}));
}

// The double click counts as a user change even though the zoom stays 100. The tick writes the
// packed rotation, and the delivery sets image_prete and change_par_utilisateur together and
// clears `change`.
TEST_F(Visionneuse, TheUsersChangesAreWrittenOnTheNextTickAndMarkedWithTheSnapshot) {
  v.attache(f);
  v.angles = {-30, 370, 5};
  v.double_clic_bouton(bouton_zoom);  // zoom 100, a change of the user
  ASSERT_TRUE(v.tic());
  EXPECT_EQ(f.rotation(), 330010005);
  EXPECT_EQ(f.zoom(), 100);
  EXPECT_EQ(f.couleur_lumiere(), -1);
  ASSERT_TRUE(v.image_due());
  v.livre_image(vue_avec_point());
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete | fiche_3d::change_par_utilisateur);
  EXPECT_FALSE(v.change);
  EXPECT_EQ(v.etat, "Dor32");
  EXPECT_EQ(f.largeur(), 2);
  EXPECT_EQ(f.hauteur(), 2);
}

// While image_prete is still set, the simulator has not taken the last image. So the delivery sets
// no flags and keeps `change`. Once garde leaves only vivant, the next tick writes 100 + 1 = 101
// and the delivery marks the change.
TEST_F(Visionneuse, ASnapshotNotTakenYetKeepsTheChangeForTheNextTick) {
  v.attache(f);
  f.indicateurs(fiche_3d::vivant | fiche_3d::image_prete);
  v.molette(120, false);
  ASSERT_TRUE(v.tic());
  v.livre_image(vue_avec_point());
  EXPECT_TRUE(v.change) << "the simulator has not drawn the previous image";
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
  f.garde(fiche_3d::vivant);
  ASSERT_TRUE(v.tic());
  EXPECT_EQ(f.zoom(), 101);
  v.livre_image(vue_avec_point());
  EXPECT_FALSE(v.change);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete | fiche_3d::change_par_utilisateur);
}

// A tick with no request makes no image due. After the slot's values change and demande_image is
// set, the tick clears the request, copies zoom, angles and light, and the delivery sets
// image_prete.
TEST_F(Visionneuse, TheClockFollowsTheSlotAndAnswersItsRequest) {
  v.attache(f);
  ASSERT_TRUE(v.tic());
  EXPECT_FALSE(v.image_due());
  f.zoom(300);
  f.rotation(10020030);
  f.couleur_lumiere(static_cast<int32_t>(0xFF00FF00u));
  f.pose(fiche_3d::demande_image);
  ASSERT_TRUE(v.tic());
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant) << "the request is taken";
  EXPECT_TRUE(v.image_due());
  EXPECT_EQ(v.zoom, 300);
  EXPECT_EQ(v.angles, (std::array<float, 3>{10, 20, 30}));
  EXPECT_EQ(v.couleur_boite(), 0xFF00FF00u);
  EXPECT_TRUE(v.couleur_a_montrer());
  EXPECT_EQ(v.etat, "");
  v.livre_image(vue_avec_point());
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::image_prete);
  EXPECT_FALSE(v.image_due());

  // Released by the simulator: the viewer ends, and may then be closed.
  EXPECT_FALSE(v.peut_fermer());
  EXPECT_EQ(v.etat, "Close");
  // Flags of 0 release the slot: the tick returns false, and closing is then allowed.
  f.indicateurs(0);
  EXPECT_FALSE(v.tic());
  EXPECT_TRUE(v.peut_fermer());
}

// A simulator killed or crashed never releases its slot, and the next one may
// take the same instance slot and the same 3D slot again before the viewer's
// next tick. Either way the viewer ends, may be closed, and leaves the slot as
// it finds it, though the user changed the view meanwhile.
TEST(VisionneuseAttachee, AViewerWhoseOwnerIsGoneOrReplacedEndsAndLeavesTheSlotAsItIs) {
  // A new simulator, this test's process, takes instance slot `instance` and the 3D slot.
  static auto reprend = [](proprietaire_essai& s, fiche_3d& fiche, int instance) {
    // Registers this process under `instance` and writes that instance as the slot's owner,
    // together with a new zoom and a pending request, so any header change the viewer made would
    // show below.
    zone_echange::processus(s.registre.data(), instance, platform::current_process_id());
    fiche.proprietaire(instance);
    fiche.zoom(321);
    fiche.indicateurs(fiche_3d::vivant | fiche_3d::demande_image);
  };
  struct cas {
    const char* nom;
    void (*fin)(proprietaire_essai& simulateur, fiche_3d& fiche);
  };
  // Each case ends the first simulator's hold in a different way: its process ends, its registry
  // entry is zeroed, its instance slot is taken again by this process, or instance 2 takes the
  // slot.
  const cas tableau[] = {
      {"its process ended", [](proprietaire_essai& s, fiche_3d&) { s.termine(); }},
      {"it left the registry",
       [](proprietaire_essai& s, fiche_3d&) { zone_echange::processus(s.registre.data(), s.instance, 0); }},
      {"a new simulator took its instance slot and the slot",
       [](proprietaire_essai& s, fiche_3d& fiche) {
         s.termine();
         reprend(s, fiche, s.instance);
       }},
      {"another instance took the slot", [](proprietaire_essai& s, fiche_3d& fiche) { reprend(s, fiche, 2); }},
  };
  for (const cas& c : tableau) {
    SCOPED_TRACE(c.nom);
    fiche_suivie_essai e;
    ASSERT_GT(e.simulateur.pid, 0);
    visionneuse& v = e.etat;
    const std::vector<uint8_t>& octets = e.octets;
    ASSERT_TRUE(v.tic());
    EXPECT_FALSE(v.peut_fermer()) << "refused while the simulator keeps the slot";
    c.fin(e.simulateur, e.fiche);
    // The header is copied after the owner changes and before the viewer reacts. Comparing it at
    // the end proves that nothing was written and no request was taken.
    const std::vector<uint8_t> entete(octets.begin(), octets.begin() + fiche_3d::taille_entete);
    // A wheel turn makes a user change, which the viewer must not hand over to a slot it no longer
    // serves.
    v.molette(120, false);
    EXPECT_FALSE(v.tic()) << "the slot still says alive";
    EXPECT_FALSE(v.image_due());
    EXPECT_TRUE(v.peut_fermer());
    EXPECT_FALSE(v.tic());
    EXPECT_EQ(std::vector<uint8_t>(octets.begin(), octets.begin() + fiche_3d::taille_entete), entete)
        << "nothing written, no request taken";
  }
}

// Given back and taken again by another simulator between two ticks, the slot
// never looked free: its new owner started a viewer of its own for it.
TEST_F(Visionneuse, AViewerWhoseSlotChangedOwnerEnds) {
  // Owner 0 is noted on the first tick. Owner 1 is then a different simulator, so the viewer ends
  // even though the alive flag stays.
  f.proprietaire(0);
  v.attache(f);
  EXPECT_TRUE(v.tic());
  f.proprietaire(1);
  EXPECT_FALSE(v.tic()) << "the slot still says alive";
  EXPECT_TRUE(v.peut_fermer());
}

TEST_F(Visionneuse, CtrlWheelStepsByTenWithinTenAndTenThousand) {
  v.attache(f);
  struct cas {
    int depart, delta;
    bool ctrl;
    int attendu;
  };
  // Ctrl steps by 10 and a plain turn by 1, clamped to 10..10000: 15-10 gives 10, 9995+10 stops at
  // 10000, and 10-1 stays 10.
  const cas tableau[] = {{15, -120, true, 10}, {9995, 120, true, 10000}, {500, -120, false, 499},
                         {500, 120, true, 510}, {10, -120, false, 10}};
  for (const cas& c : tableau) {
    v.zoom = c.depart;
    // An axis is selected first so that each case also checks the wheel clears it.
    v.clic_bouton(axe_y);
    v.molette(c.delta, c.ctrl);
    EXPECT_EQ(v.zoom, c.attendu) << c.depart;
    EXPECT_EQ(v.axe, aucun_axe) << "the wheel hides the disks";
    EXPECT_FLOAT_EQ(v.vue().echelle, c.attendu / 100.0f);
  }
  EXPECT_TRUE(v.change);
}

TEST_F(Visionneuse, ADragTurnsTheSelectedAxisByAFifthOfADegreePerPixel) {
  v.attache(f);
  v.angles = {10, 20, 30};
  v.presse(100, 100, glisse_vue);
  v.deplace(110, 105);
  EXPECT_EQ(v.angles, (std::array<float, 3>{10, 20, 30})) << "no axis selected";
  EXPECT_FALSE(v.change);
  v.relache();

  v.clic_bouton(axe_y);
  EXPECT_EQ(v.vue().disques, (std::array<bool, 3>{false, true, false}));
  // The selected axis's disk is drawn at 0.3 opacity and the others at 0.05.
  EXPECT_EQ(v.vue().opacites, (std::array<float, 3>{0.05f, 0.3f, 0.05f}));
  EXPECT_EQ(v.vue(false).disques, (std::array<bool, 3>{false, false, false})) << "snapshots have no disks";
  v.presse(100, 100, glisse_disque);
  v.deplace(110, 105);
  // From the press at (100,100) to (110,105) is 10 + 5 pixels, at a fifth of a degree each, so Y
  // goes from 20 to 23.
  EXPECT_EQ(v.angles, (std::array<float, 3>{10, 23, 30}));
  v.deplace(90, 100);  // from the press, not from the last move
  // (90,100) is -10 pixels from the press: 20 - 2 = 18.
  EXPECT_EQ(v.angles[1], 18.0f);
  EXPECT_TRUE(v.change);
  v.relache();
  v.deplace(200, 200);
  EXPECT_EQ(v.angles[1], 18.0f) << "released";
}

TEST_F(Visionneuse, DoubleClicksResetTheZoomOrTheAxis) {
  v.attache(f);
  v.zoom = 740;
  v.clic_bouton(axe_z);
  // Resetting the zoom also hides the Z disk that was selected just before.
  v.double_clic_bouton(bouton_zoom);
  EXPECT_EQ(v.zoom, 100);
  EXPECT_FLOAT_EQ(v.vue().echelle, 1.0f);
  EXPECT_EQ(v.vue().disques, (std::array<bool, 3>{false, false, false}));
  v.angles = {10, 20, 30};
  // A double click on an axis zeroes only that angle and selects that axis.
  v.double_clic_bouton(axe_x);
  EXPECT_EQ(v.angles, (std::array<float, 3>{0, 20, 30}));
  EXPECT_EQ(v.axe, axe_x);
  EXPECT_TRUE(v.vue().disques[0]);
}

TEST(VisionneuseSeule, WithoutASlotOkAsksForTheGifAndNothingIsExchanged) {
  visionneuse v;
  // Without a slot the zoom starts at 500, and one notch down gives 499. Nothing is marked as
  // changed, and ok, tic and closing all succeed.
  EXPECT_EQ(v.zoom, 500);
  v.molette(-120, false);
  EXPECT_FALSE(v.change) << "nothing to hand over";
  EXPECT_TRUE(v.ok());
  EXPECT_TRUE(v.tic());
  EXPECT_TRUE(v.peut_fermer());
  EXPECT_EQ(v.textes_boutons()[3], "499%");
}
