/*
 * Sets operands and statements to their blank state. initialise empties the destination and, for
 * each of the 15 items, both operands and the operator.
 */
#include "enregistrements/ligne_compil.h"

void operande_compile::vide() {
  masque(0);
  type(-1);
  valeur(0);
  indice(-1);
  taille_tableau(1);
  bit(sans_bit);
  modificateur(0);
}

void ligne_compil::initialise() {
  type(I_VIDE);
  type_resultat(0xFF);
  destination().vide();
  for (int k = 0; k < items_max; ++k) {
    a(k).vide();
    operateur(k, -1);
    b(k).vide();
  }
}
