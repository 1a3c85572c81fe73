/*
 * Draws the text-family objects of a synoptic page: labels, formatted values, notepads read from a
 * file, and list boxes that show one line of a file. dessine_texte wraps the page, context and
 * frame in a trace_type and dispatches on the object type. Each drawing frames the object and
 * derives a font height from the object's size and line count. It may shrink that height with
 * hauteur_ajustee, then writes horizontally, or upwards through the page's graphics layer when the
 * object is taller than wide. enregistre_dessin_textes must run before dessine_objet can route
 * types 700 to 707 here.
 */
#include "synoptic/fenetres/dessin_textes.h"

#include <QPoint>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/text_codec.h"
#include "shell/codec/geometrie_simple.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "synoptic/dessin/format_heure.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/fenetres/trace_type.h"
#include "enregistrements/objet_ima_dyn.h"
#include "synoptic/rendu/formats_valeur.h"
#include "enregistrements/types_objets.h"

namespace {

using platform::Dc;

// mode_saisie gets a doubled frame in cadre_texte; mode_heure and mode_date turn the label text
// into a formatted time or date of heure_textes.
constexpr int mode_saisie = 10, mode_heure = 30, mode_date = 31;
constexpr unsigned texte_valeur_flags = 0x824;  // vertically centred, single line, no prefix
// The notepad measures its longest line as this many sample characters at height 12; a line longer
// than the sample is measured as the whole sample.
const char* const echantillon = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345679";

platform::SystemTime heure_textes() {
  return liaisons_page_ima().heure_textes ? liaisons_page_ima().heure_textes() : platform::local_time_now();
}

int32_t largeur(const objet_ima_dyn& o) { return o.xb() - o.xa(); }
int32_t hauteur(const objet_ima_dyn& o) { return o.yb() - o.ya(); }
int32_t petit_cote(const objet_ima_dyn& o) { return std::min(largeur(o), hauteur(o)); }
bool edition() { return projet().etat.load() == etat_run::edition; }
// This is the same bit test hauteur_ajustee uses to keep a height; the notepad then divides its
// height by its line count instead of fitting its width.
bool hauteur_fixe(const objet_ima_dyn& o) { return (o.police() & 0xF000) != 0; }
// The alignment nibble of the font word, passed on as text flags.
unsigned alignement(const objet_ima_dyn& o) { return (unsigned(o.police()) >> 8) & 0xF; }

// Lines and longest line of a file text, whose '\' stay as they are.
int compte_lignes(const std::string& texte, int& n) {
  // Unlike coupe_lignes this splits on real line feeds, so a trailing one counts an empty last
  // line: "ab\n" gives 2 lines and n = 2.
  int lignes = 1, longueur = 0;
  n = 0;
  for (char c : texte) {
    if (c == '\n') {
      ++lignes;
      longueur = 0;
    } else {
      n = std::max(n, ++longueur);
    }
  }
  return lignes;
}

void cadre_texte(Dc& dc, const objet_ima_dyn& o) {
  // The corner radius is a tenth of the smaller side, e.g. 200x40 gives 4; the frame uses whatever
  // pen and brush are selected, normally the object's.
  const int r = petit_cote(o) / 10;
  dc.round_rect(o.xa(), o.ya(), o.xb(), o.yb(), r, r);
  if (o.mode() == mode_saisie) dc.round_rect(o.xa() - 1, o.ya() - 1, o.xb() - 1, o.yb() - 1, r, r);
}

// A text box narrowed by 3 pixels left and right.
QRect boite_etroite(int l, int t, int r, int b) {
  const rectangle_entier n = rect_normalise(l, t, r, b, -3, 0);
  // A two-point QRect includes both corners, so 1 is taken off right and bottom to keep the
  // normalised rectangle's exclusive edges.
  return QRect(QPoint(n.gauche, n.haut), QPoint(n.droite - 1, n.bas - 1));
}

void ecrit(Dc& dc, const std::string& s, QRect boite, uint32_t couleur, unsigned flags) {
  dc.set_text_color(couleur);
  dc.set_bk_mode(platform::bk_transparent);
  dc.draw_text(std::string_view(s), boite, flags);
}

// Text drawn upwards by the graphics layer in the object's normalised rectangle.
void texte_vertical(trace_type& t, const objet_ima_dyn& o, const std::string& s, int decalage_gauche) {
  // Normalised so that an object drawn with swapped corners still gives a positive width and
  // height.
  const rectangle_entier r = rect_normalise(o.xa(), o.ya(), o.xb(), o.yb(), 0, 0);
  t.page.graphique.set_font(t.dc.font().qfont);
  // Only the low two bits of the alignment nibble reach the graphics layer.
  t.page.graphique.draw_text(texte_police(t.dc.font(), s), r.gauche + decalage_gauche, r.haut, r.droite - r.gauche,
                             r.bas - r.haut, int(alignement(o) & 3), o.couleur_trait(), o.mode_trace(), true);
}

void dessine_libelle(trace_type& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  cadre_texte(dc, o);
  // n is the label size, not the text size: only the first n characters of the possibly formatted
  // text get their '\' turned into breaks; an empty label draws the frame alone.
  const size_t n = o.libelle().size();
  if (n == 0) return;
  std::string s;
  if (o.mode() == mode_heure) s = forme_heure(o.texte(), heure_textes());
  else if (o.mode() == mode_date) s = forme_date(o.texte(), heure_textes());
  else s = o.texte();
  // Example: label size 5, text "AB\CD\EF": the head "AB\CD" becomes two lines with plus_longue 2,
  // and the tail "\EF" is appended unchanged.
  std::string debut = s.substr(0, std::min(n, s.size()));
  int plus_longue = 0;
  const int lignes = coupe_lignes(debut, plus_longue);
  s = debut + (s.size() > n ? s.substr(n) : std::string());
  // The smaller side is shared among the lines as the first height, and the larger side is the
  // width the text must fit, so a vertical text is fitted to the object's height.
  const int w = largeur(o), h = hauteur(o), a = std::min(w, h), b = std::max(w, h);
  // lignes is at least 1. Example: 200x40 with 2 lines gives g = 20.
  int g = a / lignes;
  t.police(o, g);
  dc.select_brush(platform::Brush::make_hollow());
  // The height only ever shrinks, and the font is rebuilt only when it changed: 20 with a need of
  // 300 pixels in 200 becomes 13.
  if (const int ajustee = hauteur_ajustee(t.page, o, s, plus_longue, g, b); ajustee != g) t.police(o, g = ajustee);
  if (w < h) {
    texte_vertical(t, o, s, 0);
  } else {
    unsigned flags = alignement(o) | platform::dt_vcenter | platform::dt_noprefix;
    // Texts of two lines or more drop the single-line flag so that their line feeds break.
    if (lignes < 2) flags |= platform::dt_singleline;
    ecrit(dc, s, boite_etroite(o.xa(), o.ya(), o.xb(), o.yb()), o.couleur_trait(), flags);
  }
  // The final height is kept in the object's etat, truncated to 16 bits.
  o.etat(static_cast<int16_t>(g));
}

void dessine_valeur(trace_type& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  cadre_texte(dc, o);
  const std::string format = o.texte();
  const int n = static_cast<int>(format.size());
  if (n == 0) return;
  // An empty format leaves only the frame; the value text is built from the format, valeur_2 and
  // valeur_1.
  std::string s = texte_valeur(format, o.valeur_2(), o.valeur_1());
  const int w = largeur(o), h = hauteur(o), a = std::min(w, h), b = std::max(w, h);
  // The value is not shrunk: the smaller side is both the stored etat and the font height.
  o.etat(static_cast<int16_t>(a));
  t.police(o, a);
  dc.select_brush(platform::Brush::make_hollow());
  // A text wider than the long side, less half the format length as margin, becomes "<?>": b 60,
  // width 58 and n 6 give 61 > 60.
  if (b < t.largeur(s) + n / 2) s = "<?>";
  if (w < h) texte_vertical(t, o, s, 1);
  else ecrit(dc, s, boite_etroite(o.xa(), o.ya(), o.xb(), o.yb()), o.couleur_trait(), alignement(o) | texte_valeur_flags);
}

void dessine_bloc_notes(trace_type& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  // In run mode a notepad shows only while valeur_1, taken as an int32, is positive; in edition it
  // always shows.
  if (!edition() && static_cast<int32_t>(o.valeur_1()) <= 0) return;
  const std::string chemin = chemin_fichier_objet(projet().dossier, o.texte());
  std::optional<std::string> lu;
  if (!chemin.empty()) lu = lit_bloc_notes(chemin, o.epaisseur() < 2);
  // No path or no readable file: the placeholder bitmap is drawn, not recoloured, and in edition
  // only.
  if (!lu) {
    if (edition()) dessine_bmp_objet(t.page, dc, o, false, "BMP_NOTEPAD");
    return;
  }
  const int r = petit_cote(o) / 10;
  dc.round_rect(o.xa(), o.ya(), o.xb(), o.yb(), r, r);
  // An empty file still gets its frame.
  if (lu->empty()) return;
  int plus_longue = 0;
  const int lignes = compte_lignes(*lu, plus_longue);
  int g;
  if (!hauteur_fixe(o)) {
    t.police(o, 12);
    const std::string_view modele(echantillon);
    // The +1 in the division below keeps it defined for an empty measure. Example: width 212 and a
    // 100-pixel sample give 200*12/101 + 4 = 27.
    const int cx = dc.text_extent(modele.substr(0, std::min<size_t>(size_t(plus_longue), modele.size()))).width();
    g = ((largeur(o) - 12) * 12) / (cx + 1) + 4;
  } else {
    // With a fixed height each line gets an equal share: 120 pixels for 4 lines gives 30.
    g = hauteur(o) / lignes;
  }
  t.police(o, g);
  // The text box is inset by half the font height on the left and right.
  const QRect boite(QPoint(o.xa() + g / 2, o.ya()), QPoint(o.xb() - g / 2 - 1, o.yb() - 1));
  ecrit(dc, *lu, boite, o.couleur_trait(), alignement(o) | platform::dt_vcenter | platform::dt_noprefix);
}

// The in-place list of the page is open on this copy.
bool liste_ouverte(const rendu_page& page, const objet_ima_dyn& o) {
  const int i = page.objet_courant;
  // Compares addresses, so only the very copy the page is editing counts, and only while an input
  // is active and objet_courant is a valid index.
  return saisie_active.load() != 0 && i >= 0 && i < objets_par_page && &page.etat.copies[i] == &o;
}

void dessine_liste(trace_type& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  // The list widget paints itself over the object.
  if (liste_ouverte(t.page, o)) return;
  const std::string chemin = chemin_fichier_objet(projet().dossier, o.texte());
  std::optional<std::string> lu;
  const float v = o.valeur_1();
  if (!chemin.empty()) lu = lit_ligne_liste(chemin, std::isfinite(v) && std::fabs(v) < 2e9f ? int32_t(v) : 0);
  if (!lu) {
    if (edition()) dessine_bmp_objet(t.page, dc, o, false, "BMP_LISTBOX1");
    return;
  }
  // s is 2 in edition, else the first variable's operand value. Below 1, or with an empty line,
  // the object is blanked with its brush.
  const int32_t s = edition() ? 2 : valeur_operande(o.variable(0));
  std::string texte = *lu;
  int plus_longue = 0;
  const int lignes = coupe_lignes(texte, plus_longue);
  if (plus_longue < 1 || s < 1) {
    dc.fill_rect(o.xa(), o.ya(), o.xb(), o.yb(), t.cadre.brosse);
    return;
  }
  uint32_t couleur_ligne = o.couleur_trait();
  // When the fill equals the line colour the text would vanish, so every RGB bit is flipped:
  // 0x000000 becomes 0xFFFFFF, also used for a new pen.
  if (o.couleur_fond() == o.couleur_trait()) {
    couleur_ligne = o.couleur_trait() ^ 0xFFFFFF;
    dc.select_pen({o.style_trait(), o.epaisseur(), couleur_ligne});
  }
  const int w = largeur(o), h = hauteur(o);
  dc.rectangle(o.xa(), o.ya(), o.xb(), o.yb());
  int boite_droite = o.xb(), boite_bas = o.yb(), disponible = w - 4;
  // With s above 1 and options 3, a square button of side h is drawn on the right with a filled
  // down arrow, and the text keeps w - h of the width.
  if (s > 1 && o.options() == 3) {
    dc.rectangle(o.xa(), o.ya(), o.xb() - h, o.yb() - 1);
    dc.rectangle(o.xb() - h, o.ya(), o.xb() - 1, o.yb() - 1);
    t.plein(couleur_ligne);
    const QPoint fleche[3] = {{o.xb() - (3 * h) / 4, o.ya() + h / 4}, {o.xb() - h / 4, o.ya() + h / 4},
                              {o.xb() - h / 2, o.yb() - h / 4}};
    dc.polygon(fleche, 3);
    boite_droite = o.xb() - h;
    boite_bas = o.yb() - 1;
    disponible = w - h;
  }
  // The height is shared among the lines, then shrunk to fit disponible, which is w - 4 without
  // the button.
  int g = h / lignes;
  t.police(o, g);
  dc.select_brush(platform::Brush::make_hollow());
  if (const int ajustee = hauteur_ajustee(t.page, o, texte, plus_longue, g, disponible); ajustee != g)
    t.police(o, g = ajustee);
  ecrit(dc, texte, boite_etroite(o.xa(), o.ya(), boite_droite, boite_bas), couleur_ligne,
        alignement(o) | platform::dt_vcenter | platform::dt_noprefix);
  o.etat(static_cast<int16_t>(g));
}

}  // namespace

void dessine_texte(rendu_page& page, platform::Dc& dc, objet_ima_dyn& o, const cadre_dessin& cadre) {
  // Types not listed below draw nothing.
  trace_type t{page, dc, cadre};
  switch (o.type_objet()) {
    case OBJ_T_FONT_BK:
    case OBJ_T_FONT:
    case OBJ_T_BK: dessine_libelle(t, o); break;
    case OBJ_VALUE_T1:
    case OBJ_VALUE_T2: dessine_valeur(t, o); break;
    case OBJ_NOTEPAD: dessine_bloc_notes(t, o); break;
    case OBJ_LISTBOX1:
    case OBJ_LISTBOX2: dessine_liste(t, o); break;
    default: break;
  }
}

// Both bounds are inclusive.
void enregistre_dessin_textes() { enregistre_dessin(700, 707, dessine_texte); }
