#pragma once
// The drawing of one synoptic object into a page's back buffer: the object's
// pen and brush, the hand-over to the drawing of its type, and the context put
// back as it was. The family drawings register themselves by type range; a type
// nobody draws shows the recoloured "BMP_NOOBJ" bitmap.
#include <string>
#include <string_view>

#include "platform/qt/dc.h"

struct objet_ima_dyn;
struct rendu_page;

// What every type's drawing starts from.
struct cadre_dessin {
  int type = 0;
  int xa = 0, ya = 0, xb = 0, yb = 0;
  int w = 0, h = 0;  // signed: xb - xa, yb - ya
  uint32_t couleur_trait = 0, couleur_fond = 0;
  platform::Pen stylo;
  platform::Brush brosse;
  int marque = 0;
};

using dessin_type = void (*)(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, const cadre_dessin& cadre);

// Types premier..dernier are drawn by `dessin` from now on.
void enregistre_dessin(int premier, int dernier, dessin_type dessin);
dessin_type dessin_de(int type);

// Nothing when the mark is 2 or more.
void dessine_objet(rendu_page& page, platform::Dc& dc, objet_ima_dyn& copie, int marque);

// A resource bitmap stretched over the copy's normalised rectangle; with
// `recolore` its white, magenta and black become the page, fill and line colours.
void dessine_bmp_objet(rendu_page& page, platform::Dc& dc, const objet_ima_dyn& copie, bool recolore,
                       std::string_view nom);

// The object pen and brush (brush 0..5 hatched in the line colour, 6 solid, other hollow).
platform::Pen stylo_objet(const objet_ima_dyn& copie);
platform::Brush brosse_objet(const objet_ima_dyn& copie);

// Text rule 1: the face of entry (police AND 0xFF), bold from a pen width of 2.
platform::Font police_objet(const objet_ima_dyn& copie, int hauteur);
// Text rule 3: '\' becomes a line feed; returns the line count and sets n to
// the length of the longest line.
int coupe_lignes(std::string& texte, int& n);
// Text rule 4: the height, shrunk so that the text fits `largeur`, unless
// bits 12..15 of `police` ask to keep it. `texte` is ANSI.
int hauteur_ajustee(rendu_page& page, const objet_ima_dyn& copie, const std::string& texte, int n, int hauteur,
                    int largeur);
// Text rules 2 and 5: an ANSI text in the line colour over a transparent
// background, drawn with `drapeaux` in `rect`, or vertically by the graphics
// layer (alignment nibble, `mode_trace` as the rendering hint) when the object
// is taller than wide and `vertical_possible`.
void dessine_texte_objet(rendu_page& page, platform::Dc& dc, const objet_ima_dyn& copie, const std::string& texte,
                         QRect rect, unsigned drapeaux, bool vertical_possible);
