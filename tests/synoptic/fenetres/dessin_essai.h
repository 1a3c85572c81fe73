#pragma once
// An offscreen page for drawing single objects as the page window does: the
// object pen and brush made from the working copy, then the type's drawing.
#include <QImage>
#include <memory>
#include <mutex>
#include <string>

#include "synoptic/fenetres/liaisons_page_ima.h"
#include "platform/bytes.h"
#include "platform/qt/dc.h"
#include "platform/qt/graphics.h"
#include "enregistrements/operande.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/dessin_panneau.h"
#include "synoptic/fenetres/dessin_textes.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/rendu_page.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/objet_ima_dyn.h"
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

inline platform::SystemTime heure_essai() { return {2026, 12, 0, 13, 14, 5, 9, 0}; }

// A page of w x h pixels drawn through the object drawing of the page window,
// with the panel and text families registered, a fixed clock, the run state
// and the folder of the objects' files.
struct toile_essai {
  std::recursive_timed_mutex verrou;
  std::unique_ptr<rendu_page> page = std::make_unique<rendu_page>(&verrou);
  QImage image;
  platform::Dc dc;

  explicit toile_essai(int w = 240, int h = 160, bool edition = true, const std::string& dossier = {})
      : image(w, h, QImage::Format_RGB32), dc(image) {
    image.fill(Qt::white);
    page->etat.couleur_page = blanc;
    platform::Graphics::Setup s;
    s.back_buffer = &image;
    s.lock = &verrou;
    s.journal = [](const std::string&, const std::string&, int) {};
    s.edit_state = [] { return false; };
    page->graphique.start(s);
    enregistre_dessin_panneaux();
    enregistre_dessin_textes();
    liaisons_page_ima().heure_textes = heure_essai;
    projet().etat = edition ? etat_run::edition : etat_run::en_marche;
    projet().dossier = dossier;
  }
  ~toile_essai() {
    page->graphique.end();
    projet().etat = etat_run::edition;
    projet().dossier.clear();
    liaisons_page_ima().heure_textes = nullptr;
  }

  void dessine(objet_ima_dyn& o) { dessine_objet(*page, dc, o, 0); }

  uint32_t px(int x, int y) const { return platform::to_colorref(image.pixelColor(x, y)); }
  // Pixels of colour c in the rectangle [l, r) x [t, b).
  int compte(uint32_t c, int l, int t, int r, int b) const {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += px(x, y) == c;
    return n;
  }
};
