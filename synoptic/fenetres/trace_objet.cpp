/*
 * Helpers of trace_objet that draw with the back buffer's context: the object's font, text width,
 * vertical text and a resource bitmap, all placed in the object's normalised rectangle. Texts
 * arrive as cp1252 bytes and are converted to UTF-16 before they reach the graphics layer.
 */
#include "synoptic/fenetres/trace_objet.h"

#include <algorithm>

#include "platform/qt/gdi_font.h"
#include "platform/qt/graphics.h"
#include "platform/text_codec.h"
#include "shell/codec/geometrie_simple.h"
#include "synoptic/dessin/lignes_texte.h"
#include "synoptic/dessin/polices_objets.h"
#include "synoptic/fenetres/icones_objets.h"
#include "synoptic/objets/objet_ima_dyn.h"

void trace_objet::police(const objet_ima_dyn& o, int hauteur) {
  // Weight 700 for a pen thickness of 2 or more, else 400.
  dc.select_font(platform::make_font(face_police(o.police()), hauteur, o.epaisseur() >= 2 ? 700 : 400));
}

int trace_objet::largeur_texte(std::string_view ansi) {
  // The widest line, as a multi-line text measures.
  int largeur = 0;
  size_t debut = 0;
  // The graphics layer is used only once started, and it is given the context's font so both
  // measure the same glyphs.
  const bool graphique_pret = graphique != nullptr && graphique->started();
  if (graphique_pret) graphique->set_font(dc.font().qfont);
  // The <= makes a text ending in '\n' count an empty last line, and an empty text measure one
  // empty line; "ab\ncde" gives the wider of "ab" and "cde".
  while (debut <= ansi.size()) {
    size_t fin = ansi.find('\n', debut);
    if (fin == std::string_view::npos) fin = ansi.size();
    std::string_view ligne = ansi.substr(debut, fin - debut);
    int l = graphique_pret ? graphique->text_width(platform::cp1252_to_utf16(ligne)) : dc.text_extent(ligne).width();
    largeur = std::max(largeur, l);
    debut = fin + 1;
  }
  return largeur;
}

void trace_objet::texte_vertical(const objet_ima_dyn& o, std::string_view ansi, int decalage_gauche) {
  // Without a graphics layer, no vertical text is drawn.
  if (graphique == nullptr) return;
  rectangle_entier r = rect_normalise(o.xa(), o.ya(), o.xb(), o.yb(), 0, 0);
  graphique->set_font(dc.font().qfont);
  // Only the low two bits of the font's alignment are passed.
  graphique->draw_text(platform::cp1252_to_utf16(ansi), r.gauche + decalage_gauche, r.haut, r.droite - r.gauche,
                       r.bas - r.haut, int(alignement_police(o.police()) & 3), o.couleur_trait(), o.mode_trace(),
                       true);
}

void trace_objet::bitmap(const objet_ima_dyn& o, const char* nom) {
  QImage image = bitmap_objet(nom);
  // A missing bitmap draws nothing.
  if (image.isNull()) return;
  rectangle_entier r = rect_normalise(o.xa(), o.ya(), o.xb(), o.yb(), 0, 0);
  dc.stretch_image(r.gauche, r.haut, r.droite - r.gauche, r.bas - r.haut, image, 0, 0, image.width(), image.height(),
                   platform::srccopy);
}
