#pragma once
// The animation of each family of types; etat_objet picks one by type code.
#include <cstdint>

struct contexte_animation;
struct objet_ima_dyn;

namespace animation {

// Valves, pumps, motors, actuators.
int32_t etat_vanne(objet_ima_dyn& c);
int32_t etat_vanne_3v(objet_ima_dyn& c);
int32_t etat_pompe(objet_ima_dyn& c);
int32_t etat_verin(objet_ima_dyn& c);
// Pipes, panels, switches, texts and values.
int32_t etat_deux_etats(objet_ima_dyn& c);
int32_t etat_trait_fond(objet_ima_dyn& c);
int32_t etat_surface(objet_ima_dyn& c);
int32_t etat_seuils(objet_ima_dyn& c);
int32_t etat_bargraphe(objet_ima_dyn& c);
int32_t etat_notepad(objet_ima_dyn& c);
int32_t etat_liste(const contexte_animation& x, objet_ima_dyn& c);
// Tanks and mobiles.
int32_t etat_cuve(objet_ima_dyn& c);
int32_t etat_cuve_teta(objet_ima_dyn& c);
int32_t etat_mobile(objet_ima_dyn& c);
// Robot, distributors, lines and mechanisms.
int32_t etat_robot(objet_ima_dyn& c);
int32_t etat_distributeur(objet_ima_dyn& c);
int32_t etat_ligne(objet_ima_dyn& c);
int32_t etat_deux_points(objet_ima_dyn& c);
int32_t etat_rotation(objet_ima_dyn& c);
int32_t etat_obj2d(objet_ima_dyn& c);
int32_t etat_convoyeur_teta(objet_ima_dyn& c);
int32_t etat_bielle(objet_ima_dyn& c);
int32_t etat_liaison(objet_ima_dyn& c);
// Curves, fill, pictures, sound, tables, video, 3D and custom objects.
int32_t etat_courbe(objet_ima_dyn& c);
int32_t etat_remplissage(contexte_animation& x, objet_ima_dyn& c);
int32_t etat_bitmap(const contexte_animation& x, objet_ima_dyn& c);
int32_t etat_son(objet_ima_dyn& c);
int32_t etat_image(const contexte_animation& x, objet_ima_dyn& c);
int32_t etat_gif(objet_ima_dyn& c);

// A geometric erase mode (a thickness, a crank size) that happens to be 0, 1 or
// -1 would mean "nothing", "cleaning colour" or "copy the page": it fills.
inline int32_t efface_geometrique(int32_t m) { return m >= -1 && m <= 1 ? 2 : m; }

}  // namespace animation
