/*
 * Draws the process equipment: valves, three-way valves, pumps, pipes, the surface object, motors
 * and actuators. dessine_vanne dispatches on the object type. Shapes come from geometry functions
 * given the object's corners, and this file turns them into context calls with the pen and brush
 * dessine_objet selected, switching the brush through t.plein where parts take other colours.
 * Animated parts read the object's values: valeur_2 for the three-way position, valeur_1 for the
 * surface ratio and the actuator stroke. enregistre_dessin_vannes routes five inclusive type
 * ranges here.
 */
#include "synoptic/fenetres/dessin_vannes.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <string>

#include "shell/variables/conversion_reel.h"
#include "synoptic/dessin/geometrie_vannes.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

constexpr unsigned texte_centre = 0x925, texte_surface = 0x824;

coins_objet coins(const objet_ima_dyn& o) { return {o.xa(), o.ya(), o.xb(), o.yb()}; }

void ellipse(Dc& dc, const rectangle_entier& r) { dc.ellipse(r.gauche, r.haut, r.droite, r.bas); }
void rectangle(Dc& dc, const rectangle_entier& r) { dc.rectangle(r.gauche, r.haut, r.droite, r.bas); }

// N comes from the array type, so the QPoint copy sits on the stack with no size check.
template <size_t N>
void polygone(Dc& dc, const std::array<point_entier, N>& p) {
  QPoint q[N];
  for (size_t i = 0; i < N; ++i) q[i] = QPoint(p[i].x, p[i].y);
  dc.polygon(q, static_cast<int>(N));
}

// Colour k of a triangle: 0 the fill colour, else animation colour k.
uint32_t couleur_k(const objet_ima_dyn& o, int k) { return k == 0 ? o.couleur_fond() : o.couleur(k - 1); }

void dessine_vanne_2v(trace_type& t, const objet_ima_dyn& o) {
  const int type = o.type_objet();
  polygone(t.dc, corps_vanne(type, coins(o)));
  // Only the T2 valves get a head: a chord from the head geometry plus a stem line.
  if (type != OBJ_VALVE_H_T2 && type != OBJ_VALVE_V_T2) return;
  const tete_vanne v = geometrie_tete_vanne(type, coins(o));
  t.dc.chord(v.boite.gauche, v.boite.haut, v.boite.droite, v.boite.bas, v.debut.x, v.debut.y, v.fin.x, v.fin.y);
  t.dc.move_to(v.tige.a.x, v.tige.a.y);
  t.dc.line_to(v.tige.b.x, v.tige.b.y);
}

void dessine_vanne_3v(trace_type& t, const objet_ima_dyn& o) {
  // position_3v turns valeur_2 into the state that picks each triangle's colour index; the brush
  // changes before each triangle.
  const int s = position_3v(o.valeur_2());
  for (const triangle_couleur& tr : triangles_3v(o.type_objet(), coins(o), s)) {
    t.plein(couleur_k(o, tr.couleur));
    polygone(t.dc, tr.p);
  }
}

void dessine_pompe(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  const int type = o.type_objet();
  // The eye and arrow are painted in the page colour, so they look cut out of the body.
  const uint32_t page = t.page.etat.couleur_page;
  if (type == OBJ_PUMP_T2 || type == OBJ_PUMP_T3) {
    const pompe_centrifuge p = geometrie_pompe_centrifuge(coins(o));
    rectangle(dc, p.sortie);
    if (type == OBJ_PUMP_T2) polygone(dc, p.pied);
    // The body ellipse comes last, so it lies over the outlet and the foot.
    ellipse(dc, p.corps);
    return;
  }
  // Other pumps are a circle in the object's brush, then either the T1 base and eye, or the TB/LR
  // arrow.
  dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
  if (type == OBJ_PUMP_T1) {
    const pompe_t1 p = geometrie_pompe_t1(coins(o));
    rectangle(dc, p.socle);
    t.plein(page);
    ellipse(dc, p.oeil);
    return;
  }
  t.plein(page);
  polygone(dc, fleche_pompe(type, coins(o)));
}

void dessine_tuyau(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  // The gaps of a dashed pen show the fill colour.
  dc.set_bk_mode(platform::bk_opaque);
  dc.set_bk_color(o.couleur_fond());
  const int type = o.type_objet();
  if (type == OBJ_PIPE_2 || type == OBJ_PIPE_4) {
    // Only PIPE_2 and PIPE_4 are rounded, with a radius from rayon_tuyau.
    const int32_t r = rayon_tuyau(coins(o));
    dc.round_rect(o.xa(), o.ya(), o.xb(), o.yb(), r, r);
  } else {
    dc.rectangle(o.xa(), o.ya(), o.xb(), o.yb());
  }
}

void dessine_surface(trace_type& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  dessine_tuyau(t, o);
  const std::string format = o.texte();
  const int n = static_cast<int>(format.size());
  float v = o.valeur_1();
  // An empty format or a ratio at or below 0 leaves the bare outline.
  if (n == 0 || v <= 0) return;
  if (v > 1.0f) {
    v = 1.0f;
    // The clamp is written back, so the object's stored ratio is capped at 1 too.
    o.valeur_1(v);
  }
  const std::string s = texte_aire(format, o.valeur_2(), aire_surface(coins(o), o.epaisseur(), v));
  // Unsigned comparison: a negative height is taken as a character height.
  const int16_t etat = o.etat();
  // Examples: etat 8 gives 12, etat 30 gives 30, and etat -5 reads as 65531 above 12, so -5 is
  // used.
  const int hauteur = static_cast<uint16_t>(etat) > 12 ? etat : 12;
  t.police(o, hauteur);
  const int cx = (o.xa() + o.xb()) / 2, cy = (o.ya() + o.yb()) / 2;
  // Half the box width is (text width + format length) / 2, e.g. 40 and 6 give 23. The box is
  // blanked with the object's brush before the text.
  const int dl = (t.largeur(s) + n) / 2, dh = hauteur / 2;
  dc.fill_rect(cx - dl, cy - dh, cx + dl, cy + dh, t.cadre.brosse);
  dc.set_bk_mode(platform::bk_transparent);
  dc.set_text_color(o.couleur_trait());
  QRect boite(QPoint(cx - dl, cy - dh), QPoint(cx + dl - 1, cy + dh - 1));
  dc.draw_text(std::string_view(s), boite, ((o.police() >> 8) & 0xFu) | texte_surface);
}

void dessine_moteur_m(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  dc.ellipse(o.xa(), o.ya(), o.xb(), o.yb());
  const std::string libelle = o.texte();
  if (libelle.empty()) return;
  std::string lignes = libelle;
  int n = 0;
  const int k = coupe_lignes(lignes, n);
  const int w = o.xb() - o.xa();
  // The height is shared among the lines plus one: 60 high with 2 lines gives 20.
  int hauteur = (o.yb() - o.ya()) / (k + 1);
  t.police(o, hauteur);
  // A label of breaks only measures nothing: no shrinking then.
  const int besoin = t.largeur(lignes) + n / 2;
  if (besoin > 0 && w < besoin) {
    // This is a proportional shrink done in 64 bits: 20 with w 80 and a need of 100 becomes 16.
    hauteur = static_cast<int>(int64_t(hauteur) * w / besoin);
    t.police(o, hauteur);
  }
  const rectangle_entier r = rect_normalise(o.xa(), o.ya(), o.xb(), o.yb(), 0, 0);
  QRect boite(QPoint(r.gauche, r.haut), QPoint(r.droite - 1, r.bas - 1));
  dc.set_bk_mode(platform::bk_transparent);
  dc.set_text_color(o.couleur_trait());
  dc.draw_text(std::string_view(libelle), boite, texte_centre);
}

void dessine_moteur(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  const int type = o.type_objet();
  // The layers are drawn in order: cap, shaft, cap, then body over them.
  const moteur_couche m = geometrie_moteur(type, coins(o));
  ellipse(dc, m.calotte_1);
  rectangle(dc, m.arbre);
  ellipse(dc, m.calotte_2);
  rectangle(dc, m.corps);
  // Only the fins that can reach the context are drawn: a huge motor would
  // otherwise loop over millions of invisible lines.
  const QRect clip = dc.clip_box();
  const int64_t marge = std::max<int>(1, o.epaisseur()) + 1;
  // LR fins are horizontal lines at y = p, so the clip's vertical range applies; TB fins use its
  // horizontal range. The margin is the pen width, at least 1, plus 1.
  const int64_t bas_visible = (type == OBJ_MOTOR_LR ? clip.top() : clip.left()) - marge;
  const int64_t haut_visible = (type == OBJ_MOTOR_LR ? clip.bottom() : clip.right()) + marge;
  int64_t p = m.debut;
  // p is rounded up to the first fin at or past the visible start, keeping the step grid of debut:
  // debut 0, start 25, step 10 gives 30.
  if (p < bas_visible) p += (bas_visible - p + pas_ailettes - 1) / pas_ailettes * pas_ailettes;
  const int64_t fin = std::min<int64_t>(m.fin, haut_visible + 1);
  for (; p < fin; p += pas_ailettes) {
    const int32_t q = static_cast<int32_t>(p);
    if (type == OBJ_MOTOR_LR) {
      dc.move_to(m.bord_1, q);
      dc.line_to(m.bord_2, q);
    } else {
      dc.move_to(q, m.bord_1);
      dc.line_to(q, m.bord_2);
    }
  }
}

void dessine_verin(trace_type& t, const objet_ima_dyn& o) {
  Dc& dc = t.dc;
  // The stroke is valeur_1 converted by reel_vers_entier; each chamber's colour index goes through
  // couleur_k.
  const verin v = geometrie_verin(o.type_objet(), coins(o), reel_vers_entier(o.valeur_1()));
  t.plein(couleur_k(o, v.couleur_sortie));
  rectangle(dc, v.chambre_sortie);
  t.plein(couleur_k(o, v.couleur_rentree));
  rectangle(dc, v.chambre_rentree);
  // The rod uses a 2-pixel solid pen in the line colour; dessine_objet puts the object's pen back
  // afterwards.
  dc.select_pen({platform::ps_solid, 2, o.couleur_trait()});
  QPoint q[4];
  for (int i = 0; i < 4; ++i) q[i] = QPoint(v.tige[i].x, v.tige[i].y);
  dc.polyline(q, 4);
}

}  // namespace

void dessine_vanne(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case OBJ_VALVE_H_T1:
    case OBJ_VALVE_H_T2:
    case OBJ_VALVE_V_T1:
    case OBJ_VALVE_V_T2: dessine_vanne_2v(t, o); break;
    case OBJ_VALVE_H_3V:
    case OBJ_VALVE_V_3V: dessine_vanne_3v(t, o); break;
    case OBJ_PUMP_T1:
    case OBJ_PUMP_TB:
    case OBJ_PUMP_LR:
    case OBJ_PUMP_T2:
    case OBJ_PUMP_T3: dessine_pompe(t, o); break;
    case OBJ_PIPE_1:
    case OBJ_PIPE_2:
    case OBJ_PIPE_3:
    case OBJ_PIPE_4: dessine_tuyau(t, o); break;
    case OBJ_SURFACE: dessine_surface(t, o); break;
    case OBJ_MOTOR_M: dessine_moteur_m(t, o); break;
    case OBJ_MOTOR_LR:
    case OBJ_MOTOR_TB: dessine_moteur(t, o); break;
    case OBJ_ACTUATOR_TB:
    case OBJ_ACTUATOR_LR: dessine_verin(t, o); break;
    default: break;
  }
}

void enregistre_dessin_vannes() {
  // Each range is inclusive.
  enregistre_dessin(100, 105, dessine_vanne);
  enregistre_dessin(200, 204, dessine_vanne);
  enregistre_dessin(300, 304, dessine_vanne);
  enregistre_dessin(500, 502, dessine_vanne);
  enregistre_dessin(800, 801, dessine_vanne);
}
