/*
 * Keeps a table from object type to drawing function and draws one object through it.
 * enregistre_dessin fills entries, and dessin_de reads them, giving null outside the table.
 * dessine_objet fills a cadre_dessin from the copy and selects the object's pen and brush. It then
 * calls the type's drawing, or a recoloured placeholder bitmap, and restores the pen, brush and
 * font afterwards. The file also holds the text helpers the family drawings share: font, line
 * splitting, width fitting and text output.
 */
#include "synoptic/fenetres/dessine_objet.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/text_codec.h"
#include "shell/polices/polices_objets.h"
#include "synoptic/fenetres/icones_objets.h"
#include "synoptic/fenetres/largeur_texte.h"
#include "synoptic/fenetres/rendu_page.h"
#include "enregistrements/objet_ima_dyn.h"

namespace {

constexpr int premier_type = 0, dernier_type = 1700;
// With premier_type 0 the index is the type itself: 1701 atomic entries, each null until
// registered.
std::array<std::atomic<dessin_type>, dernier_type - premier_type + 1> dessins{};

}  // namespace

void enregistre_dessin(int premier, int dernier, dessin_type dessin) {
  // The range is clipped to the table; a reversed or outside range registers nothing, and a later
  // registration overwrites an earlier one.
  for (int t = std::max(premier, premier_type); t <= std::min(dernier, dernier_type); ++t) dessins[t] = dessin;
}

dessin_type dessin_de(int type) {
  if (type < premier_type || type > dernier_type) return nullptr;
  return dessins[type].load();
}

platform::Pen stylo_objet(const objet_ima_dyn& c) { return {c.style_trait(), c.epaisseur(), c.couleur_trait()}; }

platform::Brush brosse_objet(const objet_ima_dyn& c) {
  const int s = c.style_fond();
  if (s >= 0 && s <= 5) return platform::Brush::make_hatch(s, c.couleur_trait());
  if (s == 6) return platform::Brush::make_solid(c.couleur_fond());
  return platform::Brush::make_hollow();
}

void dessine_objet(rendu_page& page, platform::Dc& dc, objet_ima_dyn& c, int marque) {
  if (marque >= 2) return;
  cadre_dessin cadre;
  cadre.type = c.type_objet();
  cadre.xa = c.xa();
  cadre.ya = c.ya();
  cadre.xb = c.xb();
  cadre.yb = c.yb();
  cadre.w = cadre.xb - cadre.xa;
  cadre.h = cadre.yb - cadre.ya;
  cadre.couleur_trait = c.couleur_trait();
  cadre.couleur_fond = c.couleur_fond();
  cadre.stylo = stylo_objet(c);
  cadre.brosse = brosse_objet(c);
  cadre.marque = marque;
  // The gaps of a hatched brush show the fill colour.
  if (cadre.brosse.kind == platform::Brush::hatched) dc.set_bk_color(cadre.couleur_fond);

  // The previous pen, brush and font are kept, so a drawing may change them (t.police, select_pen)
  // without leaking its changes.
  const platform::Pen stylo_avant = dc.select_pen(cadre.stylo);
  const platform::Brush brosse_avant = dc.select_brush(cadre.brosse);
  const platform::Font police_avant = dc.font();

  if (dessin_type d = dessin_de(cadre.type)) d(page, dc, c, cadre);
  else dessine_bmp_objet(page, dc, c, true, "BMP_NOOBJ");

  // The background mode is left opaque whatever it was before.
  dc.set_bk_mode(platform::bk_opaque);
  dc.select_pen(stylo_avant);
  dc.select_brush(brosse_avant);
  dc.select_font(police_avant);
}

void dessine_bmp_objet(rendu_page& page, platform::Dc& dc, const objet_ima_dyn& c, bool recolore,
                       std::string_view nom) {
  QImage bitmap = bitmap_objet(nom);
  if (bitmap.isNull()) return;
  if (recolore) bitmap = recolore_bitmap(bitmap, page.etat.couleur_page, c.couleur_fond(), c.couleur_trait());
  const int gauche = std::min(c.xa(), c.xb()), haut = std::min(c.ya(), c.yb());
  const int largeur = std::abs(c.xb() - c.xa()), hauteur = std::abs(c.yb() - c.ya());
  // The distributors show the band of rows 10 to 22 counted from the bottom row.
  const int type = c.type_objet();
  // Example: a bitmap 32 rows high is read from row 9 for 13 rows.
  const bool bande = type >= 1100 && type <= 1103;
  const QRect source = bande ? QRect(0, bitmap.height() - 23, bitmap.width(), 13) : bitmap.rect();
  dc.stretch_image(gauche, haut, largeur, hauteur, bitmap.convertToFormat(QImage::Format_RGB32), source.x(),
                   source.y(), source.width(), source.height(), platform::srccopy);
}

platform::Font police_objet(const objet_ima_dyn& c, int hauteur) {
  return platform::make_font(face_police_objet(c.police()), hauteur, c.epaisseur() >= 2 ? 700 : 400);
}

// Works in place: "A\B" becomes "A\nB", returns 2 and sets n to 1; an empty text gives 1 line and
// n = 0.
int coupe_lignes(std::string& texte, int& n) {
  int lignes = 1, longueur = 0;
  n = 0;
  for (char& ch : texte) {
    if (ch == '\\') {
      ch = '\n';
      ++lignes;
      longueur = 0;
    } else {
      n = std::max(n, ++longueur);
    }
  }
  return lignes;
}

int hauteur_ajustee(rendu_page& page, const objet_ima_dyn& c, const std::string& texte, int n, int hauteur,
                    int largeur) {
  // Nothing to measure, or bits 12..15 set: the height is kept.
  if (n <= 0 || (c.police() & 0xF000)) return hauteur;
  // A text of several lines is as wide as its widest line.
  const int tw = largeur_texte(page, police_objet(c, hauteur), texte);
  const int besoin = tw + n / 2;
  if (besoin <= 0 || largeur >= besoin) return hauteur;
  // Example: height 20, text width 290 and n 20 need 300; a width of 150 gives 10. The product is
  // done in 64 bits.
  return static_cast<int>(int64_t{hauteur} * largeur / besoin);
}

void dessine_texte_objet(rendu_page& page, platform::Dc& dc, const objet_ima_dyn& c, const std::string& texte,
                         QRect rect, unsigned drapeaux, bool vertical_possible) {
  const int w = c.xb() - c.xa(), h = c.yb() - c.ya();
  // The vertical path uses the context's current font and the alignment nibble, ignoring drapeaux.
  if (vertical_possible && w < h) {
    const QRect n = rect.normalized();
    page.graphique.set_font(dc.font().qfont);
    page.graphique.draw_text_8bit(texte, n.x(), n.y(), n.width(), n.height(), (c.police() >> 8) & 0xF,
                                  c.couleur_trait(), c.mode_trace(), true);
    return;
  }
  dc.set_text_color(c.couleur_trait());
  dc.set_bk_mode(platform::bk_transparent);
  dc.draw_text(std::string_view(texte), rect, drapeaux);
}
