/*
 * Rewrites a program slot as an empty literal program or an empty instruction list, and builds the
 * navigator label that follows the choice. Both steps read the slot's stored name through
 * nom_programme.
 */
#include "editors/litteral/choix_langage.h"

#include <cstring>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/navigateur/libelle_programme.h"

std::string nom_programme(const uint8_t* bloc, int programme) {
  return platform::get_text(adresse_nom_programme(const_cast<uint8_t*>(bloc), programme), taille_nom_page);
}

void prepare_programme(uint8_t* bloc, int programme, langage_programme langage) {
  const std::string nom = nom_programme(bloc, programme);
  if (langage == langage_programme::litteral) {
    page_litterale& p = page_litterale_bloc(bloc, programme);
    const std::string texte = "(*** Program " + nom + " ***)";
    p.debut_selection(0);
    p.fin_selection(0);
    p.premiere_ligne(0);
    p.entete().commentaire(page_litterale::marque);
    p.entete().label("END");
    p.texte(texte);
    p.longueur_texte(static_cast<int16_t>(texte.size()));
    p.nombre_lignes(1);
  } else {
    for (int j = 0; j < lignes_par_programme; ++j) {
      ligne_programme& l = ligne_bloc(bloc, programme, j);
      l.code(LIGNE_LIBRE);
      l.commentaire("");
      l.label("");
      l.operande_ligne(9).type(K_VIDE);
    }
    ligne_programme& l0 = ligne_bloc(bloc, programme, 0);
    l0.commentaire("LADDER " + nom);
    l0.label("END");
  }
  ligne_bloc(bloc, programme, 0).code(LIGNE_FIN);
}

std::string libelle_apres_choix(const uint8_t* bloc, int programme, langage_programme langage) {
  // The stored name is 8-bit text and is converted to UTF-8 before the language suffix is
  // appended.
  return platform::cp1252_to_utf8(nom_programme(bloc, programme)) +
         (langage == langage_programme::litteral ? suffixe_st : suffixe_ld);
}
