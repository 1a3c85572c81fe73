#include "synoptic/fenetres/dessin_textes.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

#include "platform/text_codec.h"
#include "shell/codec/geometrie_simple.h"
#include "shell/variables/lecture_operande.h"
#include "synoptic/dessin/fichier_texte_objet.h"
#include "synoptic/dessin/format_heure.h"
#include "synoptic/dessin/lignes_texte.h"
#include "synoptic/fenetres/trace_objet.h"
#include "synoptic/objets/objet_ima_dyn.h"
#include "synoptic/rendu/formats_valeur.h"

namespace {

using platform::Dc;

constexpr int mode_saisie = 10, mode_heure = 30, mode_date = 31;
constexpr unsigned texte_valeur_flags = 0x824;  // vertically centred, single line, no prefix
const char* const echantillon = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345679";

int32_t largeur(const objet_ima_dyn& o) { return o.xb() - o.xa(); }
int32_t hauteur(const objet_ima_dyn& o) { return o.yb() - o.ya(); }
int32_t petit_cote(const objet_ima_dyn& o) { return std::min(largeur(o), hauteur(o)); }

void cadre(Dc& dc, const objet_ima_dyn& o) {
  int r = petit_cote(o) / 10;
  dc.round_rect(o.xa(), o.ya(), o.xb(), o.yb(), r, r);
  if (o.mode() == mode_saisie) dc.round_rect(o.xa() - 1, o.ya() - 1, o.xb() - 1, o.yb() - 1, r, r);
}

// A text box narrowed by 3 pixels left and right.
QRect boite_etroite(int l, int t, int r, int b) {
  rectangle_entier n = rect_normalise(l, t, r, b, -3, 0);
  return QRect(QPoint(n.gauche, n.haut), QPoint(n.droite - 1, n.bas - 1));
}

void texte_horizontal(Dc& dc, const objet_ima_dyn& o, const std::string& s, unsigned flags) {
  QRect boite = boite_etroite(o.xa(), o.ya(), o.xb(), o.yb());
  dc.set_text_color(o.couleur_trait());
  dc.set_bk_mode(platform::bk_transparent);
  dc.draw_text(std::string_view(s), boite, flags);
}

void dessine_libelle(trace_objet& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  cadre(dc, o);
  size_t n = o.libelle().size();
  if (n == 0) return;
  std::string s;
  if (o.mode() == mode_heure) s = forme_heure(o.texte(), t.horloge);
  else if (o.mode() == mode_date) s = forme_date(o.texte(), t.horloge);
  else s = o.texte();
  lignes_texte l = coupe_lignes(std::string_view(s).substr(0, std::min(n, s.size())));
  if (s.size() > n) l.texte += s.substr(n);
  const int w = largeur(o), h = hauteur(o), a = std::min(w, h), b = std::max(w, h);
  int g = a / l.nombre;
  t.police(o, g);
  dc.select_brush(platform::Brush::make_hollow());
  int ajustee = hauteur_ajustee(g, b, t.largeur_texte(l.texte), l.plus_longue, o.police());
  if (ajustee != g) t.police(o, g = ajustee);
  if (w < h) {
    t.texte_vertical(o, l.texte, 0);
  } else {
    unsigned flags = alignement_police(o.police()) | platform::dt_vcenter | platform::dt_noprefix;
    if (l.nombre < 2) flags |= platform::dt_singleline;
    texte_horizontal(dc, o, l.texte, flags);
  }
  o.etat(static_cast<int16_t>(g));
}

void dessine_valeur(trace_objet& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  cadre(dc, o);
  const std::string format = o.texte();
  const int n = static_cast<int>(format.size());
  if (n == 0) return;
  std::string s = texte_valeur(format, o.valeur_2(), o.valeur_1());
  const int w = largeur(o), h = hauteur(o), a = std::min(w, h), b = std::max(w, h);
  o.etat(static_cast<int16_t>(a));
  t.police(o, a);
  dc.select_brush(platform::Brush::make_hollow());
  if (b < t.largeur_texte(s) + n / 2) s = "<?>";
  if (w < h) t.texte_vertical(o, s, 1);
  else texte_horizontal(dc, o, s, alignement_police(o.police()) | texte_valeur_flags);
}

void dessine_bloc_notes(trace_objet& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  if (!t.edition && static_cast<int32_t>(o.valeur_1()) <= 0) return;
  std::string chemin = chemin_fichier_objet(t.dossier, o.texte());
  std::optional<std::string> lu;
  if (!chemin.empty()) lu = lit_bloc_notes(chemin, o.epaisseur() < 2);
  if (!lu) {
    if (t.edition) t.bitmap(o, "BMP_NOTEPAD");
    return;
  }
  const int r = petit_cote(o) / 10;
  dc.round_rect(o.xa(), o.ya(), o.xb(), o.yb(), r, r);
  if (lu->empty()) return;
  lignes_texte l = compte_lignes(std::move(*lu));
  int g;
  if (!hauteur_fixe(o.police())) {
    t.police(o, 12);
    std::string_view modele(echantillon);
    int cx = dc.text_extent(modele.substr(0, std::min<size_t>(size_t(l.plus_longue), modele.size()))).width();
    g = ((largeur(o) - 12) * 12) / (cx + 1) + 4;
  } else {
    g = hauteur(o) / l.nombre;
  }
  t.police(o, g);
  QRect boite(QPoint(o.xa() + g / 2, o.ya()), QPoint(o.xb() - g / 2 - 1, o.yb() - 1));
  dc.set_text_color(o.couleur_trait());
  dc.set_bk_mode(platform::bk_transparent);
  dc.draw_text(std::string_view(l.texte), boite,
               alignement_police(o.police()) | platform::dt_vcenter | platform::dt_noprefix);
}

void dessine_liste(trace_objet& t, objet_ima_dyn& o) {
  Dc& dc = t.dc;
  if (t.liste_ouverte) {
    if (t.repeint_liste) t.repeint_liste();
    return;
  }
  std::string chemin = chemin_fichier_objet(t.dossier, o.texte());
  std::optional<std::string> lu;
  float v = o.valeur_1();
  if (!chemin.empty()) lu = lit_ligne_liste(chemin, std::isfinite(v) && std::fabs(v) < 2e9f ? int32_t(v) : 0);
  if (!lu) {
    if (t.edition) t.bitmap(o, "BMP_LISTBOX1");
    return;
  }
  const int32_t s = t.edition ? 2 : valeur_operande(o.variable(0));
  lignes_texte l = coupe_lignes(*lu);
  if (l.plus_longue < 1 || s < 1) {
    dc.fill_rect(o.xa(), o.ya(), o.xb(), o.yb(), t.pinceau);
    return;
  }
  uint32_t couleur_ligne = o.couleur_trait();
  if (o.couleur_fond() == o.couleur_trait()) {
    couleur_ligne = o.couleur_trait() ^ 0xFFFFFF;
    dc.select_pen({o.style_trait(), o.epaisseur(), couleur_ligne});
  }
  const int w = largeur(o), h = hauteur(o);
  dc.rectangle(o.xa(), o.ya(), o.xb(), o.yb());
  int boite_droite = o.xb(), boite_bas = o.yb(), disponible = w - 4;
  if (s > 1 && o.options() == 3) {
    dc.rectangle(o.xa(), o.ya(), o.xb() - h, o.yb() - 1);
    dc.rectangle(o.xb() - h, o.ya(), o.xb() - 1, o.yb() - 1);
    t.plein(couleur_ligne);
    QPoint fleche[3] = {{o.xb() - (3 * h) / 4, o.ya() + h / 4}, {o.xb() - h / 4, o.ya() + h / 4},
                        {o.xb() - h / 2, o.yb() - h / 4}};
    dc.polygon(fleche, 3);
    boite_droite = o.xb() - h;
    boite_bas = o.yb() - 1;
    disponible = w - h;
  }
  int g = h / l.nombre;
  t.police(o, g);
  dc.select_brush(platform::Brush::make_hollow());
  int ajustee = hauteur_ajustee(g, disponible, t.largeur_texte(l.texte), l.plus_longue, o.police());
  if (ajustee != g) t.police(o, g = ajustee);
  QRect boite = boite_etroite(o.xa(), o.ya(), boite_droite, boite_bas);
  dc.set_text_color(couleur_ligne);
  dc.set_bk_mode(platform::bk_transparent);
  dc.draw_text(std::string_view(l.texte), boite,
               alignement_police(o.police()) | platform::dt_vcenter | platform::dt_noprefix);
  o.etat(static_cast<int16_t>(g));
}

}  // namespace

bool type_texte(int type) { return type >= 700 && type <= 707; }

void dessine_texte(trace_objet& t, objet_ima_dyn& o) {
  switch (o.type_objet()) {
    case 700:
    case 702:
    case 703: dessine_libelle(t, o); break;
    case 701:
    case 705: dessine_valeur(t, o); break;
    case 704: dessine_bloc_notes(t, o); break;
    case 706:
    case 707: dessine_liste(t, o); break;
    default: break;
  }
}
