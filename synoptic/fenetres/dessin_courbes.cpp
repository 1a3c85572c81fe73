/*
 * Draws the trend-curve objects of a page into its back buffer, for every type from COURBE_U to
 * COURBE_PC. `dessine_courbe` builds a `courbe` context holding the frame geometry, the scale and
 * the wrapped x positions of the current and previous samples. It then either rebuilds the whole
 * picture (frame, grid, and history replayed from the run's trend buffers) or adds one step. When
 * the new position falls behind the previous one, the plot is shifted left through the page's
 * scratch image. Grid lines are walked only where the clip box can show them.
 */
#include "synoptic/fenetres/dessin_courbes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "runtime/affichage/tampons_tendance.h"
#include "shell/barre_etat/texte_duree.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/dessin/echelle_courbe.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/rendu_page.h"
#include "enregistrements/objet_ima_dyn.h"
#include "runtime/run/run_en_cours.h"

// Set from outside this file; while it is true, every curve is redrawn in full.
std::atomic<bool> courbes_page_entiere{false};

namespace {

using platform::Dc;

// The spacing of the time grid for the UG and BG types.
constexpr int pas_grille_temps_ug = 50;

// A value delivered by an operand, as a real (reals arrive as their bits).
double reel(const operande& op, int32_t v) {
  // Real constants, data type code 4 and mask 15 are read as float bits; any other value is taken
  // as an integer.
  if (op.type() == K_CONST_REEL || code_type_donnees(op.type()) == 4 || op.masque() == 15)
    return platform::bits_float(v);
  return v;
}

// Clamped to ±1e9, so the int64 sums made from sample times fit an int coordinate.
int borne(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -1000000000, 1000000000)); }

void ligne(Dc& dc, int x1, int y1, int x2, int y2) {
  dc.move_to(x1, y1);
  dc.line_to(x2, y2);
}

struct courbe {
  rendu_page& page;
  Dc& dc;
  objet_ima_dyn& o;
  const cadre_dessin& cadre;
  int type;
  cadre_courbe c;
  libelle_auto a;
  libelle_pc pc;
  echelle_courbe e;
  // x and xp are the wrapped abscissas of the current and previous values, off is the unwrapped
  // abscissa minus x, and bt is the time base (at least 1).
  int x = 0, xp = 0, off = 0, bt = 1;

  // The pen of plotted variable k (1..3): colours 2..4.
  platform::Pen stylo(int k) const { return {o.style_trait(), o.epaisseur(), o.couleur(k)}; }
  platform::Pen pointille() const { return {platform::ps_dot, 1, o.couleur_trait()}; }
  void texte(int x0, int y0, const std::string& s) { dc.text_out(x0, y0, std::string_view(s)); }
};

// What a grid line or its label can reach beyond the line: a label is at most
// this far from its anchor (a dozen characters of a 14-pixel font).
constexpr int portee_libelle = 512;

// The rows of the page a horizontal grid line can show on: the visible
// part of the back buffer and the height of a label.
struct bande_visible {
  int haut, bas;
};
bande_visible bande(const Dc& dc) {
  const QRect v = dc.clip_box();
  // A 64-row margin on each side lets a label whose line lies just off the clip box still show.
  return {v.top() - 64, v.bottom() + 64};
}

// At most one grid line per pixel, whatever step a label asks for. Only the
// values whose line y = yb0 -/+ trunc(v x k) can reach the visible band are
// walked: a huge plot costs what the page shows of it.
template <typename F>
void grille_valeurs(double pas, double etendue, int limite, F trace, const bande_visible& b, int yb0, double k,
                    bool dessous) {
  // Zero, negative and NaN steps fail `pas > 0`, and infinite steps are rejected too, so the loop
  // below always advances.
  if (!(pas > 0) || !std::isfinite(pas)) return;
  int premier = 0, dernier = limite;
  if (k > 0 && std::isfinite(k)) {
    // Above the baseline v x k in [yb0 - bas, yb0 - haut]; below it (mirrored) in [haut - yb0, bas - yb0].
    double bas_v = (double(yb0) - b.bas - 1) / k, haut_v = (double(yb0) - b.haut + 1) / k;
    if (dessous) {
      const double d_bas = (double(b.haut) - yb0 - 1) / k, d_haut = (double(b.bas) - yb0 + 1) / k;
      // If no value above the baseline is visible, only the mirrored range counts; otherwise the
      // two ranges are merged.
      if (haut_v < 0) bas_v = d_bas, haut_v = d_haut;
      else if (d_haut >= 0) bas_v = std::min(bas_v, d_bas), haut_v = std::max(haut_v, d_haut);
    }
    // A range lying wholly below zero means no line can show.
    if (haut_v < 0) return;
    // One step of margin on each side. With pas 50 and the range above, premier = floor(-2.01) - 1
    // = -4, clamped to 0, and dernier = ceil(4.01) + 1 = 6.
    premier = static_cast<int>(std::clamp(std::floor(bas_v / pas) - 1, 0.0, double(limite) + 1));
    dernier = static_cast<int>(std::clamp(std::ceil(haut_v / pas) + 1, -1.0, double(limite)));
  }
  for (int i = premier; i <= dernier; ++i) {
    const double v = i * pas;
    // Lines stop before the full extent even when the index window reaches further.
    if (!(v < etendue)) break;
    trace(v);
  }
}

// The steps g = debut + n x pas below `fin` whose vertical line at x0 + g, or
// its label, can show on the page.
template <typename F>
void pas_visibles(const Dc& dc, int x0, int debut, int fin, int pas, F trace) {
  if (pas <= 0) return;
  const QRect v = dc.clip_box();
  // The label reach widens the window, so a line that is just off screen still draws its label.
  const int64_t gauche = int64_t{v.left()} - portee_libelle - x0, droite = int64_t{v.right()} + portee_libelle - x0;
  int64_t g = debut;
  // g is rounded up to the first step not left of `gauche`: debut 0, pas 50 and gauche 120 give
  // (120 + 49) / 50 × 50 = 150.
  if (gauche > g) g += (gauche - g + pas - 1) / pas * pas;
  for (; g < fin && g <= droite; g += pas) trace(static_cast<int>(g));
}

void grille(courbe& k) {
  Dc& dc = k.dc;
  const objet_ima_dyn& o = k.o;
  const cadre_courbe& c = k.c;
  const echelle_courbe& e = k.e;
  using namespace platform;
  switch (k.type) {
    case COURBE_U:
    case COURBE_B:
      dc.select_pen({ps_solid, 1, o.couleur_trait()});
      // U and B draw only the baseline, with no grid.
      ligne(dc, c.ox, e.yb0, o.xb(), e.yb0);
      break;
    case COURBE_UG:
    case COURBE_BG: {
      dc.set_text_align(ta_bottom | ta_right);
      dc.select_pen(k.pointille());
      pas_visibles(dc, c.ox, 0, c.pw, pas_grille_temps_ug, [&](int g) {
        ligne(dc, c.ox + g, c.oy, c.ox + g, o.yb());
        k.texte(c.ox + g, c.oy + 1, std::to_string(int64_t{k.off} + g));
      });
      grille_valeurs(
          pas_automatique(e.ymax, e.hh), e.ymax, 2 * c.ph,
          [&](double v) {
            // For BG the same offset y is used above and below the baseline, so the two halves
            // mirror each other.
            const int y = tronque_courbe(v * e.hh / e.ymax);
            if (v > 0) ligne(dc, c.ox, e.yb0 - y, o.xb(), e.yb0 - y);
            k.texte(c.ox, e.yb0 - y + 4, format_c("%.2f", v));
            if (k.type == COURBE_BG) {
              ligne(dc, c.ox, e.yb0 + y, o.xb(), e.yb0 + y);
              k.texte(c.ox, e.yb0 + y + 4, format_c("%.2f", -v));
            }
          },
          bande(dc), e.yb0, e.hh / e.ymax, k.type == COURBE_BG);
      break;
    }
    case COURBE_AUTO: {
      dc.set_text_align(ta_bottom | ta_center);
      dc.select_pen(k.pointille());
      pas_visibles(dc, c.ox, 0, c.pw, c.pas, [&](int g) {
        ligne(dc, c.ox + g, c.oy, c.ox + g, o.yb());
        // Each label is the time of its column, (off + g) × bt, formatted by `texte_duree`.
        k.texte(c.ox + g, c.oy + 1, texte_duree((int64_t{k.off} + g) * k.bt, k.bt < 10));
      });
      dc.set_text_align(ta_bottom | ta_right);
      if (!e.valide) break;
      const double etendue = e.max - e.min;
      // A division count given in the label wins; otherwise the step is chosen automatically from
      // the range and the plot height.
      const double pas = k.a.divisions != 0 ? etendue / k.a.divisions : pas_automatique(etendue, c.ph);
      grille_valeurs(
          pas, etendue, 2 * c.ph,
          [&](double v) {
            const int y = e.yb0 - tronque_courbe(v * e.k);
            if (v > 0) ligne(dc, c.ox, y, o.xb(), y);
            // Values are measured from the minimum, so each label adds `e.min` back.
            k.texte(c.ox, y + 4, format_c("%.2f", v + e.min));
          },
          bande(dc), e.yb0, e.k, false);
      break;
    }
    case COURBE_PC: {
      dc.set_text_align(ta_bottom | ta_center);
      dc.select_pen(k.pointille());
      // The PC time grid is drawn only in mode 1, and starts one step in rather than at 0.
      if (k.pc.mode == 1)
        pas_visibles(dc, c.ox, c.pas, c.pw, c.pas, [&](int g) {
          ligne(dc, c.ox + g, c.oy, c.ox + g, c.yr + 5);
          k.texte(c.ox + g, o.yb(), texte_duree((int64_t{k.off} + g) * k.bt, k.bt < 10));
        });
      dc.set_text_align(ta_bottom | ta_right);
      grille_valeurs(
          100.0 / k.pc.divisions, 100.0, 2 * c.ph,
          [&](double v) {
            const int y = e.yb0 - tronque_courbe(v * c.ph / 100);
            if (v > 0) ligne(dc, c.ox, y, c.xr, y);
          },
          bande(dc), e.yb0, c.ph / 100.0, false);
      break;
    }
    default: break;
  }
  if (k.type == COURBE_AUTO || k.type == COURBE_PC) dc.set_bk_mode(bk_opaque);
}

void cadre_et_grille(courbe& k) {
  Dc& dc = k.dc;
  const objet_ima_dyn& o = k.o;
  const cadre_courbe& c = k.c;
  using namespace platform;
  if (k.type != COURBE_PC) {
    const uint32_t page = k.page.etat.couleur_page;
    dc.select_pen({ps_solid, 1, page});
    dc.select_brush(Brush::make_solid(page));
    // The two rectangles in the page colour clear the margins left of and above the plot, where
    // the labels go.
    dc.rectangle(o.xa(), o.ya(), c.ox, o.yb());
    dc.rectangle(o.xa(), o.ya(), o.xb(), c.oy);
    dc.select_brush(k.cadre.brosse);
    dc.select_pen({ps_solid, 1, o.couleur_trait()});
    dc.rectangle(c.ox, c.oy, c.xr, c.yr);
    if (k.type == COURBE_AUTO) dc.select_pen(k.cadre.stylo);
  } else {
    // PC fills the band below the plot with colour 0 before the frame is drawn.
    dc.select_pen({ps_solid, 1, o.couleur(0)});
    dc.select_brush(Brush::make_solid(o.couleur(0)));
    dc.rectangle(o.xa(), c.yr, o.xb(), o.yb());
    dc.select_brush(k.cadre.brosse);
    dc.select_pen(k.cadre.stylo);
    dc.rectangle(c.ox, c.oy, c.xr, c.yr);
  }
  dc.select_font(make_font("Arial", 14, 400));
  dc.set_bk_mode(bk_transparent);
  dc.set_text_color(o.couleur_trait());
  // The caller's text alignment is saved here and restored after the grid, which changes it
  // several times.
  const unsigned alignement = dc.set_text_align(ta_left | ta_top);
  grille(k);
  dc.set_text_align(alignement);
}

const tampon_tendance* tampon_de(int page, int objet) {
  if (!run().tampons_tendance) return nullptr;
  for (const tampon_tendance& t : run().tampons_tendance->tampons) {
    // A negative page ends the table; no entry after it is looked at.
    if (t.page < 0) break;
    if (t.page == page && t.objet == objet) return &t;
  }
  return nullptr;
}

// The y of sample i of plotted variable k (1..3).
int y_echantillon(const courbe& k, const tampon_tendance& t, int v, int i) {
  const int32_t brut = t.courbes[v][i];
  // Samples of format 3 hold float bits; all others go to the scale as integers with the second
  // argument true.
  if (t.variables[v]->format() == 3) return k.e.y(platform::bits_float(brut));
  return k.e.y(brut, true);
}

// The index of the copy being drawn: its place among the page's copies, which
// holds whichever refresh draws it; the window's current object otherwise.
int indice_copie(const courbe& k) {
  const objet_ima_dyn* debut = k.page.etat.copies;
  const objet_ima_dyn* o = &k.o;
  const std::less<const objet_ima_dyn*> avant;
  // `std::less` gives a total order even for a pointer outside the copies array, where a plain `<`
  // would not be defined.
  if (!avant(o, debut) && avant(o, debut + objets_par_page)) return static_cast<int>(o - debut);
  return k.page.objet_courant;
}

void rejoue_historique(courbe& k) {
  const tampon_tendance* t = tampon_de(k.page.etat.page, indice_copie(k));
  if (!t || !k.e.valide) return;
  const int n = echantillons_tendance;
  const int fin = std::clamp<int>(t->index, 0, n - 1);
  // The oldest sample is the one after `index`. Samples whose time (curve 0) lies before `off`,
  // left of the plotted window, are skipped.
  int h = (fin + 1) % n;
  while (h != fin && int64_t{t->courbes[0][h]} - k.off < 0) h = (h + 1) % n;
  // When no sample lies inside the window, nothing is replayed.
  if (h == fin) return;
  int px[courbes_tendance] = {}, py[courbes_tendance] = {};
  // Curve 0 holds the sample times, so the plotted variables start at 1.
  for (int v = 1; v < courbes_tendance; ++v) {
    if (!t->variables[v]) continue;
    px[v] = borne(int64_t{k.c.ox} + t->courbes[0][h] - k.off);
    py[v] = y_echantillon(k, *t, v, h);
  }
  for (h = (h + 1) % n; h != fin; h = (h + 1) % n) {
    const int x = borne(int64_t{k.c.ox} + t->courbes[0][h] - k.off);
    for (int v = 1; v < courbes_tendance; ++v) {
      if (!t->variables[v]) continue;
      const int y = y_echantillon(k, *t, v, h);
      k.dc.select_pen(k.stylo(v));
      ligne(k.dc, px[v], py[v], x, y);
      px[v] = x;
      py[v] = y;
    }
  }
}

// The plot area moved S pixels to the left through the scratch context.
void decale(courbe& k, bool deuxieme) {
  QImage& aux = k.page.auxiliaire;
  // The 1000×1000 scratch image is allocated once and kept in the page.
  if (aux.isNull()) aux = QImage(1000, 1000, QImage::Format_RGB32);
  const cadre_courbe& c = k.c;
  Dc dc_aux(aux);
  // The first call saves the plot from one step right of its left edge. The second pastes it back
  // at ox + 1, over the frame and grid redrawn in between, so only the last step's columns stay
  // fresh.
  if (!deuxieme) dc_aux.bit_blt(0, 0, c.xr - (c.ox + c.pas + 1), c.yr - c.oy, k.dc, c.ox + c.pas + 1, c.oy, platform::srccopy);
  k.dc.bit_blt(c.ox + 1, c.oy, (c.xr - c.pas - 1) - (c.ox + 1), c.yr - c.oy, dc_aux, 0, 0, platform::srccopy);
}

// The frame is drawn in the line colour at two opposite corners: when neither
// is left, the back buffer was wiped and the picture must be rebuilt.
bool cadre_efface(const courbe& k) {
  const uint32_t trait = k.o.couleur_trait();
  // Both corners must have lost the line colour; one surviving corner means the buffer still holds
  // the picture.
  return k.dc.get_pixel(k.c.xr - 1, k.c.oy) != trait && k.dc.get_pixel(k.c.ox, k.c.yr - 1) != trait;
}

}  // namespace

void dessine_courbe(rendu_page& page, Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  const int type = o.type_objet();
  const std::string libelle = platform::utf16_to_utf8(o.libelle());
  courbe k{page, dc, o, cadre, type, {}, {}, {}, {}, 0, 0, 0, 1};
  if (type == COURBE_AUTO) k.a = lit_libelle_auto(libelle);
  if (type == COURBE_PC) k.pc = lit_libelle_pc(libelle);
  k.c = cadre_de_courbe(type, o.xa(), o.ya(), o.xb(), o.yb(), k.pc.mode == 1);
  // A frame too small for a plot shows the forbidden bitmap instead.
  if (k.c.trop_petite) {
    dessine_bmp_objet(page, dc, o, false, "BMP_FORBIDDEN");
    return;
  }
  const etat_run etat = projet().etat.load();
  // A full rebuild happens when it is forced, or while running when the frame has been wiped.
  const bool entiere = courbes_page_entiere.load() || (en_route(etat) && cadre_efface(k));
  const cadre_courbe& c = k.c;
  const int abscisse = tronque_courbe(o.valeur_1());
  k.x = replie_abscisse(abscisse, c.pw, c.pas);
  k.xp = replie_abscisse(tronque_courbe(reel(o.variable(0), valeur_precedente(o.variable(0)))), c.pw, c.pas);
  // `off` keeps the unwrapped position, so history and labels can place samples and times past the
  // wrap.
  k.off = abscisse - k.x;
  k.e = echelle_de_courbe(type, c, o.valeur_2(), k.a);
  const bool temps = type == COURBE_AUTO || type == COURBE_PC;
  if (temps) {
    k.bt = std::max(1, tronque_courbe(o.valeur_2()));
    // On a full rebuild with a previous abscissa of 0, the window is placed on the clock:
    // milliseconds since midnight divided by bt. At 10:00:00 with bt = 1000, this gives t0 =
    // 36000.
    if (entiere && tronque_courbe(reel(o.variable(0), valeur_precedente(o.variable(0)))) == 0) {
      const platform::SystemTime h = liaisons_page_ima().heure_courbes ? liaisons_page_ima().heure_courbes()
                                                                       : platform::local_time_now();
      const int64_t t0 = (int64_t{h.hour} * 3600 + h.minute * 60 + h.second) * 1000 / k.bt;
      k.xp = replie_abscisse(static_cast<int>(t0), c.pw, c.pas);
      k.x = 0;
      k.off = static_cast<int>(t0);
    }
  }

  // The plot shifts only on an incremental step while running, when the new x has fallen behind
  // the previous one.
  const bool defile = !entiere && en_route(etat) && 0 < k.x && k.x < k.xp;
  if (defile) decale(k, false);
  // Frame and grid are redrawn during edition, on a full rebuild, or after a wrap so that the
  // freed columns get their grid.
  if (etat == etat_run::edition || entiere || k.x < k.xp) cadre_et_grille(k);
  // History is replayed only while running, on a full rebuild, and only when x is past the left
  // edge.
  if (en_route(etat) && entiere && k.x > 0) rejoue_historique(k);
  if (defile) {
    decale(k, true);
    // The previous x moves left with the shifted picture, so the new segment joins where the old
    // end now lies.
    k.xp -= c.pas;
  }
  // A full rebuild stops after the replay and adds no live segment.
  if (entiere) return;

  // There is no segment after a wrap, with no options set, for a time plot with no previous point,
  // or with an invalid scale.
  if (k.x < k.xp || o.options() == 0 || (temps && k.xp <= 0) || !k.e.valide) return;
  for (int v = 1; v < 4; ++v) {
    const operande& op = o.variable(v);
    // Empty operands are skipped; the other variables 1..3 each draw a segment from their previous
    // value to their current one.
    if (op.type() & K_VIDE) continue;
    const int y0 = k.e.y(reel(op, valeur_precedente(op)));
    const int y1 = k.e.y(reel(op, valeur_operande(op)));
    dc.select_pen(k.stylo(v));
    ligne(dc, c.ox + k.xp, y0, c.ox + k.x, y1);
  }
}

// One drawer is registered for the whole type range, from COURBE_U to COURBE_PC.
void enregistre_dessin_courbes() { enregistre_dessin(COURBE_U, COURBE_PC, dessine_courbe); }
