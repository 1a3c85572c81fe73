/*
 * Draws the robot arm, the distributors and the line objects, types 1000, 1100 to 1103 and 1200 to
 * 1205. dessine_robot_ligne wraps page, dc and frame in a trace_type and dispatches on the type.
 * Each helper takes its points from a geometry function and draws with the dc's current pen and
 * brush. A named bitmap goes through dessine_bmp_objet instead when geometrie_robot gives no arm,
 * or for any distributor type but T1. The measurement is the only drawing that writes into the
 * object, through etat, and it leaves the background mode transparent.
 */
#include "synoptic/fenetres/dessin_robot_lignes.h"

#include <QPoint>
#include <array>
#include <string>

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/texte_ansi.h"
#include "synoptic/dessin/geometrie_lignes.h"
#include "synoptic/dessin/geometrie_robot.h"
#include "synoptic/fenetres/largeur_texte.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

coins_objet coins(const objet_ima_dyn& o) { return {o.xa(), o.ya(), o.xb(), o.yb()}; }
QPoint q(point_entier p) { return {p.x, p.y}; }

void ligne(Dc& dc, point_entier a, point_entier b) {
  dc.move_to(a.x, a.y);
  dc.line_to(b.x, b.y);
}

void rectangle(Dc& dc, const rectangle_entier& r) { dc.rectangle(r.gauche, r.haut, r.droite, r.bas); }

template <size_t N>
void polyligne(Dc& dc, const std::array<point_entier, N>& p, int n) {
  QPoint t[N];
  for (int i = 0; i < n; ++i) t[i] = q(p[size_t(i)]);
  dc.polyline(t, n);
}

// Background mode opaque in the fill colour: the gaps of a dashed pen show it.
void fond_opaque(Dc& dc, const objet_ima_dyn& o) {
  dc.set_bk_mode(platform::bk_opaque);
  dc.set_bk_color(o.couleur_fond());
}

void dessine_robot(trace_type& t, const objet_ima_dyn& o) {
  const auto b = geometrie_robot(coins(o), o.valeur_1(), o.valeur_2());
  // When geometrie_robot gives no arm for these corners and the two values, the BMP_FORBIDDEN
  // bitmap takes the arm's place.
  if (!b) {
    dessine_bmp_objet(t.page, t.dc, o, false, "BMP_FORBIDDEN");
    return;
  }
  Dc& dc = t.dc;
  rectangle(dc, b->colonne);
  rectangle(dc, b->socle);
  for (const trait& l : b->premier_bras) ligne(dc, l.a, l.b);
  ligne(dc, b->second_bras.a, b->second_bras.b);
  polyligne(dc, b->bout, 3);
  dc.ellipse(b->rotule_epaule.gauche, b->rotule_epaule.haut, b->rotule_epaule.droite, b->rotule_epaule.bas);
  dc.ellipse(b->rotule_coude.gauche, b->rotule_coude.haut, b->rotule_coude.droite, b->rotule_coude.bas);
}

void dessine_distributeur(trace_type& t, const objet_ima_dyn& o) {
  if (o.type_objet() != OBJ_DISTRIB_T1) {
    // The bitmap name comes from the type number: type 1102 gives "BMP_DISTRIB_T3".
    const std::string nom = "BMP_DISTRIB_T" + std::to_string(o.type_objet() - 1099);
    dessine_bmp_objet(t.page, t.dc, o, true, nom);
    return;
  }
  // Each element of the symbol is a rectangle, a line or a polyline of e.n points.
  for (const element_trace& e : symbole_distributeur(coins(o))) {
    switch (e.genre) {
      case element_trace::rectangle:
        t.dc.rectangle(e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y);
        break;
      case element_trace::ligne: ligne(t.dc, e.points[0], e.points[1]); break;
      case element_trace::polyligne: polyligne(t.dc, e.points, e.n); break;
    }
  }
}

void dessine_droite(trace_type& t, const objet_ima_dyn& o) {
  // Line styles above 4 draw nothing at all.
  if (o.style_trait() > 4) return;
  fond_opaque(t.dc, o);
  ligne(t.dc, {o.xa(), o.ya()}, {o.xb(), o.yb()});
  // The end point gets its pixel set in the line colour, so it shows whatever line_to does with
  // the last pixel.
  t.dc.set_pixel(o.xb(), o.yb(), o.couleur_trait());
}

void dessine_quart_cercle(trace_type& t, const objet_ima_dyn& o) {
  // -1 for OBJ_LINE_CNEG and 1 otherwise picks the arc's direction.
  const arc_quart a = geometrie_arc_quart(o.type_objet() == OBJ_LINE_CNEG ? -1 : 1, coins(o));
  // Corners that leave no arc draw a single pixel at the start.
  if (a.point_seul) {
    t.dc.set_pixel(a.depart.x, a.depart.y, o.couleur_trait());
    return;
  }
  t.dc.set_bk_color(o.couleur_fond());
  t.dc.move_to(a.depart.x, a.depart.y);
  // The arc sweeps 90 degrees about the centre from angle debut, joined from the current point set
  // just before.
  t.dc.angle_arc(a.centre.x, a.centre.y, a.rayon, a.debut, 90.0);
}

void dessine_quart_ellipse(trace_type& t, const objet_ima_dyn& o) {
  const arc_ellipse e = geometrie_arc_ellipse(coins(o));
  t.dc.set_bk_color(o.couleur_fond());
  // An ellipse with no room for an arc is drawn as a straight line with its end pixel set.
  if (e.droit) {
    ligne(t.dc, e.debut, e.fin);
    t.dc.set_pixel(e.fin.x, e.fin.y, o.couleur_trait());
    return;
  }
  t.dc.arc(e.boite.gauche, e.boite.haut, e.boite.droite, e.boite.bas, e.debut.x, e.debut.y, e.fin.x, e.fin.y);
}

void dessine_mesure(trace_type& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  // The preparation leaves the label in `texte` and the format to this drawing.
  const format_mesure f = derive_format_mesure(vers_ansi(o.libelle()));
  const cote_mesure m = geometrie_mesure(coins(o));
  // As for a plain line, styles 5 and above draw no line, though arrows and text still follow.
  if (o.style_trait() < 5) {
    fond_opaque(dc, o);
    ligne(dc, m.ligne.a, m.ligne.b);
    dc.set_pixel(m.ligne.b.x, m.ligne.b.y, o.couleur_trait());
  }
  dc.select_pen({platform::ps_solid, o.epaisseur(), o.couleur_trait()});
  // Bit 1 of the format's flags draws the arrow at end a, bit 2 the one at end b.
  if (f.drapeaux & 1) {
    const QPoint p[3] = {q(m.fleche_a[0]), q(m.fleche_a[1]), q(m.fleche_a[2])};
    dc.polygon(p, 3);
  }
  if (f.drapeaux & 2) {
    const QPoint p[3] = {q(m.fleche_b[0]), q(m.fleche_b[1]), q(m.fleche_b[2])};
    dc.polygon(p, 3);
  }
  const float ratio = o.valeur_1();
  // The measure text appears only when the label yields a format and valeur_1, the scale ratio, is
  // positive.
  if (!f.format.empty() && ratio > 0) {
    const std::string s = texte_mesure(f, ratio, m.longueur);
    const int n = static_cast<int>(s.size());
    t.police(o, m.epaisseur);
    // The font height chosen is stored in the object's etat.
    o.etat(static_cast<int16_t>(m.epaisseur));
    const int tw = t.largeur(s);
    // The alignment is bits 8 to 11 of the font field: 0x0105 gives 1.
    const unsigned alignement = (unsigned(o.police()) >> 8) & 0xF;
    if (m.horizontale) {
      // The horizontal band is the text width plus one pixel per character, centred on the
      // midpoint: tw 60 and n 6 give half-width 33.
      const int demi = (tw + n) / 2;
      const rectangle_entier r = rect_normalise(m.milieu.x - demi, o.ya(), m.milieu.x + demi, o.yb(), 0, 0);
      dc.fill_rect(r.gauche, r.haut, r.droite, r.bas, t.cadre.brosse);
      dc.select_brush(platform::Brush::make_hollow());
      QRect boite(QPoint(r.gauche, r.haut), QPoint(r.droite - 1, r.bas - 1));
      dessine_texte_objet(t.page, dc, o, s, boite,
                          alignement | platform::dt_singleline | platform::dt_vcenter | platform::dt_noprefix, false);
    } else {
      // The vertical band is the text width plus two pixels per character tall, centred on the
      // midpoint. Its text goes through page.graphique with only the low two alignment bits.
      const int demi = (2 * n + tw) / 2;
      const rectangle_entier r = rect_normalise(o.xa(), m.milieu.y - demi, o.xb(), m.milieu.y + demi, 0, 0);
      dc.fill_rect(r.gauche, r.haut, r.droite, r.bas, t.cadre.brosse);
      dc.select_brush(platform::Brush::make_hollow());
      t.page.graphique.set_font(dc.font().qfont);
      t.page.graphique.draw_text(texte_police(dc.font(), s), r.gauche + 1, r.haut, r.droite - r.gauche,
                                 r.bas - r.haut, int(alignement & 3), o.couleur_trait(), o.mode_trace(), true);
    }
  }
  dc.set_bk_mode(platform::bk_transparent);
}

void dessine_bezier(trace_type& t, const objet_ima_dyn& o) {
  // The first four variables supply the values geometrie_bezier uses with the corners to place the
  // curve.
  const std::array<int32_t, 4> d = {valeur_operande(o.variable(0)), valeur_operande(o.variable(1)),
                                    valeur_operande(o.variable(2)), valeur_operande(o.variable(3))};
  const courbe_bezier b = geometrie_bezier(coins(o), d);
  const QPoint p[4] = {q(b.points[0]), q(b.points[1]), q(b.points[2]), q(b.points[3])};
  t.dc.poly_bezier(p, 4);
  // The two handles, 10-pixel hollow circles, appear only in edition mode and when variable 5 is
  // non-zero.
  if (projet().etat.load() != etat_run::edition || valeur_operande(o.variable(4)) == 0) return;
  t.dc.select_brush(platform::Brush::make_hollow());
  t.dc.select_pen({platform::ps_solid, 1, o.couleur_trait()});
  for (point_entier h : {b.poignee_a, b.poignee_b}) t.dc.ellipse(h.x - 5, h.y - 5, h.x + 5, h.y + 5);
}

}  // namespace

void dessine_robot_ligne(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case OBJ_ROBOT: dessine_robot(t, o); break;
    case OBJ_DISTRIB_T1:
    case OBJ_DISTRIB_T2:
    case OBJ_DISTRIB_T3:
    case OBJ_DISTRIB_T4: dessine_distributeur(t, o); break;
    case OBJ_LINE_RIGHT: dessine_droite(t, o); break;
    case OBJ_LINE_CNEG:
    case OBJ_LINE_CPOS: dessine_quart_cercle(t, o); break;
    case OBJ_LINE_ELLIPSE: dessine_quart_ellipse(t, o); break;
    case OBJ_MEASURE: dessine_mesure(t, o); break;
    case OBJ_LINE_BEZIER: dessine_bezier(t, o); break;
    default: break;
  }
}

void enregistre_dessin_robot_lignes() {
  // Each range includes both ends, so the first takes type 1000 alone.
  enregistre_dessin(1000, 1000, dessine_robot_ligne);
  enregistre_dessin(1100, 1103, dessine_robot_ligne);
  enregistre_dessin(1200, 1205, dessine_robot_ligne);
}
