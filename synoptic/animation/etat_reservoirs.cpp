// Tanks, the tilted tank and mobiles.
#include "synoptic/animation/etat_objet.h"
#include "synoptic/animation/familles_animation.h"
#include "synoptic/animation/valeurs_animation.h"

namespace animation {

int32_t etat_cuve(objet_ima_dyn& c) {
  const float hauteur = r(c, 1);
  // The level is a percentage of a maximum of at least 1, capped at 100: 30 of 60 gives 50.
  c.valeur_1(std::min(hauteur * 100.0f / std::max(r(c, 5), 1.0f), 100.0f));
  fond_k(c, couleur_seuil(c, hauteur));
  return EFFACE_ZONE;
}

int32_t etat_cuve_teta(objet_ima_dyn& c) {
  // Full scale maps just under 5: 50 of 100 gives 2.4995, so k = 2 and colour 3. A zero maximum
  // gives infinity, which lands on 4.
  const float g = r(c, 1) * 4.999f / r(c, 5);
  // NaN (no maximum) and negatives fall on the first colour.
  int k = 0;
  if (g >= 4.0f) k = 4;
  else if (g >= 0.0f) k = static_cast<int>(g);
  fond_k(c, k + 1);
  centre_code(c, v(c, 4));
  return EFFACE_ZONE;
}

int32_t etat_mobile(objet_ima_dyn& c) {
  int k;
  // With mask 15 the float path is used; otherwise the integer path applies.
  if (c.variable(2).masque() == 15) {
    const float hauteur = r(c, 3), maxi = r(c, 5);
    const float m = maxi > 1.0f ? maxi : 1.0f;
    c.valeur_1(std::min(hauteur * 100.0f / m, 100.0f));
    // Colour 1 is below the threshold in slot 4, colour 2 is below the maximum and colour 3 is at
    // or above it. The raw maximum is used here, not the one floored at 1.
    k = r(c, 4) > hauteur ? 1 : maxi > hauteur ? 2 : 3;
  } else {
    const int32_t hauteur = v(c, 3);
    c.valeur_1(static_cast<float>(pourcentage(hauteur, v(c, 5))));
    k = v(c, 4) > hauteur ? 1 : v(c, 5) > hauteur ? 2 : 3;
  }
  fond_k(c, k);
  deplace_hv(c, 1, 2);
  return EFFACE_ZONE;
}

}  // namespace animation
