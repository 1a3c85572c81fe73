// Curves, fill, bitmap, sound, image and GIF.
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/familles_animation.h"
#include "synoptic/animation/valeurs_animation.h"
#include "shell/demarrage/programme_en_cours.h"

namespace animation {

// r(c, 5) is raised to at least 1.0 before it becomes valeur_2, so a zero, negative or NaN entry
// gives 1.
int32_t etat_courbe(objet_ima_dyn& c) {
  c.valeur_1_entiere(v(c, 1));
  c.valeur_2(std::max(r(c, 5), 1.0f));
  return EFFACE_RIEN;
}

// Fill modes 0 and 10 both return EFFACE_COPIE_PAGE and raise x.copie_page_due, and the erase mode
// is also stored in valeur_1.
int32_t etat_remplissage(contexte_animation& x, objet_ima_dyn& c) {
  const int32_t mode_remplissage = v(c, 2);
  int32_t efface = EFFACE_RIEN;
  if (mode_remplissage == 0 || mode_remplissage == 10) {
    efface = EFFACE_COPIE_PAGE;
    x.copie_page_due = true;
  }
  const int32_t couleur = v(c, 1);
  if (vide(c, 3)) {
    if (couleur >= 0 && couleur < taille_palette) c.couleur_fond(programme().palette[couleur]);
  } else {
    const int32_t decalage = v(c, 3), modulo = v(c, 5);
    // A modulo of 0 names no colour: the colour stays.
    if (couleur >= decalage && modulo != 0) {
      // 64-bit arithmetic keeps couleur - decalage from overflowing: couleur 7, decalage 2, modulo
      // 3 and v(c, 4) = 10 give (5 % 3) + 10 = 12, then palette[12 % taille_palette].
      const int64_t p = (int64_t{couleur} - decalage) % modulo + v(c, 4);
      if (p >= 0) c.couleur_fond(programme().palette[p % taille_palette]);
    }
  }
  c.valeur_1(static_cast<float>(efface));
  return efface;
}

int32_t etat_bitmap(const contexte_animation& x, objet_ima_dyn& c) {
  // Only in a running state are valeur_1, the move and reduit updated; in any state the result is
  // EFFACE_IMAGE.
  if (en_route(x.etat)) {
    c.valeur_1(octet(c, 1) ? 1.0f : 0.0f);
    deplace_hv(c, 2, 3);
    reduit(c, v(c, 4), v(c, 5));
  }
  return EFFACE_IMAGE;
}

int32_t etat_son(objet_ima_dyn& c) {
  c.valeur_1(octet(c, 1) ? 1.0f : 0.0f);
  return EFFACE_RIEN;
}

int32_t etat_image(const contexte_animation& x, objet_ima_dyn& c) {
  c.valeur_1(0.0f);
  c.valeur_2(0.0f);
  const int32_t q = v(c, 3);
  // Below 10002 both values stay 0 and the b corner is set from the a corner, or 10 beyond it in
  // edit state.
  if (q < 10002) {
    if (x.etat != etat_run::edition) {
      c.xb(c.xa());
      c.yb(c.ya());
    } else {
      c.xb(somme(int64_t{c.xa()} + 10));
      c.yb(somme(int64_t{c.ya()} + 10));
    }
    return EFFACE_IMAGE;
  }
  deplace(c, tronque(r(c, 1)), neg(tronque(r(c, 2))));
  // q packs two numbers as q / 10000 and q % 10000: 20050 gives 2 and 50.
  reduit(c, q / 10000, q % 10000);
  c.valeur_1(static_cast<float>(v(c, 4)));
  c.valeur_2(r(c, 5));
  return EFFACE_IMAGE;
}

int32_t etat_gif(objet_ima_dyn& c) {
  // Without offsets there is no old zone to clear.
  const int32_t efface = c.decalage_x() == 0 && c.decalage_y() == 0 ? EFFACE_RIEN : EFFACE_ZONE;
  mode_v5(c);
  // Stopped, the frame shown is the IMAGE NUM variable (a boolean or an integer).
  const uint8_t genre = c.variable(3).type();
  if (!vide(c, 4) && !octet(c, 2) && genre <= 3) c.valeur_1(static_cast<float>(v(c, 4)));
  return efface;
}

}  // namespace animation
