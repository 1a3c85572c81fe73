/*
 * Prints an operand in the form it is typed. Variables get their modifier prefix and symbol,
 * constants the notation their kind names, then jumps, calls and keywords follow. Unknown or empty
 * kinds print "".
 */
#include <string>

#include "platform/bytes.h"
#include "shell/codec/constantes.h"
#include "shell/codec/mots_cles.h"
#include "shell/codec/texte_operande.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"

namespace {

const char* prefixe(uint8_t modificateur) {
  // Bit 7 is masked off, so a coil and a contact with the same modifier get the same prefix
  // letter.
  switch (modificateur & 0x7F) {
    case M_NEG: return "/#";
    case M_FRONT_MONTANT: return "P#";
    case M_FRONT_DESCENDANT: return "N#";
    case M_SET: return "S#";
    case M_RESET: return "R#";
    case M_FORCE: return "F#";
    case M_DEFORCE: return "U#";
    default: return "";
  }
}

std::string nom_sous_programme(int n) { return platform::get_text(adresse_nom_programme(projet().bloc, n), taille_nom_page); }

}  // namespace

std::string operande_texte(const operande& op) {
  const int type = op.type();
  if (type >= K_VIDE) return "";
  if (type <= TRANSITION) {
    int32_t indice = op.valeur();
    if (!indice_valide(indice)) return "";
    return prefixe(op.modificateur()) + fiche_projet(type, indice).symbole();
  }
  // Kinds 10 to 13 map to formats 0 to 3 by subtracting K_CONST_BIN.
  if (type >= K_CONST_BIN && type <= K_CONST_REEL) return constante_texte(op.masque(), type - K_CONST_BIN, op.valeur());
  if (type == K_SAUT) {
    uint8_t label[5] = {};
    // The label's characters, up to four, are stored as the value's four bytes.
    platform::put_i32(label, op.valeur());
    return "JUMP#" + platform::get_text(label, 4);
  }
  int programme = type >= 21 && type <= 28 ? type - 20 : type >= 39 && type <= 45 ? type - 30 : 0;
  // Kind 42 prints "CALL#SR12(name)"; code_appel reads the digits back and stops at the "(".
  if (programme != 0) return "CALL#SR" + std::to_string(programme) + "(" + nom_sous_programme(programme) + ")";
  if (type >= K_MOT_CLE_PREMIER) return mot_cle_affichage(type);
  return "";
}
