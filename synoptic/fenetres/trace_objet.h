#pragma once
// What the drawing of one object is given: the back buffer's device context with
// the object pen and brush selected, the graphics layer for measured and vertical
// texts, the page colour, the run state, the clock and the project folder.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/qt/dc.h"

namespace platform {
class Graphics;
}
struct objet_ima_dyn;

struct trace_objet {
  platform::Dc& dc;
  platform::Pen stylo;      // the object pen
  platform::Brush pinceau;  // the object brush
  uint32_t couleur_page = 0xFFFFFF;
  bool edition = true;                    // no application running
  platform::Graphics* graphique = nullptr;  // null: texts measured by the context
  platform::SystemTime horloge{};
  std::string dossier{};                  // where the objects' files are
  bool liste_ouverte = false;             // the in-place list is open on this object
  // The in-place list asked to repaint itself.
  std::function<void()> repeint_liste{};

  void pinceau_objet() { dc.select_brush(pinceau); }
  void stylo_objet() { dc.select_pen(stylo); }
  void plein(uint32_t couleur) { dc.select_brush(platform::Brush::make_solid(couleur)); }
  // Font of the object's face with a cell height, bold for a thick pen.
  void police(const objet_ima_dyn& o, int hauteur);
  // Width of an ANSI text in the selected font, as the graphics layer measures it.
  int largeur_texte(std::string_view ansi);
  // A resource bitmap stretched over the object's rectangle, not recoloured.
  void bitmap(const objet_ima_dyn& o, const char* nom);
  // Vertical text through the graphics layer in the object's normalised rectangle.
  void texte_vertical(const objet_ima_dyn& o, std::string_view ansi, int decalage_gauche);
};
