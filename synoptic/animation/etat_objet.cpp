/*
 * Turns one object copy's variables into its run-time look by handing it to the animation of its
 * family, chosen from its type code, and returns the erase mode the refresh applies to its old
 * shape. Numeric ranges are tested first and the named types after them in a switch. Video and
 * custom objects go through the optional callbacks of the context and do nothing while those are
 * empty. Types matched nowhere get EFFACE_ZONE. Floating-point exception flags raised during the
 * evaluation are discarded.
 */
#include "synoptic/animation/etat_objet.h"

#include <cfenv>

#include "synoptic/animation/familles_animation.h"
#include "synoptic/animation/valeurs_animation.h"
#include "enregistrements/types_objets.h"

using namespace animation;

namespace {

// The ranges are tested in order, so a code matched here never reaches the switch below.
int32_t etat_type(contexte_animation& x, objet_ima_dyn& c) {
  const int t = c.type_objet();
  if (t >= 100 && t <= 103) return etat_vanne(c);
  if (t == 104 || t == 105) return etat_vanne_3v(c);
  if ((t >= 200 && t <= 204) || (t >= 500 && t <= 502)) return etat_pompe(c);
  if (t == 300 || t == 301 || (t >= 400 && t <= 406) || t == 410 || t == 702 || t == 703)
    return etat_deux_etats(c);
  if (t == 302 || t == 303 || t == 700) return etat_trait_fond(c);
  if (t == 304) return etat_surface(c);
  if ((t >= 407 && t <= 409) || t == 701 || t == 705) return etat_seuils(c);
  if (t == 411) return etat_bargraphe(c);
  if (t >= 600 && t <= 605) return etat_cuve(c);
  if (t == 606) return etat_cuve_teta(c);
  if (t == 704) return etat_notepad(c);
  if (t == 706 || t == 707) return etat_liste(x, c);
  if (t == 800 || t == 801) return etat_verin(c);
  if (t >= 900 && t <= 906) return etat_mobile(c);
  if (t == 1000) return etat_robot(c);
  if (t >= 1100 && t <= 1103) return etat_distributeur(c);
  if (t >= 1200 && t <= 1203) return etat_ligne(c);
  if (t == 1204 || t == 1304) return etat_deux_points(c);
  if (t >= 1300 && t <= 1303) return etat_rotation(c);
  if (t == 1305) return etat_obj2d(c);
  if (t == 1306) return etat_convoyeur_teta(c);
  if (t == 1350) return etat_bielle(c);
  if (t >= 1351 && t <= 1353) return etat_liaison(c);
  if (t >= 1400 && t <= 1405) return etat_courbe(c);
  switch (t) {
    case OBJ_FILL: return etat_remplissage(x, c);
    case OBJ_BITMAP_ANCIEN: return etat_bitmap(x, c);
    case OBJ_SOUND: return etat_son(c);
    case OBJ_IMAGE: return etat_image(x, c);
    case OBJ_TABLE_FILL: case OBJ_TABLE_VALUE: case OBJ_TABLE_SYMB: case OBJ_TABLE_BARH: case OBJ_TABLE_BARV: return EFFACE_RIEN;
    case OBJ_GIF: return etat_gif(c);
    case OBJ_VIDEO:
      // With no viewer exchange set, a video object still returns EFFACE_RIEN.
      if (x.video) x.video(c);
      return EFFACE_RIEN;
    case OBJ_OBJ3D:
      deplace_hv(c, 4, 5);
      return EFFACE_ZONE;
    case OBJ_TABLE_TETA:
      centre_code(c, v(c, 5));
      return EFFACE_ZONE;
    case OBJ_CUSTOM:
      // The faceplate refresh is only called while running.
      if (x.etat == etat_run::en_marche && x.rafraichit_boite) x.rafraichit_boite(c);
      return EFFACE_RIEN;
    default: return EFFACE_ZONE;
  }
}

}  // namespace

int32_t etat_objet(contexte_animation& x, objet_ima_dyn& c) {
  // A division by a zero maximum here must not come out as a math error of the
  // next program line: the floating-point flags are given back as they were.
  std::fenv_t avant;
  // feholdexcept saves the environment and clears the flags; fesetenv then puts back the saved
  // flags, so any flag raised inside etat_type is lost.
  std::feholdexcept(&avant);
  const int32_t efface = etat_type(x, c);
  std::fesetenv(&avant);
  return efface;
}
