/*
 * Turns the text typed into an operand field into an operand by trying three readings in order: a
 * constant, then a call or keyword, then a symbol. The operand's mask decides which readings are
 * tried. Each reading writes into a copy, and the first one that returns a non-negative code is
 * kept. That copy must then pass a type check against the mask before it replaces the caller's
 * operand. A text that no reading accepts, or that has the wrong type, journals a red line and
 * returns a negative code.
 */
#include "shell/codec/texte_operande.h"
#include "platform/tr_text.h"

#include <cstring>

#include "platform/text_codec.h"
#include "shell/codec/appels.h"
#include "shell/codec/constantes.h"
#include "shell/codec/mots_cles.h"
#include "shell/codec/symboles.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/types_donnees.h"

namespace {

constexpr uint8_t type_saut = 30;

void signale(const char* titre, const std::string& texte, int masque) {
  erreur_type(titre, platform::cp1252_to_utf8(texte).c_str(), masque);
}

// The four label bytes that follow "Jump#", zero-filled.
int32_t octets_label(const std::string& texte) {
  uint8_t octets[4] = {};
  std::memcpy(octets, texte.data() + 5, std::min<size_t>(4, texte.size() - 5));
  return platform::get_i32(octets);
}

}  // namespace

int texte_operande(std::string& texte, operande& op) {
  if (texte.empty()) {
    op.type(K_VIDE);
    return 1;
  }
  // Worked on a copy: a refused text leaves the caller's operand as it was.
  operande essai = op;
  const uint8_t masque = op.masque();
  const uint8_t famille = op.modificateur();
  int resultat = -1;
  bool trouve = false;

  // Constants are tried only under a mask of at most 15, and only when the modifier family lacks
  // M_INHIBE.
  if (masque <= 15 && !(famille & M_INHIBE)) {
    int32_t valeur;
    resultat = texte_constante(texte, masque, valeur);
    if (resultat >= 0) {
      essai.type(static_cast<uint8_t>(resultat));
      essai.valeur(valeur);
      trouve = true;
    }
  }
  // The call table is used when T_BOOL is also set, and the keyword table only when the mask is
  // exactly T_INSTR. Under any other mask, resultat keeps the code left by the constant step, or
  // -1.
  if (!trouve && (masque & T_INSTR)) {
    if (masque & T_BOOL) resultat = code_appel(texte);
    else if (masque == T_INSTR) resultat = code_mot_cle(texte);
    if (resultat >= 0) {
      essai.type(static_cast<uint8_t>(resultat));
      // Only the jump kind (type 30) carries a value, which is its label bytes. Every other call
      // or keyword stores 0.
      essai.valeur(resultat == type_saut ? octets_label(texte) : 0);
      trouve = true;
    }
  }
  if (!trouve && (masque & (T_BOOL | T_INT | T_FLOAT | T_STEP))) {
    // code_symbole reports through the global dernier_symbole, so it must be read right after this
    // call and before any other symbol lookup.
    resultat = code_symbole(texte, aucune_variable, aucune_variable, famille);
    if (resultat >= 0) {
      essai.type(dernier_symbole.type);
      essai.valeur(dernier_symbole.indice);
      essai.modificateur(dernier_symbole.modificateur);
      trouve = true;
    }
  }
  if (!trouve) {
    signale(UI_TEXT("messages", "Typing Error..."), texte, masque);
    // Returns the last negative code, so the caller sees why the last reading failed.
    return resultat;
  }
  // The forcing flag of any variable is a boolean.
  if (essai.type() < 20 && !(code_type_donnees(essai.type()) & masque) &&
      !(masque == T_BOOL && essai.modificateur() == M_FORCE)) {
    signale("Inad\xC3\xA9quate Type", texte, masque);
    return -1;
  }
  op = essai;
  return resultat;
}
