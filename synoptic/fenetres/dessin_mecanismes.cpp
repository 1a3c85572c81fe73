/*
 * Draws the rotation, conveyor and mechanism objects. dessine_mecanisme switches on the type; the
 * geometry modules turn the corners and run-time values into points, and the helpers here trace
 * them. When a conveyor's geometry cannot be built, or a 2D shape number is out of range, the
 * forbidden icon is drawn instead. The 2D shape goes to the graphics layer. Drawing a hinge whose
 * bars are too short writes the length they need back into variable 4.
 * enregistre_dessin_mecanismes routes both type ranges here.
 */
#include "synoptic/fenetres/dessin_mecanismes.h"

#include <cmath>
#include <optional>

#include "shell/variables/ecriture_variable.h"
#include "shell/variables/lecture_operande.h"
#include "synoptic/dessin/coordonnees_trace.h"
#include "synoptic/dessin/geometrie_mecanismes.h"
#include "synoptic/dessin/geometrie_rotations.h"
#include "synoptic/fenetres/points_dc.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "synoptic/commandes/modes_clic.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

point_entier plus(point_entier a, point_entier b) { return {a.x + b.x, a.y + b.y}; }
point_entier moins(point_entier a, point_entier b) { return {a.x - b.x, a.y - b.y}; }

// A small circle of half-size k about p.
void rond(Dc& dc, point_entier p, int k) { dc.ellipse(p.x - k, p.y - k, p.x + k, p.y + k); }

void interdit(trace_type& t, const objet_ima_dyn& o) { dessine_bmp_objet(t.page, t.dc, o, false, "BMP_FORBIDDEN"); }

void dessine_cadran(trace_type& t, const objet_ima_dyn& o) {
  // The dial face is drawn only while variable 3 reads 0.
  if (valeur_operande(o.variable(3)) == 0) t.dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
  const trait a = aiguille_cadran(coins_de(o), o.valeur_1());
  ligne(t.dc, a);
  // The point 2a - b is b reflected through a, so the needle goes on past its pivot by the same
  // length. For example, a = (50,50) and b = (70,40) give (30,60).
  if (o.type_objet() == OBJ_ROTATE_T4) t.dc.line_to(2 * a.a.x - a.b.x, 2 * a.a.y - a.b.y);
}

// A spoke through the centre v: to v + o, then across to v - o.
void rayon(Dc& dc, point_entier v, point_entier o) {
  polyligne(dc, std::array<point_entier, 3>{v, plus(v, o), moins(v, o)});
}

void dessine_convoyeur(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  const int type = o.type_objet();
  const auto v = geometrie_convoyeur(type, coins_de(o), o.valeur_1(), o.valeur_2());
  // Without geometry the forbidden icon stands in for the conveyor.
  if (!v) {
    interdit(t, o);
    return;
  }
  // D is the pulley diameter. The end pulleys sit in the corners at A and at B, and q centres the
  // middle pulley on the pivot.
  const int32_t D = v->D, q = D / 2;
  dc.ellipse(o.xa(), o.ya(), o.xa() + D, o.ya() + D);
  dc.ellipse(o.xb() - D, o.yb() - D, o.xb(), o.yb());
  if (type == OBJ_CONVEYOR_XY) {
    rayon(dc, v->c1, v->rayon);
    rayon(dc, v->c2, v->rayon);
  } else if (o.options() != 0) {
    const point_entier pivot{o.centre_x(), o.centre_y()};
    dc.ellipse(pivot.x - q, pivot.y - q, pivot.x - q + D, pivot.y - q + D);
    rayon(dc, pivot, v->rayon);
  }
  for (const trait& b : v->bande) ligne(dc, b);
  for (const trait& c : v->taquets) ligne(dc, c);
  if (type == OBJ_CONVEYOR_XY) return;

  const double p1 = valeur_reelle(o.variable(3)), p2 = valeur_reelle(o.variable(4));
  // The product is drawn only when variables 3 and 4 differ.
  if (p1 != p2) {
    // Colours 2 to 5 are layers: each leading one that differs from the page thickens the product.
    int i = 5;
    // i is the index of the first colour among 0 to 4 that equals the page colour, or 5 if none
    // does. For example, thickness 3 with colour 3 equal to the page gives i = 3 and a 9-pixel
    // pen; i of 0 or 1 leaves it at 3.
    for (int k = 0; k < 5; ++k)
      if (o.couleur(k) == t.page.etat.couleur_page) {
        i = k;
        break;
      }
    const int epaisseur = i > 1 ? o.epaisseur() * i : o.epaisseur();
    dc.select_pen({platform::ps_solid, epaisseur, o.couleur(0)});
    const trait p = produit_convoyeur(*v, o.epaisseur(), p1, p2);
    ligne(dc, p);
  }
  // The object pen is reselected after the product pen to mark the pivot.
  t.stylo_objet();
  rond(dc, {o.centre_x(), o.centre_y()}, 3);
}

void dessine_forme_2d(trace_type& t, const objet_ima_dyn& o) {
  // The angle applies only when options are set. A NaN or infinite value gives 0.
  float angle = o.options() != 0 ? o.valeur_1() : 0.0f;
  if (!std::isfinite(angle)) angle = 0.0f;  // a real variable holding no number
  const int32_t forme = valeur_operande(o.variable(4));
  // Only shape numbers 0 to 6 are drawn; any other shows the forbidden icon.
  if (forme < 0 || forme > 6) {
    interdit(t, o);
    return;
  }
  t.page.graphique.draw_shape(static_cast<platform::Shape>(forme), o.xa(), o.ya(), t.cadre.w, t.cadre.h, -angle,
                              o.couleur_trait(), o.couleur_fond(), o.epaisseur(), o.style_trait(), o.style_fond());
}

void dessine_bielle(trace_type& t, const objet_ima_dyn& o) {
  std::optional<double> phi;
  // Value 2 is passed as phi only in modes from MODE_PERIODIQUE up.
  if (o.mode() >= MODE_PERIODIQUE) phi = o.valeur_2();
  const bielle_manivelle b = geometrie_bielle(coins_de(o), o.valeur_1(), phi);
  t.dc.ellipse(b.disque.gauche, b.disque.haut, b.disque.droite, b.disque.bas);
  polyligne(t.dc, std::array<point_entier, 3>{b.centre, b.maneton, b.coulisseau});
  rond(t.dc, b.maneton, 3);
  rond(t.dc, b.coulisseau, 3);
}

void dessine_liaison_courbe(trace_type& t, const objet_ima_dyn& o) {
  // When the ends are equal, only a pixel is drawn instead of an arc.
  if (o.xa() == o.xb() && o.ya() == o.yb()) {
    t.dc.set_pixel(o.xa(), o.ya(), o.couleur_trait());
    return;
  }
  const arc_liaison a = geometrie_liaison_courbe(coins_de(o));
  t.dc.move_to(o.xa(), o.ya());
  t.dc.angle_arc(a.centre.x, a.centre.y, a.rayon, a.depart, 90.0);
}

void dessine_genouillere(trace_type& t, const objet_ima_dyn& o) {
  const genouillere g = geometrie_genouillere(coins_de(o), valeur_reelle(o.variable(4)));
  const point_entier A{o.xa(), o.ya()}, B{o.xb(), o.yb()};
  // A bent hinge draws both bars with a circle at each joint, a straight one draws a single line,
  // and one too short draws a small circle.
  switch (g.forme) {
    case genouillere::coude:
      polyligne(t.dc, std::array<point_entier, 3>{A, g.genou, B});
      for (point_entier p : {g.genou, A, B}) rond(t.dc, p, 2);
      break;
    case genouillere::droite: ligne(t.dc, A, B); break;
    case genouillere::trop_courte:
      t.dc.ellipse(g.milieu.x, g.milieu.y, g.milieu.x + 10, g.milieu.y + 10);
      // The bars take the length that joins the two ends.
      ecrit_variable(o.variable(4), g.distance, 2);
      break;
  }
}

}  // namespace

void dessine_mecanisme(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case OBJ_ROTATE_T1:
    case OBJ_ROTATE_T2: {
      const barre_tournante b = geometrie_barre_tournante(o.type_objet(), coins_de(o), o.valeur_1());
      polyligne(dc, b.gauche);
      polyligne(dc, b.droite);
      break;
    }
    case OBJ_ROTATE_T3:
    case OBJ_ROTATE_T4: dessine_cadran(t, o); break;
    case OBJ_CONVEYOR_XY:
    case OBJ_CONVEYOR_TETA: dessine_convoyeur(t, o); break;
    case OBJ_OBJ2D: dessine_forme_2d(t, o); break;
    case OBJ_ROD_CRANK: dessine_bielle(t, o); break;
    case OBJ_LINK:
      // The line is skipped when the ends meet, but the pixel at B is always set.
      if (o.xa() != o.xb() || o.ya() != o.yb()) ligne(dc, {o.xa(), o.ya()}, {o.xb(), o.yb()});
      dc.set_pixel(o.xb(), o.yb(), o.couleur_trait());
      break;
    case OBJ_LINK_CURVE: dessine_liaison_courbe(t, o); break;
    case OBJ_HINGE: dessine_genouillere(t, o); break;
    default: break;
  }
}

void enregistre_dessin_mecanismes() {
  enregistre_dessin(1300, 1306, dessine_mecanisme);
  enregistre_dessin(1350, 1353, dessine_mecanisme);
}
