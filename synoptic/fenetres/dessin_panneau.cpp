/*
 * Draws the panel objects, types 400 to 411, that the registration at the end of the file hands
 * over. dessine_panneau wraps the page, device context and frame in a trace_type and switches on
 * the object type to one helper per kind. Each helper turns the object's corners into shapes
 * through a geometry function such as secteurs_voyant, geometrie_cadran or geometrie_curseur, then
 * draws them. Fills come from the object's numbered colours through t.plein. Helpers change the
 * pen, brush, font, text colour and background mode of the shared dc as they go.
 */
#include "synoptic/fenetres/dessin_panneau.h"

#include <QPoint>
#include <cmath>

#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/dessin/geometrie_panneau.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "synoptic/rendu/formats_valeur.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

constexpr unsigned texte_gauche = 0x924, texte_centre = 0x925, texte_droite = 0x926, texte_bas = 0x929;

coins_objet coins(const objet_ima_dyn& o) { return {o.xa(), o.ya(), o.xb(), o.yb()}; }

double reel_variable(const objet_ima_dyn& o, int k) { return valeur_reelle(o.variable(k)); }
int32_t position_commutateur(const objet_ima_dyn& o) {
  // Variable 1 counts once and variable 2 twice, so 0 and 1 give position 2 and 1 and 1 give 3;
  // levier_2p and levier_3p turn that number into a lever.
  return valeur_operande(o.variable(0)) + 2 * valeur_operande(o.variable(1));
}

void ligne(Dc& dc, point_entier a, point_entier b) {
  dc.move_to(a.x, a.y);
  dc.line_to(b.x, b.y);
}

void texte(Dc& dc, const std::string& s, int l, int t, int r, int b, unsigned flags) {
  // QRect built from two corners includes both of them, so the box is cut back by one pixel: l=10,
  // r=20 gives a box 10 pixels wide.
  QRect boite(QPoint(l, t), QPoint(r - 1, b - 1));
  dc.draw_text(std::string_view(s), boite, flags);
}

// The symbol of variable 1 when it is an integer or real variable.
std::string symbole_variable(const objet_ima_dyn& o) {
  const operande& v = o.variable(0);
  if (v.type() != ENTIER && v.type() != REEL) return {};
  // With no open project or an index out of range the symbol is empty, and callers then write
  // nothing.
  if (projet().bloc == nullptr || !indice_valide(v.valeur())) return {};
  return fiche_projet(v.type(), v.valeur()).symbole();
}

void dessine_voyant(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  // The disc is filled in colour 4 first, and the sectors are drawn over it with the object's own
  // brush.
  t.plein(o.couleur(4));
  dc.set_bk_color(o.couleur(4));
  dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
  t.pinceau_objet();
  for (const secteur& s : secteurs_voyant(o.type_objet(), coins(o)))
    dc.pie(o.xa(), o.ya(), o.xb(), o.yb(), s.debut.x, s.debut.y, s.fin.x, s.fin.y);
}

void dessine_fleche(trace_type& t, const objet_ima_dyn& o) {
  auto p = points_fleche(o.type_objet(), coins(o));
  QPoint q[7];
  for (int i = 0; i < 7; ++i) q[i] = QPoint(p[i].x, p[i].y);
  t.dc.polygon(q, 7);
}

void dessine_commutateur_2p(trace_type& t, const objet_ima_dyn& o) {
  t.dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
  trait l = levier_2p(position_commutateur(o), coins(o));
  ligne(t.dc, l.a, l.b);
}

void dessine_commutateur_3p(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  bouton_3p k = geometrie_3p(coins(o));
  dc.ellipse(k.kx, k.ky, k.kx + k.cw, k.ky + k.ch);
  // levier_3p may give no lever for a position, and then only the knob is drawn.
  if (auto l = levier_3p(position_commutateur(o), k)) ligne(dc, l->a, l->b);
  if (o.libelle().empty()) return;
  t.police(o, k.b);
  dc.set_bk_color(o.couleur(4));
  // The label band runs from one pixel above the object down to the knob's top. It is wiped with
  // the frame brush before the label is written.
  rectangle_entier bande = rect_normalise(o.xa(), o.ya() - 1, o.xb(), k.ky, 0, 0);
  dc.fill_rect(bande.gauche, bande.haut, bande.droite, bande.bas, t.cadre.brosse);
  std::string s = o.texte();
  int w = o.xb() - o.xa();
  int tw = t.largeur(s);
  // A label that measures nothing (a soft hyphen, a dot in a tiny font) keeps its font.
  if (tw > 0 && w < tw) t.police(o, static_cast<int>(int64_t(k.b) * w / tw));
  dc.set_text_color(o.couleur_trait());
  dc.set_bk_mode(platform::bk_transparent);
  texte(dc, s, bande.gauche, bande.haut, bande.droite, bande.bas, texte_centre);
}

// The text of t1 or t2 beside its point on the band.
void texte_seuil(Dc& dc, const std::string& s, point_entier p, const cadran& d) {
  // sens is -1, 0 or 1 by the point's side of the centre. With largeur_texte 40, a point at x=100
  // right of centre starts its text at 100, a point at x=60 left of it gets the box 20 to 60, and
  // a point on the centre is centred.
  int sens = (p.x > d.cx) - (p.x < d.cx);
  int gauche = p.x - ((1 - sens) * d.largeur_texte) / 2;
  // The box sits on top of the point, one pixel clear of it.
  int haut = p.y - d.police - 1;
  texte(dc, s, gauche, haut, gauche + d.largeur_texte, haut + d.police, texte_centre);
}

void dessine_cadran(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  const int type = o.type_objet();
  cadran d = geometrie_cadran(type, coins(o));
  // The needle value is valeur_1, and variables 2 to 5 give the minimum, the two thresholds and
  // the maximum; the object's text is the number format.
  const double v = o.valeur_1(), min = reel_variable(o, 1), t1 = reel_variable(o, 2), t2 = reel_variable(o, 3),
               max = reel_variable(o, 4);
  const std::string format = o.texte();
  const int R = d.rayon, f = d.police, lw = d.largeur_texte;

  t.police(o, f);
  dc.set_text_color(o.couleur_trait());
  dc.set_bk_mode(platform::bk_transparent);
  texte(dc, applique_format(format, max), o.xb() - lw, d.cy - f, o.xb(), d.cy, texte_bas);
  texte(dc, applique_format(format, min), o.xa(), d.cy - f, o.xa() + lw, d.cy, texte_bas);
  double milieu = min + (max - min) * 0.5;
  // The middle label is left out when its integer part equals either threshold's: min 0 and max
  // 100 give 50, which is skipped when t1 is 50.7.
  if (std::trunc(milieu) != std::trunc(t1) && std::trunc(milieu) != std::trunc(t2))
    texte(dc, applique_format(format, milieu), d.cx - lw, o.ya(), d.cx + lw, o.ya() + f, texte_centre);

  auto pie = [&](point_entier debut, point_entier fin) {
    dc.pie(d.cx - R, d.cy - R, d.cx + R, d.cy + R, debut.x, debut.y, fin.x, fin.y);
  };
  point_entier gauche{d.cx - R, d.cy}, droite{d.cx + R, d.cy};
  point_entier p1 = gauche;
  // Each band starts where the previous one stopped: when t1 is not above min, p1 stays at the
  // left end and the next band starts there.
  if (t1 > min) {
    p1 = point_cadran(d, t1, min, max, R);
    t.plein(o.couleur(1));
    pie(p1, gauche);
    texte_seuil(dc, applique_format(format, t1), p1, d);
  }
  point_entier p2 = p1;
  if (t2 > t1) {
    p2 = point_cadran(d, t2, min, max, R);
    t.plein(o.couleur(2));
    pie(p2, p1);
    texte_seuil(dc, applique_format(format, t2), p2, d);
  }
  // The last band, in colour 3, reaches the right end only when max lies above t2.
  if (max > t2) {
    t.plein(o.couleur(3));
    pie(droite, p2);
  }

  const int r = d.moyeu;
  // The hub is wiped with a half disc in the page colour, pen included, then its arc is redrawn in
  // the object's pen. A smaller half disc of font-height radius is filled with the object's brush.
  dc.select_pen({platform::ps_solid, 1, t.page.etat.couleur_page});
  t.plein(t.page.etat.couleur_page);
  dc.pie(d.cx - r, d.cy - r, d.cx + r, d.cy + r, d.cx + r, d.cy, d.cx - r, d.cy);
  t.stylo_objet();
  dc.arc(d.cx - r, d.cy - r, d.cx + r, d.cy + r, d.cx + r, d.cy, d.cx - r, d.cy);
  t.pinceau_objet();
  dc.pie(d.cx - f, d.cy - f, d.cx + f, d.cy + f, d.cx + f, d.cy, d.cx - f, d.cy);

  // Eleven graduations, i from 0 to 10, each a segment from graduation_cadran.
  for (int i = 0; i < 11; ++i) {
    trait g = graduation_cadran(d, i);
    ligne(dc, g.a, g.b);
  }

  // The needle is drawn only for a value within min and max inclusive. It uses a pen twice the
  // object's thickness and starts one pixel above the centre.
  if (min <= v && v <= max) {
    dc.select_pen({platform::ps_solid, 2 * o.epaisseur(), o.couleur_trait()});
    ligne(dc, {d.cx, d.cy - 1}, point_cadran(d, v, min, max, R));
  }

  // Only the gauge with text adds the value box under the centre. When valeur_2 is 1, the
  // variable's symbol is written below that box.
  if (type != OBJ_ANALOGTXT) return;
  t.stylo_objet();
  t.pinceau_objet();
  dc.rectangle(d.cx - R, d.cy + 2, d.cx + R, d.cy + f);
  texte(dc, applique_format(format, v), d.cx - R, d.cy + 2, d.cx + R, d.cy + f, texte_centre);
  if (o.valeur_2() == 1) {
    std::string symbole = symbole_variable(o);
    if (!symbole.empty())
      texte(dc, symbole, o.xa(), d.cy + f + 2, o.xb(), d.cy + 2 * f, texte_centre);
  }
}

void dessine_curseur(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  echelle_curseur e = geometrie_curseur(coins(o));
  const double v = o.valeur_1(), min = reel_variable(o, 1), t1 = reel_variable(o, 2), t2 = reel_variable(o, 3),
               max = reel_variable(o, 4);
  const std::string format = o.texte();
  const int f = e.police, m = e.marge, w = o.xb() - o.xa(), h = o.yb() - o.ya();
  const point_entier S = e.s, E = e.e;
  t.police(o, f);

  t.plein(o.couleur(0));
  // A left triangle in colour 0 points out from the scale start and a right triangle in colour 4
  // points out from its end.
  QPoint gauche[3] = {{S.x - 1, S.y - 3}, {S.x - m, S.y + f / 2}, {S.x - 1, S.y + f + 3}};
  dc.polygon(gauche, 3);
  t.plein(o.couleur(4));
  QPoint droite[3] = {{E.x, E.y + 3}, {E.x + m, E.y - f / 2}, {E.x, E.y - f - 3}};
  dc.polygon(droite, 3);

  std::string texte_min = applique_format(format, min);
  // The label width is estimated as characters times font height, not measured: "12.5" with height
  // 10 gives 40. Every threshold and end label uses that width.
  const int tw = static_cast<int>(texte_min.size()) * f;
  dc.set_text_color(o.couleur_trait());
  dc.set_bk_mode(platform::bk_transparent);
  texte(dc, texte_min, o.xa(), S.y - f, o.xa() + tw, S.y, texte_gauche);

  int x1 = S.x;
  if (t1 > min) {
    x1 = position_curseur(e, t1, min, max);
    t.plein(o.couleur(1));
    dc.rectangle(S.x, S.y, x1, S.y + f);
    // The label is centred on the threshold: from x1 - tw/2 to x1 + tw - tw/2.
    texte(dc, applique_format(format, t1), x1 - tw / 2, S.y - f, x1 - tw / 2 + tw, S.y, texte_centre);
  }
  int x2 = x1;
  if (t2 > t1) {
    x2 = position_curseur(e, t2, min, max);
    t.plein(o.couleur(2));
    dc.rectangle(x1, S.y, x2, S.y + f);
    texte(dc, applique_format(format, t2), x2 - tw / 2, S.y - f, x2 - tw / 2 + tw, S.y, texte_centre);
  }
  // The last band is drawn whatever the thresholds, from x2 to the scale end.
  t.plein(o.couleur(3));
  dc.rectangle(x2, S.y, E.x, E.y);
  texte(dc, applique_format(format, max), o.xb() - tw, S.y - f, o.xb(), S.y, texte_droite);

  // The marker is drawn only for a value strictly between min and max.
  if (min < v && v < max) {
    int xv = position_curseur(e, v, min, max);
    t.plein(o.couleur_fond());
    dc.rectangle(xv - 2, S.y - 2, xv + 2, S.y + f + 1);
  }

  t.stylo_objet();
  t.pinceau_objet();
  // The value box takes the lower half of the object, its top at yb + 2 - h/2.
  const int haut = o.yb() + 2 - h / 2;
  dc.rectangle(o.xa() + m, haut, o.xb() - m, o.yb() - f);
  texte(dc, applique_format(format, v), o.xa() + m, haut, o.xa() + m + static_cast<int>(e.longueur), haut + f - 2,
        texte_centre);
  if (o.valeur_2() == 1) {
    std::string symbole = symbole_variable(o);
    if (!symbole.empty()) texte(dc, symbole, o.xa(), o.yb() + 2 - f, o.xa() + w, o.yb(), texte_centre);
  }
}

void dessine_poussoir(trace_type& t, const objet_ima_dyn& o) {
  t.plein(o.couleur(4));
  t.dc.set_bk_color(o.couleur(4));
  t.dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
  t.pinceau_objet();
  rectangle_entier r = ellipse_poussoir(coins(o));
  t.dc.ellipse(r.gauche, r.haut, r.droite, r.bas);
}

void dessine_bargraphe(trace_type& t, const objet_ima_dyn& o) {
  const double v = o.valeur_1(), n = o.valeur_2(), min = reel_variable(o, 1), max = reel_variable(o, 4);
  // The negated test also rejects a count that is not a number, as well as any count below 1.
  if (!(n >= 1)) return;
  // The step comes from the full count even when fewer segments are drawn. Min 0, max 100 and n 10
  // give a step of 10, so v=35 lights the segments at 0, 10, 20 and 30.
  const double pas = (max - min) / n;
  const uint32_t allume = o.couleur(couleur_bargraphe(v, min, max));
  const int segments = n > segments_bargraphe_max ? segments_bargraphe_max : static_cast<int>(n);
  double seuil = min;
  for (int i = 0; i < segments; ++i, seuil += pas) {
    t.plein(v > seuil ? allume : o.couleur_fond());
    rectangle_entier r = segment_bargraphe(coins(o), i, segments);
    t.dc.rectangle(r.gauche, r.haut, r.droite, r.bas);
  }
}

}  // namespace

void dessine_panneau(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case OBJ_PANEL_T1:
    case OBJ_PANEL_T2: dessine_voyant(t, o); break;
    case OBJ_PANEL_T3:
      // With fill style 7 the background colour becomes the fill colour before the plain ellipse
      // is drawn.
      if (o.style_fond() == 7) dc.set_bk_color(o.couleur_fond());
      dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
      break;
    case OBJ_PANEL_LR:
    case OBJ_PANEL_TB: dessine_fleche(t, o); break;
    case OBJ_SWITCH_2P: dessine_commutateur_2p(t, o); break;
    case OBJ_SWITCH_3P: dessine_commutateur_3p(t, o); break;
    case OBJ_ANALOG:
    case OBJ_ANALOGTXT: dessine_cadran(t, o); break;
    case OBJ_CURSOR: dessine_curseur(t, o); break;
    case OBJ_PUSHBUTTON: dessine_poussoir(t, o); break;
    case OBJ_BARGRAPHE: dessine_bargraphe(t, o); break;
    default: break;
  }
}

// The range takes in both ends, 400 and 411.
void enregistre_dessin_panneaux() { enregistre_dessin(400, 411, dessine_panneau); }
