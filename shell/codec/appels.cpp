/*
 * Turns call and jump texts into operand kinds, reading subroutine names from the open project,
 * and rewrites named calls and jumps in place.
 */
#include "shell/codec/appels.h"

#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"

int code_appel(std::string& texte) {
  if (cherche_texte("CALL#SR", texte) == 1 && texte.size() > 7 && texte[7] >= '0' && texte[7] <= '9') {
    // Reading stops at the first non-digit: the printed "CALL#SR3(SR3)" reads back.
    int n = 0;
    // The n <= 99 test stops reading after three digits at most, so a long run of digits cannot
    // overflow; "CALL#SR12" gives 12 and kind 42.
    for (size_t i = 7; i < texte.size() && texte[i] >= '0' && texte[i] <= '9' && n <= 99; ++i) n = n * 10 + (texte[i] - '0');
    return n >= 1 && n <= 15 ? type_appel(n) : -1;
  }
  if (cherche_texte("CALL#", texte) == 1) {
    std::string nom = texte.substr(5);
    if (nom.empty()) return -1;
    // Program 0 is never matched by name, and the typed name must already be in upper case,
    // because only the stored name is upper-cased.
    for (int p = 1; p < nombre_programmes; ++p) {
      if (nom == platform::cp1252_upper(platform::get_text(adresse_nom_programme(projet().bloc, p), taille_nom_page))) {
        texte = "Call#SR" + std::to_string(p);
        return type_appel(p);
      }
    }
    return -1;
  }
  if (cherche_texte("JUMP#", texte) == 1 && texte.size() > 5 && texte.size() < 10) {
    texte = "Jump#" + texte.substr(5);
    return 30;
  }
  return -1;
}
