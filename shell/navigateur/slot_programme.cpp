/*
 * Recognises an empty program slot by its first line, and turns a slot into an empty instruction
 * list by writing its END line and zeroing the others.
 */
#include "shell/navigateur/slot_programme.h"

#include <cstring>

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"

bool programme_vide(const uint8_t* bloc, int programme) {
  const ligne_programme& l = ligne_bloc(const_cast<uint8_t*>(bloc), programme, 0);
  // An empty commentary gives "" here, which differs from "L", so the slot counts as empty.
  return l.code() == LIGNE_FIN && l.commentaire().substr(0, 1) != "L";
}

void prepare_liste(uint8_t* bloc, int programme) {
  ligne_programme& l0 = ligne_bloc(bloc, programme, 0);
  l0.code(LIGNE_FIN);
  // The "LADDER" commentary makes programme_vide false and suffixe_renomme give "_(LD)".
  l0.commentaire("LADDER " + platform::get_text(adresse_nom_programme(bloc, programme), taille_nom_page));
  l0.label("END");
  l0.operande_ligne(9).type(K_VIDE);
  for (int i = 1; i < lignes_par_programme; ++i) {
    ligne_programme& l = ligne_bloc(bloc, programme, i);
    // Each following line is zeroed before its operand 9 is marked K_VIDE.
    std::memset(l.octets, 0, ligne_programme::taille);
    l.operande_ligne(9).type(K_VIDE);
  }
}
