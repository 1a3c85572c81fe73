// The two refreshes of a running page draw the same back buffer as a redraw of
// the whole page from scratch, pixel for pixel, with the objects' own drawings.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "platform/qt/back_buffer.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/couleurs_pages.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/animation_page.h"
#include "synoptic/fenetres/dessin_panneau.h"
#include "synoptic/fenetres/dessin_textes.h"
#include "synoptic/fenetres/rendu_page.h"
#include "enregistrements/objet_graphique.h"

namespace {

// Fixture for a running page 0 with ten animated objects. The objects are bound to integers 21 to
// 25 and bits 10 to 12, and one page is built fresh whenever a test needs one.
class ZonesOuPage : public ::testing::Test {
 protected:
  // The palette is filled first because pose reads its colours. The block pointer is set before
  // the calls that take projet().bloc. Page 0 gets a white background.
  void SetUp() override {
    remplit_palette();
    projet().bloc = bloc.get();
    tables_vers_projet();
    couleurs_des_pages(projet().bloc).fond(0, 0xFFFFFF);
    enregistre_dessin_panneaux();
    enregistre_dessin_textes();
    installe_animation_synoptique();
    int n = 0;
    // Valves, lamps and values over integers 21..24 and bits 10..12.
    for (int k = 0; k < 4; ++k) pose(n++, 100, 10 + 45 * k, 10, 50 + 45 * k, 40, ENTIER, 21 + k % 3, k);
    // Three lamps at x 10, 70 and 130, in the row y 60 to 100, read bits 10, 11 and 12.
    for (int k = 0; k < 3; ++k) pose(n++, 400, 10 + 60 * k, 60, 50 + 60 * k, 100, BIT, 10 + k, k);
    pose(n++, 407, 10, 110, 110, 170, ENTIER, 24, 0);
    pose(n++, 701, 120, 120, 220, 150, ENTIER, 24, 0);
    // A mobile that crosses the lamps: what it leaves is drawn again.
    pose(n++, 900, 0, 70, 30, 90, ENTIER, 25, 1);
    // The counter ends at 10, which page() uses as the page's object count.
    nombre = n;
    projet().etat = etat_run::en_marche;
  }
  void TearDown() override {
    // Clears the animation hook in liaisons_rendu and resets the project, so the next test starts
    // without this fixture's block.
    liaisons_rendu().anime_objet = nullptr;
    projet_neuf();
  }
  // Overwrites object i of page 0 with a zeroed record. It sets the type, the animated option, the
  // rectangle, width 1 and fill style 6. The five colours are palette entries (c+9+k)%16, so k=1
  // takes entries 10 to 14. Only variable 0 is bound, with mask T_BOOL for a bit and T_INT
  // otherwise.
  void pose(int i, int16_t type, int32_t xa, int32_t ya, int32_t xb, int32_t yb, int genre, int indice, int k) {
    objet_graphique& o = objet_bloc(projet().bloc, 0, i);
    o = objet_graphique{};
    o.type_objet(type);
    o.options(objet_graphique::anime);
    o.xa(xa); o.ya(ya); o.xb(xb); o.yb(yb);
    o.epaisseur(1);
    o.style_fond(6);
    for (int c = 0; c < 5; ++c) {
      o.variable(c).type(K_VIDE);
      o.couleur(c, programme().palette[(c + 9 + k) % 16]);
    }
    o.variable(0).type(static_cast<uint8_t>(genre));
    o.variable(0).masque(genre == BIT ? T_BOOL : T_INT);
    o.variable(0).valeur(indice);
  }
  // A page drawn whole at the current values.
  std::unique_ptr<rendu_page> page() {
    // A 240x180 client area holds every object, whose furthest corner is (220,170).
    auto r = std::make_unique<rendu_page>(nullptr);
    r->geometrie.largeur_client = 240;
    r->geometrie.hauteur_client = 180;
    prepare_surfaces(*r);
    r->etat.page = 0;
    r->etat.nb_objets = nombre;
    // true redraws the whole page at the current variable values.
    retrace_page(*r, true);
    return r;
  }
  static QImage image(rendu_page& r) {
    // Holds the back buffer for up to 500 ms and copies the image so it outlives the pass.
    platform::BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(500));
    return passe.image().copy();
  }

  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  int nombre = 0;
};

TEST_F(ZonesOuPage, TwentyFiveChangesEndWithTheSameBackBufferAsARedrawFromScratch) {
  auto zones = page(), pages = page();
  struct changement { int genre, indice; int32_t valeur; } suite[] = {
      {ENTIER, 21, 1}, {BIT, 10, 1},  {ENTIER, 24, 30}, {ENTIER, 22, 2}, {BIT, 11, 1},
      {ENTIER, 23, 3}, {ENTIER, 24, 75}, {ENTIER, 21, 0}, {BIT, 10, 0},  {BIT, 12, 1},
      {ENTIER, 22, 1}, {ENTIER, 24, 5}, {ENTIER, 23, 0}, {BIT, 11, 0},  {ENTIER, 21, 2},
      {ENTIER, 24, 99}, {BIT, 12, 0}, {ENTIER, 22, 0}, {ENTIER, 23, 1}, {ENTIER, 24, 42},
      {ENTIER, 25, 40}, {ENTIER, 25, 75}, {BIT, 11, 1}, {ENTIER, 25, 130}, {ENTIER, 25, 20},
  };
  // Each change sets one variable, then lists the objects bound to it. For example, {ENTIER,21}
  // gives objects 0 and 3. The same list refreshes one page by zones (false) and the other as a
  // whole page (true).
  for (const changement& c : suite) {
    fiche_projet(c.genre, c.indice).courante(c.valeur);
    std::vector<int32_t> liste;
    for (int i = 0; i < nombre; ++i) {
      const operande& v = objet_bloc(projet().bloc, 0, i).variable(0);
      if (v.type() == c.genre && v.valeur() == c.indice) liste.push_back(i);
    }
    anime_page_ima(*zones, liste, false);
    anime_page_ima(*pages, liste, true);
  }
  auto neuf = page();
  const QImage a = image(*zones), b = image(*pages), n = image(*neuf);
  int differents = 0;
  for (int y = 0; y < n.height(); ++y)
    for (int x = 0; x < n.width(); ++x) differents += (a.pixel(x, y) != n.pixel(x, y)) + (b.pixel(x, y) != n.pixel(x, y));
  EXPECT_EQ(differents, 0);
  // (30,80) lies inside the first lamp, while (0,0) lies outside every object.
  EXPECT_NE(n.pixel(30, 80), a.pixel(0, 0)) << "the page is not blank";
}

}  // namespace
