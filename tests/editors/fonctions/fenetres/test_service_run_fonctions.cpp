/*
 * Tests of the function page while the application runs, once installe_service_fonctions has
 * connected the liaisons_run calls to the page. `lance` puts the page in the state Run leaves:
 * opened while editing, then running with the links resolved into block indices and one redraw
 * asked for and done. After that each affiche_bloc call shows the values of one block, a press on
 * a Sub Page block zooms in and writes a record to an open scenario file, zoom_fonctions replays
 * such records, and a double click on a curve block plots its curve in place of the blocks.
 */
#include "runtime/run/liaisons_run.h"
#include "editors/fonctions/fenetres/service_run_fonctions.h"

#include <filesystem>
#include <fstream>

#include "editors/fonctions/geometrie_fonctions.h"
#include "enregistrements/enreg_scenario.h"
#include "runtime/blocs/courbe_bloc.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/tables_run.h"
#include "shell/navigateur/etat_vues.h"
#include "tests/editors/fonctions/fenetres/fonction_essai.h"
#include "tests/nom_temporaire.h"

namespace {

constexpr uint32_t jaune = 0x00FFFF, vert_clair = 0x00FF00, blanc = 0xFFFFFF, noir = 0x000000, rouge = 0x0000FF,
                   gris_fonce = 0x808080;

class ServiceRunFonctions : public FonctionEssai {
 protected:
  void SetUp() override {
    FonctionEssai::SetUp();
    // Without this the run calls below would not reach the function page.
    installe_service_fonctions();
  }
  void TearDown() override {
    // The curve drawing call is emptied before the base teardown removes the page.
    liaisons_run().dessine_courbe = nullptr;
    FonctionEssai::TearDown();
  }
  // The window opened while editing, then the application running with its
  // links resolved, as Run leaves it.
  void lance() {
    // The order is the one Run keeps: the page is opened while editing, the links are resolved
    // before liens_indices marks them as indices, and the redraw request is set before
    // redessin_fonctions consumes it.
    ouvre();
    projet().etat = etat_run::en_marche;
    run().cycle.nombre_blocs = nombre();
    liens_resout(table(), nombre());
    run().liens_indices = true;
    run().demandes_redessin[ACTIVE_FONCTIONS] = 1;
    liaisons_run().redessin_fonctions();
    ASSERT_EQ(run().pages_affichees[ACTIVE_FONCTIONS], 0);
  }
  // Writes a real constant in operand `n`, stored as the float's bits.
  static void constante(bloc_fonction& b, int n, float v) {
    b.operande_bloc(n).type(K_CONST_REEL);
    b.operande_bloc(n).valeur(platform::float_bits(v));
  }
  // Every block shown once, as the run thread does over as many cycles.
  void affiche_tous() {
    // One call shows one block, so a call per block shows them all.
    for (int i = 0; i < nombre(); ++i) liaisons_run().affiche_bloc();
  }
};

}  // namespace

// The blocks are shown one per call, in table order: the source's output value first, the lag's
// input on the next call, then the lamp.
TEST_F(ServiceRunFonctions, ValuesOfLinkedPortsAndLampsAreShownOneBlockPerCycle) {
  bloc_fonction& source = ajoute(100, 4);
  bloc_fonction& lag = ajoute(300, 8);
  bloc_fonction& lampe = ajoute(601, 12);
  lie(source, 3, lag, 0);
  lie(lag, 3, lampe, 0);
  lance();
  source.port(3, 4, 2.5f);
  lag.port(0, 0, 2.5f);
  lag.port(3, 4, 0.75f);
  // The lamp's first output is 0.5, above 0, so lamp 0 is drawn green and lamp 1 stays white.
  lampe.port(3, 4, 0.5f);  // its first output above 0: the top lamp lights
  const geometrie_fonctions& g = page->rendu().geometrie;
  const rectangle_entier entree = rect_valeur_entree(g, 8, 0), sortie = rect_valeur_sortie(g, 4, 0);
  const rectangle_entier libre = rect_valeur_entree(g, 8, 1);
  EXPECT_NE(pixel(entree.droite - 1, entree.haut + 1), jaune) << "nothing yet";
  liaisons_run().affiche_bloc();
  EXPECT_EQ(pixel(sortie.gauche + 1, sortie.haut + 1), jaune) << "the first block of the cycle";
  EXPECT_NE(pixel(entree.droite - 1, entree.haut + 1), jaune) << "the next one waits for the next cycle";
  liaisons_run().affiche_bloc();
  EXPECT_EQ(pixel(entree.droite - 1, entree.haut + 1), jaune);
  EXPECT_NE(pixel(libre.droite - 1, libre.haut + 1), jaune) << "an unlinked input shows no value";
  liaisons_run().affiche_bloc();
  const rectangle_entier l0 = rect_lampe(g, 12, 0), l1 = rect_lampe(g, 12, 1);
  EXPECT_EQ(pixel((l0.gauche + l0.droite) / 2, (l0.haut + l0.bas) / 2), vert_clair);
  EXPECT_EQ(pixel((l1.gauche + l1.droite) / 2, (l1.haut + l1.bas) / 2), blanc);
  // Counts the black pixels of the text written in the yellow box of the lag's input value.
  int texte = 0;
  for (int y = entree.haut; y < entree.bas; ++y)
    for (int x = entree.gauche; x < entree.droite; ++x) texte += pixel(x, y) == noir;
  EXPECT_GT(texte, 0) << "\"2.50\" written on the yellow";
}

// Each zoom made while recording adds a 12-byte record holding its class, the block index and the
// simulated time: class 50 with index 1 for going into the Sub Page block, class 51 for the
// right-button exit.
TEST_F(ServiceRunFonctions, ASubPageOpenedWhileRunningIsRecordedAndReplayed) {
  ajoute(100, 4);
  const bloc_fonction& sous_page = ajoute_sous_page(9);
  ajoute(300, 4, 9);
  const std::filesystem::path sva = chemin_temporaire("fonctions_zoom.SVA");
  run().scenario = std::make_unique<fichier_scenario>();
  ASSERT_TRUE(run().scenario->ouvre(sva.string(), true));
  run().mode_scenario = SCENARIO_ENREGISTRE;
  lance();
  run().cycle.temps_simule = 1234;
  ASSERT_EQ(sous_page.type(), bloc_fonction::type_sous_page);

  souris(QEvent::MouseButtonPress, 60, 60);  // the source: nothing
  EXPECT_EQ(page->edition().niveaux->page(), 0);
  souris(QEvent::MouseButtonPress, 160, 160);
  EXPECT_EQ(page->edition().niveaux->page(), 9);
  EXPECT_EQ(run().demandes_redessin[ACTIVE_FONCTIONS], 1) << "the run thread is asked to redraw";
  liaisons_run().redessin_fonctions();
  EXPECT_EQ(run().pages_affichees[ACTIVE_FONCTIONS], 9);
  EXPECT_EQ(pixel(75, 110), blanc) << "the Order_1 of page 9 in cell 4";
  EXPECT_EQ(pixel(77, 123), 0xFF0000u);
  EXPECT_EQ(pixel(25, 83), gris_fonce) << "its PAGE IN";
  EXPECT_EQ(pixel(150, 60), blanc) << "no grid while running";

  run().cycle.temps_simule = 2000;
  souris(QEvent::MouseButtonPress, 300, 300, Qt::RightButton);
  EXPECT_EQ(page->edition().niveaux->page(), 0);
  run().scenario->ferme();
  std::ifstream f(sva, std::ios::binary);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
  ASSERT_EQ(octets.size(), 24u);
  enreg_scenario r;
  std::memcpy(r.octets, octets.data(), 12);
  EXPECT_EQ(r.classe(), 50);
  EXPECT_EQ(r.index(), 1) << "the Sub Page block's index";
  EXPECT_EQ(r.temps(), 1234u);
  std::memcpy(r.octets, octets.data() + 12, 12);
  EXPECT_EQ(r.classe(), 51);
  EXPECT_EQ(r.temps(), 2000u);

  // The replay moves the window as the operator did.
  EXPECT_TRUE(liaisons_run().zoom_fonctions(50, 1));
  EXPECT_EQ(page->edition().niveaux->page(), 9);
  EXPECT_TRUE(liaisons_run().zoom_fonctions(51, 0));
  EXPECT_EQ(page->edition().niveaux->page(), 0);
  // Index 0 is the source, which is no Sub Page block, so the call still succeeds but the page
  // stays at level 0.
  EXPECT_TRUE(liaisons_run().zoom_fonctions(50, 0)) << "not a Sub Page block: the level stays";
  EXPECT_EQ(page->edition().niveaux->page(), 0);
  page->CanClose();
  // After CanClose no function page is shown, so the replay returns false.
  EXPECT_FALSE(liaisons_run().zoom_fonctions(50, 1)) << "no function page shown";
  std::filesystem::remove(sva);
}

// The source holds a constant 5 and the curve block has a full scale of 10, so the trace runs 50
// pixels above the centre line at d.haut + 175, at d.haut + 125, with one pixel for each period of
// 0.1 s over six computed cycles.
TEST_F(ServiceRunFonctions, ADoubleClickOnACurveBlockShowsItsCurveAndTheRightButtonTheBlocksAgain) {
  bloc_fonction& source = ajoute(100, 4);
  bloc_fonction& courbe = ajoute(600, 8);
  lie(source, 3, courbe, 0);
  for (int i = 0; i < 2; ++i) constante(B(i), 0, 0.1f);
  // A constant 5 (initial and peak values), the curve's full scale 10.
  constante(source, 1, 5.0f);
  constante(source, 2, 5.0f);
  constante(source, 3, 1000.0f);
  constante(source, 4, 1.0f);
  constante(courbe, 1, 1.0f);
  constante(courbe, 2, 10.0f);
  lance();
  souris(QEvent::MouseButtonDblClick, 160, 60);
  // courbe_montree holds the index of the curve block, 1, and -1 once the right button brings the
  // blocks back.
  EXPECT_EQ(run().courbe_montree, 1);
  EXPECT_TRUE(page->courbe_montree());
  liaisons_run().redessin_fonctions();
  for (int i = 0; i < 6; ++i) blocs_calcule(table(), nombre(), 0.1f);
  const rectangle_entier d = page->rendu().diagramme;
  EXPECT_EQ(pixel(d.gauche + 70, d.haut + 150), noir) << "the plot frame";
  EXPECT_EQ(pixel(d.gauche + 30, d.haut + 150), blanc) << "the sheet";
  EXPECT_EQ(pixel(d.gauche + 300, d.haut + 175), noir) << "the centre line";
  // 5 of a full scale of 10: 50 pixels above the centre line, one pixel a period.
  int trace = 0;
  for (int x = 70; x < 80; ++x) trace += pixel(d.gauche + x, d.haut + 125) == vert_clair;
  EXPECT_GE(trace, 3);
  EXPECT_EQ(pixel(d.gauche + 71, d.haut + 125), vert_clair);
  affiche_tous();
  EXPECT_EQ(pixel(d.gauche + 71, d.haut + 125), vert_clair) << "no block values over the curve";

  souris(QEvent::MouseButtonPress, 300, 300, Qt::RightButton);
  EXPECT_EQ(run().courbe_montree, -1);
  EXPECT_FALSE(page->courbe_montree());
  liaisons_run().redessin_fonctions();
  EXPECT_EQ(pixel(77, 123), vert_clair) << "the page again";
  EXPECT_EQ(pixel(177, 123), rouge);
}
