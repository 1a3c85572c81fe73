/*
 * Checks the per-cycle change pass over a page. objets_changes lists the objects to redraw,
 * applies group frames to their members and hands 3D objects to a callback. The fixture keeps a
 * page state whose copies mirror page 0 of the project block. fin_cycle closes a cycle by making
 * every previous value catch up, so a later pass does not see old changes again. Other cases cover
 * the run lists from listes_run, GIF frames advanced by avance_gifs, outputs of hidden pages, and
 * the marks a save must remove.
 */
#include "synoptic/animation/objets_changes.h"

#include <cstring>
#include <memory>

#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/nouveau_projet.h"
#include "synoptic/objets/etat_page.h"
#include "tests/synoptic/animation/objet_essai.h"

namespace {

class ObjetsChanges : public ObjetEssai {
 protected:
  void SetUp() override {
    ObjetEssai::SetUp();
    page = std::make_unique<etat_page>();
  }
  // Object i of page p, stored and (for the shown page 0) copied.
  void pose(int p, int i, const objet_ima_dyn& c) {
    // The block always gets the object. For page 0 the shown copy gets it too, and nb_objets grows
    // to cover index i.
    std::memcpy(objet_bloc(bloc.data(), p, i).octets, c.octets, objet_graphique::taille);
    if (p == 0) {
      page->copies[i] = c;
      page->nb_objets = std::max(page->nb_objets, i + 1);
    }
  }
  // The cycle's change detection: every variable's previous value catches up.
  static void fin_cycle() {
    for (int t = 0; t < nombre_types_var; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
  }
  std::unique_ptr<etat_page> page;
  liste_redessin liste;
};

TEST_F(ObjetsChanges, ChangedObjectsAndGroupFramesMovingAndHidingTheirMembers) {
  // The frame (type 50, group 3) takes a hide bit and two integer offsets. membre shares group 3,
  // while autre stands apart with its own bit.
  objet_ima_dyn groupe = objet(50);
  groupe.groupe(3);
  nomme(groupe, 1, BIT, premier_bit, T_BOOL);
  nomme(groupe, 2, ENTIER, premier_entier, T_INT);
  nomme(groupe, 3, ENTIER, premier_entier + 1, T_INT);
  objet_ima_dyn membre = objet(400), autre = objet(400);
  membre.groupe(3);
  membre.options(3);
  nomme(autre, 1, BIT, premier_bit + 1, T_BOOL);
  pose(0, 0, groupe);
  pose(0, 1, membre);
  pose(0, 2, autre);
  fiche_projet(ENTIER, premier_entier).courante(7);
  fiche_projet(ENTIER, premier_entier + 1).courante(4);
  // Offsets 7 and 4 move only the member. The list holds its index 1, Y becomes −4, and the frame
  // itself is not listed.
  objets_changes(*page, bloc.data(), 0, liste, nullptr);
  ASSERT_EQ(liste.nombre, 1);
  EXPECT_EQ(liste.objets[0], 1);
  EXPECT_EQ(page->copies[1].decalage_x(), 7);
  EXPECT_EQ(page->copies[1].decalage_y(), -4);
  fin_cycle();

  liste.vide();
  // Setting both bits lists two objects. The hidden member's copy turns into type 60 with options
  // 0, while the block keeps its options and adds 0x100, so the stored type and options come back
  // in the next step.
  fiche_projet(BIT, premier_bit).courante(1);
  fiche_projet(BIT, premier_bit + 1).courante(1);
  objets_changes(*page, bloc.data(), 0, liste, nullptr);
  EXPECT_EQ(liste.nombre, 2);
  EXPECT_EQ(page->copies[1].type_objet(), 60);
  EXPECT_EQ(page->copies[1].options(), 0);
  EXPECT_TRUE(objet_bloc(bloc.data(), 0, 1).options() & 0x100);
  fin_cycle();

  liste.vide();
  fiche_projet(BIT, premier_bit).courante(0);
  objets_changes(*page, bloc.data(), 0, liste, nullptr);
  EXPECT_EQ(page->copies[1].type_objet(), 400) << "shown again with its stored type";
  EXPECT_EQ(page->copies[1].options(), 3);
  EXPECT_EQ(objet_bloc(bloc.data(), 0, 1).options(), 3);
  fin_cycle();

  // A redraw of the whole page makes the frame apply again in the next cycle.
  groupes_a_reappliquer(bloc.data(), 0);
  liste.vide();
  // No variable has changed since fin_cycle, so the single listed object comes only from the
  // reapply request.
  objets_changes(*page, bloc.data(), 0, liste, nullptr);
  EXPECT_EQ(liste.nombre, 1);
}

// A save while running (an end the program does not choose saves then) writes
// the members their group frame hid as Stop leaves them, shown, and leaves the
// run's marks in the block it still uses.
TEST_F(ObjetsChanges, ASaveWhileRunningWritesTheMembersAGroupHidAsStopLeavesThem) {
  // The block is filled as a new project so it can be written out, and the member on page 2 is
  // hidden in the block with objet_graphique::cache.
  remplit_nouveau_projet(bloc.data(), projet().dico, 1);
  objet_ima_dyn membre = objet(400);
  membre.options(3);
  pose(2, 0, membre);
  objet_bloc(bloc.data(), 2, 0).options(3 | objet_graphique::cache);
  // retire_marques_run is installed as the page-shaping hook used by the save, and it is set back
  // to nullptr at the end so it does not stay installed.
  liaisons_projet().forme_edition_pages = &retire_marques_run;
  std::vector<uint8_t> relu(taille_bloc_projet);
  dictionnaire dico;
  ASSERT_TRUE(lit_image_sim(image_projet_ouvert(), relu.data(), dico, nullptr));
  EXPECT_EQ(objet_bloc(relu.data(), 2, 0).options(), 3) << "shown in the file";
  EXPECT_EQ(objet_bloc(bloc.data(), 2, 0).options(), 3 | objet_graphique::cache) << "hidden in the running block";
  liaisons_projet().forme_edition_pages = nullptr;
}

TEST_F(ObjetsChanges, ThreeDObjectsAskForASnapshotInsteadOfARedraw) {
  objet_ima_dyn o3d = objet(1511);
  nomme(o3d, 1, ENTIER, premier_entier, T_INT);
  pose(0, 0, o3d);
  fiche_projet(ENTIER, premier_entier).courante(2);
  int demandes = 0;
  objets_changes(*page, bloc.data(), 0, liste, [&](const objet_ima_dyn&) { ++demandes; });
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(liste.nombre, 0);
}

TEST_F(ObjetsChanges, GifFramesAdvanceWithSimulatedTimeWhileRunning) {
  objet_ima_dyn gif = objet(1507);
  // Input 2 is the run bit, input 3 a real 0.25, and input 4 receives the frame number.
  nomme(gif, 2, BIT, premier_bit, T_BOOL);
  reel(gif, 3, 0.25f);
  nomme(gif, 4, ENTIER, premier_entier, T_INT);
  pose(0, 5, gif);
  liste_references animees, gifs;
  listes_run(bloc.data(), animees, gifs);
  ASSERT_EQ(gifs.nombre, 1);
  // The third argument is the shown page (0, where the GIF sits) and the fourth a step of 100.
  avance_gifs(*page, gifs, 0, 100, liste);
  EXPECT_FLOAT_EQ(page->copies[5].valeur_2(), 0.0f) << "stopped: the frame stays";
  fiche_projet(BIT, premier_bit).courante(1);
  // With the bit set, six steps of 100 bring the frame to 2. Each advance adds a redraw entry, 2
  // in all, and writes the frame to premier_entier.
  for (int k = 0; k < 6; ++k) avance_gifs(*page, gifs, 0, 100, liste);
  EXPECT_FLOAT_EQ(page->copies[5].valeur_1(), 2.0f);
  EXPECT_EQ(liste.nombre, 2);
  EXPECT_EQ(courante(ENTIER, premier_entier), 2);
  // Showing page 1 instead stops the advance, even with a step of 1000.
  avance_gifs(*page, gifs, 1, 1000, liste);
  EXPECT_FLOAT_EQ(page->copies[5].valeur_1(), 2.0f) << "another page is shown";
}

TEST_F(ObjetsChanges, ObjectsOfHiddenPagesStillWriteTheirOutputs) {
  // The crank (height 30, reaching 15) sits on page 4 with outputs enabled by mode 0x80. Input 1
  // is its angle and input 2 receives X1.
  objet_ima_dyn bielle = objet(1350, 0, 0, 100, 30);
  bielle.mode(0x80);
  nomme(bielle, 1, ENTIER, premier_entier, T_INT);
  nomme(bielle, 2, ENTIER, premier_entier + 1, T_INT);
  pose(4, 0, bielle);
  liste_references animees, gifs;
  listes_run(bloc.data(), animees, gifs);
  ASSERT_EQ(animees.nombre, 1);
  fiche_projet(ENTIER, premier_entier).courante(180);
  // Objects on the shown page are skipped, so passing 4 leaves X1 alone while passing 0 computes
  // it.
  anime_pages_cachees(bloc.data(), animees, 4, contexte);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), 0) << "its page is shown: the refresh does it";
  anime_pages_cachees(bloc.data(), animees, 0, contexte);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), -15) << "cos 180 x 15";
  fiche_projet(ENTIER, premier_entier + 1).courante(99);
  // With both previous values equal to the current ones no input changed, so the crank is not
  // evaluated.
  fiche_projet(ENTIER, premier_entier).precedente(180);
  fiche_projet(ENTIER, premier_entier + 1).precedente(99);
  anime_pages_cachees(bloc.data(), animees, 0, contexte);
  EXPECT_EQ(courante(ENTIER, premier_entier + 1), 99) << "nothing changed: not evaluated";
}

}  // namespace
