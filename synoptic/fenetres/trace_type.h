#pragma once
// What the drawing of one type works with: the page, its back buffer's context
// and the object's frame (pen, brush, corners), with the few selections every
// family makes.
#include <cstdint>
#include <string_view>

#include "platform/qt/dc.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/largeur_texte.h"

struct trace_type {
  rendu_page& page;
  platform::Dc& dc;
  const cadre_dessin& cadre;

  void pinceau_objet() { dc.select_brush(cadre.brosse); }
  void stylo_objet() { dc.select_pen(cadre.stylo); }
  // A solid brush of that colour in place of the current one.
  void plein(uint32_t couleur) { dc.select_brush(platform::Brush::make_solid(couleur)); }
  void police(const objet_ima_dyn& o, int hauteur) { dc.select_font(police_objet(o, hauteur)); }
  int largeur(std::string_view ansi) { return largeur_texte(page, dc.font(), ansi); }
};
