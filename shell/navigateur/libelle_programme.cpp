/*
 * Reads a program's language from its first-line commentary and writes typed labels back into the
 * project block. renomme_page converts the text to cp1252, cuts it to one byte less than the name
 * field, and stores it in the slot the id points at. It returns the label in UTF-8; for a program
 * the language suffix is added to the label or removed from the stored name.
 */
#include "shell/navigateur/libelle_programme.h"

#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/navigateur/arbre_navigateur.h"
#include "enregistrements/bloc_projet.h"

namespace {
constexpr size_t longueur_nom = taille_nom_page - 1;
}

bool programme_litteral(uint8_t* bloc, int programme) {
  // cherche_texte gives positions from 1, so > 0 means found.
  return cherche_texte("LITTERAL", ligne_bloc(bloc, programme, 0).commentaire()) > 0;
}

const char* suffixe_renomme(uint8_t* bloc, int programme) {
  if (programme_litteral(bloc, programme)) return suffixe_st;
  const ligne_programme& premiere = ligne_bloc(bloc, programme, 0);
  if (cherche_texte("LADDER", premiere.commentaire()) > 0 || premiere.code() != LIGNE_FIN) return suffixe_ld;
  return "";
}

std::optional<std::string> renomme_page(uint8_t* bloc, int32_t id, std::string_view texte) {
  if (texte.empty() || !est_page_nommee(id)) return std::nullopt;
  std::string nom = platform::utf8_to_cp1252(texte);
  // The cut is made in cp1252 bytes, one byte per character, so the label converted back matches
  // the stored name.
  if (nom.size() > longueur_nom) nom.resize(longueur_nom);
  const std::string libelle = platform::cp1252_to_utf8(nom);

  if (id > VUE_GRAPHIQUES && id <= dernier_id_groupe(VUE_GRAPHIQUES)) {
    platform::put_text(adresse_nom_page_synoptique(bloc, id - VUE_GRAPHIQUES - 1), taille_nom_page, nom);
    return libelle;
  }
  // est_page_nommee has limited id to the three page ranges, so above 600 it is a GRAFCET page and
  // what is left is a program.
  if (id > VUE_GRAFCET) {
    platform::put_text(adresse_nom_page_grafcet(bloc, id - VUE_GRAFCET - 1), taille_nom_page, nom);
    return libelle;
  }
  const int p = id - VUE_PROGRAMMES - 1;
  const std::string suffixe = suffixe_renomme(bloc, p);
  std::string final = libelle;
  if (!suffixe.empty()) {
    // Typed "Pump_(LD)": the suffix is at position 5, so the stored name is "Pump" and the label
    // stays as typed. Typed "Pump": the stored name is "Pump" and the label is "Pump_(LD)".
    if (int position = cherche_texte(suffixe, nom); position > 0) {
      nom.resize(static_cast<size_t>(position - 1));
    } else {
      final += suffixe;
    }
  }
  platform::put_text(adresse_nom_programme(bloc, p), taille_nom_page, nom);
  return final;
}
