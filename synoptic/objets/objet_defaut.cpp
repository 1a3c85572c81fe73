#include "synoptic/objets/objet_defaut.h"

#include <cstring>

#include "synoptic/objets/etat_page.h"

void objet_defaut(objet_graphique& o, const etat_page& etat, int32_t sx, int32_t sy) {
  std::memset(o.octets, 0, objet_graphique::taille);
  o.xa(sx + 5);
  o.ya(sy + 5);
  o.xb(o.xa() + 61);
  o.yb(o.ya() + 51);
  o.couleur_trait(etat.couleur_trait_defaut);
  o.couleur_fond(etat.couleur_fond_defaut);
  o.police(etat.police_defaut);
  o.epaisseur(etat.epaisseur_defaut);
  o.style_trait(etat.style_trait_defaut);
  o.style_fond(etat.style_fond_defaut);
  for (int k = 0; k < objet_graphique::nombre_variables; ++k) o.variable(k).masque(0xFF);
  for (int k = 0; k < objet_graphique::nombre_couleurs; ++k) o.couleur(k, etat.couleur_page);
}
