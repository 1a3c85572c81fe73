/*
 * Implements the refresh support over two pixel vectors: remplit writes only the back buffer,
 * clipped to the rectangle last given to coupe, and vers_ecran copies a rectangle from back buffer
 * to screen, or the whole surface on null. dessine and vers_ecran count their calls, so tests can
 * see how many objects were redrawn and how many copies reached the screen, and gdip drives prete
 * to simulate missing graphics. All rectangles are half-open: right and bottom edges are excluded.
 */
#pragma once
// A back buffer and a screen of plain pixels; an object is drawn as its filled
// box in its fill colour with a border in its line colour, so that what the
// refresh erases and redraws can be compared pixel for pixel.
#include <algorithm>
#include <vector>

#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rafraichissement/support_rafraichissement.h"

struct surface_essai : support_rafraichissement {
  static constexpr int largeur = 200, hauteur = 120;
  std::vector<uint32_t> tampon = std::vector<uint32_t>(largeur * hauteur, 0x123456);
  std::vector<uint32_t> ecran = std::vector<uint32_t>(largeur * hauteur, 0);
  rect_zone coupure{0, 0, largeur, hauteur};
  bool gdip = true;
  int dessins = 0, copies_ecran = 0;

  bool prete() const override { return gdip; }
  void zone(objet_ima_dyn& c) override {
    // The zone is the box widened by thickness plus one; the mobile with thickness 2 from x 5 to
    // 25 gets a zone from x 2 to 28.
    const int32_t e = c.epaisseur() + 1;
    c.zone(0, std::min(c.xa(), c.xb()) - e);
    c.zone(1, std::min(c.ya(), c.yb()) - e);
    c.zone(2, std::max(c.xa(), c.xb()) + e);
    c.zone(3, std::max(c.ya(), c.yb()) + e);
  }
  void remplit(const rect_zone& r, uint32_t couleur) override {
    for (int y = std::max(r.haut, coupure.haut); y < std::min(r.bas, coupure.bas); ++y)
      for (int x = std::max(r.gauche, coupure.gauche); x < std::min(r.droite, coupure.droite); ++x)
        tampon[y * largeur + x] = couleur;
  }
  void dessine(objet_ima_dyn& c, int32_t marque) override {
    // Marks of 2 and above draw nothing and are not counted.
    if (marque >= 2) return;
    ++dessins;
    const rect_zone boite{std::min(c.xa(), c.xb()), std::min(c.ya(), c.yb()), std::max(c.xa(), c.xb()),
                               std::max(c.ya(), c.yb())};
    remplit(boite, c.couleur_trait());
    // The inner fill is inset one pixel on each side, so a box from x 10 to 40 keeps the line
    // colour at x 10 and 39.
    remplit({boite.gauche + 1, boite.haut + 1, boite.droite - 1, boite.bas - 1}, c.couleur_fond());
  }
  void coupe(const rect_zone* r) override {
    coupure = r ? rect_zone{std::max(0, r->gauche), std::max(0, r->haut), std::min(largeur, r->droite),
                                 std::min(hauteur, r->bas)}
                : rect_zone{0, 0, largeur, hauteur};
  }
  void vers_ecran(const rect_zone* r) override {
    ++copies_ecran;
    const rect_zone z = r ? *r : rect_zone{0, 0, largeur, hauteur};
    for (int y = std::max(0, z.haut); y < std::min(hauteur, z.bas); ++y)
      for (int x = std::max(0, z.gauche); x < std::min(largeur, z.droite); ++x) ecran[y * largeur + x] = tampon[y * largeur + x];
  }
  uint32_t pixel(int x, int y) const { return tampon[y * largeur + x]; }
};
