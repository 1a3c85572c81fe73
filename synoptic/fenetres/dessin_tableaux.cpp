#include "synoptic/fenetres/dessin_tableaux.h"

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "synoptic/dessin/geometrie_tableaux.h"
#include "synoptic/dessin/partie_tournee.h"
#include "synoptic/dessin/reels_dessin.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

constexpr unsigned drapeaux_cellule = 0x824;  // vertically centred, single line, no prefix
// The rotated bar table is drawn through a bitmap of its size: beyond this many
// pixels only the part that can reach the page is drawn.
constexpr int64_t pixels_tableau_max = 4096 * 4096;

bool edition() { return projet().etat.load() == etat_run::edition; }
double reel(const objet_ima_dyn& o, int k) { return valeur_reelle(o.variable(k)); }

// Element i of the run that variable 2 starts.
operande element(const objet_ima_dyn& o, int32_t i) {
  operande e = o.variable(1);
  e.valeur(static_cast<int32_t>(static_cast<uint32_t>(e.valeur()) + static_cast<uint32_t>(i)));
  return e;
}

// The count: variable 2 itself for the coloured and value tables, variable 3 for the others.
int32_t compte(const objet_ima_dyn& o) {
  const int type = o.type_objet();
  return nombre_elements(reel(o, type == OBJ_TABLE_FILL || type == OBJ_TABLE_VALUE ? 1 : 2));
}

// A cell brush: hatched in the class colour, solid where the fill style names no hatch.
platform::Brush brosse_classe(const objet_ima_dyn& o, int k) {
  const int s = o.style_fond();
  if (s >= 0 && s <= 5) return platform::Brush::make_hatch(s, o.couleur(k - 1));
  return platform::Brush::make_solid(o.couleur(k - 1));
}

void rectangle(Dc& dc, int32_t l, int32_t t, int32_t r, int32_t b) { dc.rectangle(l, t, r, b); }

// An element text in its box narrowed by 3 pixels left and right.
void ecrit_cellule(trace_type& t, const objet_ima_dyn& o, const std::string& s, int32_t l, int32_t h,
                         int32_t r, int32_t b) {
  const rectangle_entier n = rect_normalise(l, h, r, b, -3, 0);
  QRect boite(QPoint(n.gauche, n.haut), QPoint(n.droite - 1, n.bas - 1));
  const unsigned alignement = (unsigned(o.police()) >> 8) & 0xF;
  dessine_texte_objet(t.page, t.dc, o, s, boite, drapeaux_cellule | alignement, false);
}

// The symbol of element i's variable; empty beyond its kind's table.
std::string symbole_element(const objet_ima_dyn& o, int32_t i) {
  const operande e = element(o, i);
  if (projet().bloc == nullptr || e.type() >= nombre_types_var || !indice_valide(e.valeur())) return {};
  return fiche_projet(e.type(), e.valeur()).symbole();
}

// The font of that height, made smaller when `echantillon` is wider than `largeur` + `marge`.
void police_ajustee(trace_type& t, const objet_ima_dyn& o, int32_t hauteur, const char* echantillon, int32_t largeur,
                    int32_t marge) {
  t.police(o, hauteur);
  const int tw = t.largeur(echantillon) + marge;
  if (largeur < tw && tw > 0) t.police(o, static_cast<int32_t>(int64_t{hauteur} * largeur / tw));
}

void dessine_cellules(trace_type& t, const objet_ima_dyn& o, int32_t n) {
  Dc& dc = t.dc;
  const bool valeurs = o.type_objet() == OBJ_TABLE_VALUE;
  const grille_cellules g = grille_valeurs({o.xa(), o.ya(), o.xb(), o.yb()}, n);
  if (valeurs) police_ajustee(t, o, g.hauteur, "00000", g.largeur, 5);
  const std::array<platform::Brush, 4> brosses = {brosse_classe(o, 1), brosse_classe(o, 2), brosse_classe(o, 3),
                                                  brosse_classe(o, 4)};
  const double t1 = reel(o, 2), t2 = reel(o, 3), t3 = reel(o, 4);
  int32_t x = o.xa(), y = o.ya();
  for (int32_t i = 1; i <= std::min(n, elements_tableau_max); ++i) {
    const double v = valeur_reelle(element(o, i));
    dc.select_brush(brosses[size_t(classe_valeur(v, {t1, t2, t3}) - 1)]);
    rectangle(dc, x, y, x + g.largeur, y + g.hauteur);
    if (valeurs)
      ecrit_cellule(t, o, texte_cellule(o.texte(), o.valeur_2(), v), x, y, x + g.largeur, y + g.hauteur);
    x += g.pas_x;
    y += g.pas_y;
  }
}

void dessine_symboles(trace_type& t, const objet_ima_dyn& o, int32_t n) {
  Dc& dc = t.dc;
  const int32_t W = std::abs(o.xb() - o.xa()), H = std::abs(o.yb() - o.ya());
  const grille_symboles g = grille_symboles_tableau(W, H, n, type_booleen(o.variable(1).type()));
  police_ajustee(t, o, g.police, g.echantillon, g.largeur_symbole, 0);
  const std::array<platform::Brush, 3> brosses = {brosse_classe(o, 1), brosse_classe(o, 2), brosse_classe(o, 3)};
  const double s1 = reel(o, 3), s2 = reel(o, 4);
  // From the top left corner: a table mirrored both ways stays on its own rectangle.
  int32_t x = std::min(o.xa(), o.xb()), y = std::min(o.ya(), o.yb());
  for (int32_t i = 0; i < std::min(n, elements_tableau_max); ++i) {
    const double v = valeur_reelle(element(o, i));
    dc.select_brush(brosses[size_t(classe_valeur(v, {s1, s2}) - 1)]);
    const rectangle_entier s = {x + g.symbole.gauche, y + g.symbole.haut, x + g.symbole.droite, y + g.symbole.bas};
    const rectangle_entier b = {x + g.valeur.gauche, y + g.valeur.haut, x + g.valeur.droite, y + g.valeur.bas};
    rectangle(dc, s.gauche, s.haut, s.droite, s.bas);
    ecrit_cellule(t, o, symbole_element(o, i), s.gauche, s.haut, s.droite, s.bas);
    rectangle(dc, b.gauche, b.haut, b.droite, b.bas);
    ecrit_cellule(t, o, texte_cellule(o.texte(), o.valeur_2(), v), b.gauche, b.haut, b.droite, b.bas);
    x += g.pas_x;
    y += g.pas_y;
  }
}

// Bars side by side (TABLE_BARH) or stacked (TABLE_BARV), from their zero line.
void dessine_barres(trace_type& t, const objet_ima_dyn& o, int32_t n) {
  Dc& dc = t.dc;
  const bool verticales = o.type_objet() == OBJ_TABLE_BARH;
  const int32_t w = o.xb() - o.xa(), h = o.yb() - o.ya();
  const echelle_barres e = echelle_tableau(o.valeur_1(), o.valeur_2());
  const std::array<platform::Brush, 3> brosses = {brosse_classe(o, 1), brosse_classe(o, 2), brosse_classe(o, 3)};
  const platform::Pen stylo_barre{platform::ps_solid, o.epaisseur(), o.couleur_trait()};
  const double s1 = reel(o, 3), s2 = reel(o, 4);
  const int32_t pas = verticales ? w / n : h / n;
  const int32_t z = ligne_zero(e, verticales ? h : w), S = h - z;
  int32_t x = o.xa(), y = o.ya();
  for (int32_t i = 0; i < std::min(n, elements_tableau_max); ++i) {
    double v = valeur_reelle(element(o, i));
    const int k = classe_valeur(v, {s1, s2});
    v = borne_barre(v, e);
    dc.select_pen(t.cadre.stylo);
    dc.select_brush(t.cadre.brosse);
    if (verticales) rectangle(dc, x, y, x + pas, y + h);
    else rectangle(dc, x, y, x + w, y + pas);
    dc.select_pen(stylo_barre);
    dc.select_brush(brosses[size_t(k - 1)]);
    if (verticales) {
      rectangle(dc, x, y + S, x + pas, y + S - longueur_barre(v, e, h));
      x += pas;
    } else {
      rectangle(dc, x + z, y, x + z + longueur_barre(v, e, w), y + pas);
      y += pas;
    }
  }
}

// The bars of TABLE_BARH drawn into a bitmap turned about the pivot by the
// angle of variable 4. A table drawn from B to A is the same table mirrored
// within its corners; one far larger than the page is drawn only where it can
// reach the page once turned.
void dessine_barres_tournees(trace_type& t, const objet_ima_dyn& o, int32_t n) {
  const int32_t w0 = o.xb() - o.xa(), h0 = o.yb() - o.ya();
  const int32_t w = std::abs(w0), h = std::abs(h0);
  const int64_t largeur = int64_t{w} + 2, hauteur = int64_t{h} + 2;
  const int32_t x0 = std::min(o.xa(), o.xb()) - (w0 < 0 ? 0 : 1), y0 = std::min(o.ya(), o.yb()) - (h0 < 0 ? 0 : 1);
  // An angle that is not a number leaves the table level.
  const double angle = std::isfinite(reel(o, 3)) ? reel(o, 3) : 0.0;
  partie_bitmap p{0, 0, largeur, hauteur};
  if (largeur * hauteur > pixels_tableau_max) {
    const QRect clip = t.dc.clip_box();
    p = partie_visible(largeur, hauteur, x0, y0, o.centre_x(), o.centre_y(), -angle,
                       {clip.left(), clip.top(), int64_t{clip.right()} + 1, int64_t{clip.bottom()} + 1});
  }
  if (w > 0 && h > 0 && !p.vide() && p.largeur * p.hauteur <= pixels_tableau_max) {
    QImage image(int(p.largeur), int(p.hauteur), QImage::Format_RGB32);
    Dc dc(image);
    dc.fill_rect(QRect(0, 0, int(p.largeur), int(p.hauteur)), t.page.etat.couleur_page);
    // The part's corner in the table's own (unmirrored) drawing.
    dc.set_window_org(int(w0 < 0 ? largeur - p.x - p.largeur : p.x), int(h0 < 0 ? hauteur - p.y - p.hauteur : p.y));
    dc.set_bk_color(t.dc.bk_color());
    const echelle_barres e = echelle_tableau(o.valeur_1(), o.valeur_2());
    std::array<platform::Brush, 5> brosses;
    for (int k = 0; k < 5; ++k) brosses[size_t(k)] = brosse_classe(o, k + 1);
    const platform::Pen stylo_barre{platform::ps_solid, o.epaisseur(), o.couleur_trait()};
    const int32_t pas = w / n, S = h - ligne_zero(e, h);
    int32_t x = 1;
    const int32_t y = 1;
    for (int32_t i = 0; i < std::min(n, elements_tableau_max); ++i) {
      const double v = valeur_reelle(element(o, i));
      const int k = cinquieme_barre(v, e);
      const double decale = borne_barre(v - e.min, e);
      dc.select_pen(t.cadre.stylo);
      dc.select_brush(t.cadre.brosse);
      rectangle(dc, x, y, x + pas, y + h);
      dc.select_pen(stylo_barre);
      dc.select_brush(brosses[size_t(k)]);
      rectangle(dc, x, y + S, x + pas, y + S - longueur_barre(decale, e, h));
      x += pas;
    }
    if (w0 < 0 || h0 < 0) image = image.mirrored(w0 < 0, h0 < 0);
    t.page.graphique.draw_bitmap(&image, int(x0 + p.x), int(y0 + p.y), o.centre_x(), o.centre_y(), int(p.largeur),
                                 int(p.hauteur), -static_cast<float>(angle));
  }
  if (edition()) {
    t.stylo_objet();
    t.pinceau_objet();
    t.dc.ellipse(o.centre_x() - 3, o.centre_y() - 3, o.centre_x() + 3, o.centre_y() + 3);
  }
}

}  // namespace

void dessine_tableau(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  trace_type t{page, dc, cadre};
  const int type = o.type_objet();
  const int32_t n = compte(o);
  const bool miroir = type == OBJ_TABLE_SYMB && signe(o.xb() - o.xa()) != signe(o.yb() - o.ya());
  if (o.options() == 0 || n <= 0 || miroir) {
    dessine_bmp_objet(page, dc, o, false, "BMP_TABLE_STATIC");
    return;
  }
  switch (type) {
    case OBJ_TABLE_FILL:
    case OBJ_TABLE_VALUE: dessine_cellules(t, o, n); break;
    case OBJ_TABLE_SYMB: dessine_symboles(t, o, n); break;
    case OBJ_TABLE_BARH:
    case OBJ_TABLE_BARV: dessine_barres(t, o, n); break;
    case OBJ_TABLE_TETA: dessine_barres_tournees(t, o, n); break;
    default: break;
  }
}

void enregistre_dessin_tableaux() {
  enregistre_dessin(1504, 1506, dessine_tableau);
  enregistre_dessin(1508, 1509, dessine_tableau);
  enregistre_dessin(1512, 1512, dessine_tableau);
}
