/*
 * Prepares a copy of a stored object for drawing or measuring. It converts the label to ANSI text,
 * picks the trace mode and derives per-type values such as formats, bar bounds, turning centres,
 * tilted-tank geometry and 3D sizes. It then animates the copy through the registered link or sets
 * preview values, and returns zone_objet's result with the zone filled.
 */
#include "synoptic/rendu/prepare_objet.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/numbers.h"
#include "shared/fiche_3d.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/variables/texte_ansi.h"
#include "synoptic/rendu/formats_valeur.h"
#include "enregistrements/types_objets.h"

namespace {

bool est_constante(const operande& op) { return op.type() > 6; }

// "%f/%f", "%f,%f" or "%d.%d" of a bar table's label: maximum and minimum.
void bornes_barres(objet_ima_dyn& c, const std::string& t) {
  // '/' wins over ',' and ',' wins over '.'; e.g. "100/0" gives a real maximum 100 and minimum 0,
  // while "50.10" is read as the integers 50 and 10.
  char separateur = t.find('/') != std::string::npos ? '/' : (t.find(',') != std::string::npos ? ',' : '.');
  const size_t p = t.find(separateur);
  const std::string a = t.substr(0, p), b = p == std::string::npos ? std::string() : t.substr(p + 1);
  auto reel = [](const std::string& s) { return static_cast<float>(platform::parse_double(s).value_or(0.0)); };
  auto entier = [](const std::string& s) { return static_cast<float>(std::atoi(s.c_str())); };
  if (separateur == '.') {
    c.valeur_1(entier(a));
    c.valeur_2(entier(b));
  } else {
    c.valeur_1(reel(a));
    c.valeur_2(reel(b));
  }
}

}  // namespace

void geometrie_cuve_inclinee(objet_ima_dyn& c, float f, float volume) {
  const double W = c.xb() - c.xa(), H = c.yb() - c.ya();
  c.valeur_1(0);
  // No slope (f = 0) would divide by tan(0): the tank is then drawn level by its own Part.
  if (!(f > 0.0f && f < 90.0f) || !(volume > 0.0f)) return;
  const double a = f * 0.017453292519943295, m = W / 2, ta = std::tan(a);
  if (!std::isfinite(ta) || ta == 0.0) return;
  // E.g. W = 100, H = 20, f = 45: m = 50, tan = 1, t = 30, valeur_3 = 50, valeur_2 = (50 - 20) *
  // 30 = 900, valeur_1 = 2500 - 900 = 1600.
  const double t = m - ta * H;
  if (t < -0.1) return;
  c.valeur_3(static_cast<float>(m / ta));
  c.valeur_2(static_cast<float>((m / ta - H) * t));
  c.valeur_1(static_cast<float>((m / ta) * m - c.valeur_2()));
}

int prepare_objet(const contexte_rendu& ctx, objet_ima_dyn& c, rect_zone& zone, int indice) {
  c.texte(vers_ansi(c.libelle()));

  const int16_t fond = c.style_fond();
  // In page refresh, objects with any option get 3, background style 7 gets 1 and others 0;
  // otherwise only style 7 in a run state gets 3.
  if (ctx.rafraichit_par_pages) c.mode_trace(c.options() != 0 ? 3 : (fond == 7 ? 1 : 0));
  else c.mode_trace(ctx.etat != etat_run::edition && fond == 7 ? 3 : 0);

  bool valeur_2_fixe = false;
  const int type = c.type_objet();
  switch (type) {
    case OBJ_VALVE_H_3V:
    case OBJ_VALVE_V_3V:
      c.valeur_2(2.0f);
      valeur_2_fixe = true;
      break;
    case OBJ_TABLE_VALUE:
    case OBJ_TABLE_SYMB:
      // Operand types above 6 count as constants; options 0 also clears the animated flag, so such
      // tables take the preview values below.
      if (est_constante(c.variable(1))) c.options(0);
      [[fallthrough]];
    case OBJ_SURFACE:
    case OBJ_ANALOG:
    case OBJ_ANALOGTXT:
    case OBJ_CURSOR:
    case OBJ_VALUE_T1:
    case OBJ_VALUE_T2:
      derive_format_valeur(c);
      valeur_2_fixe = true;
      break;
    case OBJ_MEASURE: valeur_2_fixe = true; break;  // its format comes from its own drawing
    case OBJ_TANK_TETA:
      c.centre_x((c.xa() + c.xb()) / 2 - 1000);
      c.centre_y((c.ya() + c.yb()) / 2 - 1000);
      geometrie_cuve_inclinee(c, valeur_reelle(c.variable(1)), valeur_reelle(c.variable(4)));
      break;
    case OBJ_CONVEYOR_XY:
    case OBJ_CONVEYOR_TETA: {
      // The roller diameter: the width of a belt drawn upright (3 pixels wide at
      // most), else the height; a flat 200 x 3 belt so gets rollers too small to draw.
      const int32_t dx = c.xb() - c.xa(), dy = c.yb() - c.ya();
      c.valeur_2(static_cast<float>(dx <= 3 ? dx : dy));
      valeur_2_fixe = true;
      break;
    }
    case OBJ_OBJ2D:
      c.centre_x((c.xa() + c.xb()) / 2);
      c.centre_y((c.ya() + c.yb()) / 2);
      break;
    case OBJ_IMAGE: {
      int32_t x, y;
      point_reference(c, x, y);
      c.centre_x(x);
      c.centre_y(y);
      break;
    }
    case OBJ_TABLE_FILL:
      if (est_constante(c.variable(1))) c.options(0);
      break;
    case OBJ_TABLE_BARH:
    case OBJ_TABLE_BARV:
    case OBJ_TABLE_TETA:
      if (est_constante(c.variable(1))) c.options(0);
      bornes_barres(c, c.texte());
      if (type == OBJ_TABLE_TETA) {
        c.centre_x((c.xa() + c.xb()) / 2 - 1000);
        c.centre_y((c.ya() + c.yb()) / 2 - 1000);
      }
      valeur_2_fixe = true;
      break;
    // The 3D object's size comes from its slot and is written into both the copy and the stored
    // object, so later reads of the block see it.
    case objet_graphique::type_obj3d: {
      const int s = c.police();
      if (ctx.slots_3d && ctx.slots_3d->bloc && s >= 0 && s < fiche_3d::nombre) {
        fiche_3d f = fiche_3d::dans(ctx.slots_3d->bloc, s);
        c.xb(c.xa() + f.largeur());
        c.yb(c.ya() + f.hauteur());
        if (ctx.bloc && indice >= 0 && indice < objets_par_page) {
          objet_graphique& o = objet_bloc(ctx.bloc, ctx.page, indice);
          o.xb(o.xa() + f.largeur());
          o.yb(o.ya() + f.hauteur());
        }
      }
      break;
    }
    default: break;
  }

  liaisons_rendu_t& l = liaisons_rendu();
  // Animation runs only when the object is flagged and a link is registered. Otherwise the preview
  // sets valeur_1 to 50 and valeur_2 to 10, or both to 0 for 2D objects and types above 1502, and
  // keeps valeur_2 when a case above fixed it.
  if ((c.options() & objet_graphique::anime) && l.anime_objet) {
    l.anime_objet(c, ctx);
  } else {
    const bool sans_apercu = type == OBJ_OBJ2D || type > 1502;
    c.valeur_1(sans_apercu ? 0.0f : 50.0f);
    if (!valeur_2_fixe) c.valeur_2(sans_apercu ? 0.0f : 10.0f);
  }
  return zone_objet(ctx, c, zone);
}
