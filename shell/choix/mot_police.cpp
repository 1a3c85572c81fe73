/*
 * Records one chosen font field: alignment 2, for example, sets bits 0x0200 and takes them out of
 * the mask.
 */
#include "shell/choix/mot_police.h"

void choix_police::change(champ_police c, int valeur) {
  const uint16_t m = masque_champ_police(c);
  mot = static_cast<uint16_t>((mot & ~m) | ((valeur << decalage_champ_police(c)) & m));
  masque = static_cast<uint16_t>(masque & ~m);
}
