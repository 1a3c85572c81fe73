#pragma once
// An offscreen page for drawing single objects as the page window does: the
// object pen and brush made from the working copy, then the type's drawing.
#include <QImage>
#include <mutex>
#include <string>

#include "platform/bytes.h"
#include "platform/qt/dc.h"
#include "platform/qt/graphics.h"
#include "shell/variables/operande.h"
#include "synoptic/fenetres/trace_objet.h"
#include "shell/variables/fiche_variable.h"
#include "synoptic/objets/objet_ima_dyn.h"
#include "synoptic/rendu/formats_valeur.h"

constexpr uint32_t blanc = 0xFFFFFF, noir = 0, rouge = 0x0000FF, vert = 0x00FF00, bleu = 0xFF0000,
                   jaune = 0x00FFFF, gris = 0x808080, cyan = 0xFFFF00, magenta = 0xFF00FF;

// An object with a solid fill, a 1-pixel black pen and five distinct colours.
inline objet_ima_dyn objet_essai(int type, int xa, int ya, int xb, int yb, uint32_t fond = rouge) {
  objet_ima_dyn o{};
  o.type_objet(int16_t(type));
  o.xa(xa), o.ya(ya), o.xb(xb), o.yb(yb);
  o.epaisseur(1);
  o.style_trait(0);
  o.style_fond(6);
  o.couleur_fond(fond);
  o.couleur_trait(noir);
  const uint32_t couleurs[5] = {vert, bleu, jaune, cyan, gris};
  for (int k = 0; k < 5; ++k) o.couleur(k, couleurs[k]);
  for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
  o.valeur_1(50);
  o.valeur_2(10);
  return o;
}

// Operand k a real constant, read as the drawing reads scale limits.
inline void variable_reelle(objet_ima_dyn& o, int k, float v) {
  o.variable(k).masque(15);
  o.variable(k).type(K_CONST_REEL);
  o.variable(k).valeur(platform::float_bits(v));
  o.variable(k).modificateur(0);
}
// Operand k a binary constant.
inline void variable_bool(objet_ima_dyn& o, int k, int v) {
  o.variable(k).masque(1);
  o.variable(k).type(K_CONST_BIN);
  o.variable(k).valeur(v);
  o.variable(k).modificateur(0);
}

// The value format of a label, as the preparation derives it; `reel` makes
// variable 1 a real variable.
inline void format_libelle(objet_ima_dyn& o, const char* libelle, bool reel = true) {
  if (reel) o.variable(0).type(REEL);
  o.texte(libelle);
  derive_format_valeur(o);
}

struct page_essai {
  QImage image;
  std::recursive_timed_mutex verrou;
  platform::Graphics graphique;
  platform::Dc dc;
  bool edition = true;
  std::string dossier;

  explicit page_essai(int w = 240, int h = 160) : image(w, h, QImage::Format_RGB32), dc(image) {
    image.fill(Qt::white);
    platform::Graphics::Setup s;
    s.back_buffer = &image;
    s.lock = &verrou;
    s.journal = [](const std::string&, const std::string&, int) {};
    s.edit_state = [] { return false; };
    graphique.start(s);
  }

  // The object pen and brush as every drawing gets them, then the type's drawing.
  template <class Dessin>
  void dessine(objet_ima_dyn& o, Dessin dessin) {
    platform::Pen stylo{o.style_trait(), o.epaisseur(), o.couleur_trait()};
    platform::Brush pinceau = platform::Brush::make_hollow();
    if (o.style_fond() >= 0 && o.style_fond() <= 5) {
      pinceau = platform::Brush::make_hatch(o.style_fond(), o.couleur_trait());
      dc.set_bk_color(o.couleur_fond());
    } else if (o.style_fond() == 6) {
      pinceau = platform::Brush::make_solid(o.couleur_fond());
    }
    platform::Pen ancien_stylo = dc.select_pen(stylo);
    platform::Brush ancien_pinceau = dc.select_brush(pinceau);
    trace_objet t{.dc = dc, .stylo = stylo, .pinceau = pinceau};
    t.couleur_page = blanc;
    t.edition = edition;
    t.graphique = &graphique;
    t.horloge = {2026, 12, 0, 13, 14, 5, 9, 0};
    t.dossier = dossier;
    dessin(t, o);
    dc.set_bk_mode(platform::bk_opaque);
    dc.select_pen(ancien_stylo);
    dc.select_brush(ancien_pinceau);
  }

  uint32_t px(int x, int y) const { return platform::to_colorref(image.pixelColor(x, y)); }
  // Pixels of colour c in the rectangle [l, r) x [t, b).
  int compte(uint32_t c, int l, int t, int r, int b) const {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += px(x, y) == c;
    return n;
  }
  void efface() { image.fill(Qt::white); }
};
