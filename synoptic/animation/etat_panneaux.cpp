// Pipes, panel objects, switches, texts, values and list boxes.
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/familles_animation.h"
#include "synoptic/animation/valeurs_animation.h"
#include "enregistrements/types_objets.h"

namespace animation {

namespace {
// Two boolean-like values form an index in 64 bits: 1 and 1 give 3, so colour index 4 after the +1
// below.
int64_t etat_deux(const objet_ima_dyn& c) { return int64_t{v(c, 1)} + 2 * int64_t{v(c, 2)}; }
}  // namespace

int32_t etat_deux_etats(objet_ima_dyn& c) {
  const int16_t t = c.type_objet();
  // Type 702 colours its line; every other two-state type colours its fill.
  if (t == 702) trait_k(c, etat_deux(c) + 1);
  else fond_k(c, etat_deux(c) + 1);
  // Switches keep their stored command mode.
  if (t != 405 && t != 406) mode_v5(c);
  deplace_hv(c, 3, 4);
  return EFFACE_ZONE;
}

int32_t etat_trait_fond(objet_ima_dyn& c) {
  trait_k(c, int64_t{v(c, 1)} + 1);
  // The line index starts at 1 and the fill index at 3, each offset by its own variable.
  fond_k(c, int64_t{v(c, 2)} + 3);
  mode_v5(c);
  deplace_hv(c, 3, 4);
  return EFFACE_ZONE;
}

int32_t etat_surface(objet_ima_dyn& c) {
  c.valeur_1_entiere(v(c, 1));
  // The value is cut to 16 bits to fit the state word.
  c.etat(static_cast<int16_t>(v(c, 2)));
  return EFFACE_ZONE;
}

int32_t etat_seuils(objet_ima_dyn& c) {
  c.valeur_1(r(c, 1));
  fond_k(c, couleur_seuil(c, r(c, 1)));
  return EFFACE_ZONE;
}

int32_t etat_bargraphe(objet_ima_dyn& c) {
  c.valeur_1_entiere(v(c, 1));
  c.valeur_2(std::max(r(c, 3), 1.0f));
  return EFFACE_ZONE;
}

int32_t etat_notepad(objet_ima_dyn& c) {
  c.couleur_fond(palette_modulo(v(c, 2), c.couleur_fond()));
  c.valeur_1(octet(c, 1) ? 1.0f : 0.0f);
  mode_v5(c);
  deplace_hv(c, 3, 4);
  return EFFACE_ZONE;
}

int32_t etat_liste(const contexte_animation& x, objet_ima_dyn& c) {
  const int32_t v2 = v(c, 2);
  // A negative index names no colour (min and remainder keep the sign).
  if (c.type_objet() == OBJ_LISTBOX1) fond_k(c, int64_t{std::min(v2, 4)} + 1);
  else trait_k(c, int64_t{v2 % 5} + 1);
  c.valeur_1(static_cast<float>(v(c, 5)));
  deplace_hv(c, 3, 4);
  // While a list is open on the object, nothing is erased, so the open list is not wiped.
  return x.liste_sur_objet ? EFFACE_RIEN : EFFACE_ZONE;
}

}  // namespace animation
