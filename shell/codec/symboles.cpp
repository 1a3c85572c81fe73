/*
 * Resolves typed symbols against the project's variable tables. cherche_symbole splits off a
 * modifier prefix, checks it against the contact or coil family, then searches every kind.
 * code_symbole wraps it, recording the result in dernier_symbole and journalling a misplaced "#"
 * or a symbol already in use.
 */
#include "shell/codec/symboles.h"

#include "platform/tr_text.h"

#include <string>

#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"

constinit thread_local symbole_trouve dernier_symbole;

namespace {

constexpr int rouge = 12;

// The stored modifier of a prefix letter, -1 when the family refuses it.
int modificateur_prefixe(char lettre, bool bobine) {
  if (!bobine) {
    switch (lettre) {
      case '/': return M_NEG;
      case 'P': return M_FRONT_MONTANT;
      case 'N': return M_FRONT_DESCENDANT;
      case 'F': return M_FORCE;
    }
  } else {
    switch (lettre) {
      // Coil prefixes keep the M_INHIBE bit, which is how the family marks coils.
      case '/': return M_INHIBE | M_NEG;
      case 'S': return M_INHIBE | M_SET;
      case 'R': return M_INHIBE | M_RESET;
      case 'U': return M_INHIBE | M_DEFORCE;
    }
  }
  return -1;
}

}  // namespace

const char* nom_type_variable(int type) {
  static const char* const noms[nombre_types_var] = {
      UI_TEXT("variables", "Inputs"), UI_TEXT("variables", "Outputs"), UI_TEXT("variables", "Bits"),
      UI_TEXT("variables", "Integers"), UI_TEXT("variables", "Reals"), UI_TEXT("variables", "Steps"),
      UI_TEXT("variables", "Transitions")};
  return type >= 0 && type < nombre_types_var ? noms[type] : "";
}

resultat_symbole cherche_symbole(std::string_view texte, int type_saute, int indice_saute, int famille) {
  if (texte.empty()) return {-3, {}};
  size_t diese = texte.find('#');
  // A "#" must be the second character, after a single prefix letter, and only in a family that
  // takes prefixes.
  if (diese != std::string_view::npos && (famille == aucun_prefixe || diese != 1)) return {-2, {}};
  // Without a prefix, the modifier is only the family's coil bit.
  int modificateur = famille & M_INHIBE;
  std::string_view symbole = texte;
  if (diese == 1) {
    // The letter is case-sensitive, so "p#X" is refused with -1.
    modificateur = modificateur_prefixe(texte[0], (famille & M_INHIBE) != 0);
    if (modificateur < 0) return {-1, {}};
    symbole = texte.substr(2);
  }
  // Index outside, kind inside: a symbol defined under two kinds resolves to
  // the lower index.
  for (int i = 0; i < variables_par_type; ++i) {
    for (int k = 0; k < nombre_types_var; ++k) {
      // Skipping the variable being edited means its own current symbol is not found as a match.
      if (k == type_saute && i == indice_saute) continue;
      // texte_egal is case-sensitive and never matches an empty text, so "P#" alone is unknown
      // (-1).
      if (!texte_egal(symbole, fiche_projet(k, i).symbole())) continue;
      return {static_cast<int16_t>(i),
              {static_cast<uint8_t>(k), static_cast<uint16_t>(i), static_cast<uint8_t>(modificateur)}};
    }
  }
  return {-1, {}};
}

int16_t code_symbole(std::string_view texte, int type_saute, int indice_saute, int famille) {
  const resultat_symbole r = cherche_symbole(texte, type_saute, indice_saute, famille);
  // This is written on every call, so a failed lookup leaves type 128 there.
  dernier_symbole = r.trouve;
  if (r.code == -2) message_journal("Spreechless Character...", platform::cp1252_to_utf8(texte).c_str(), rouge);
  // A found symbol is reported as already used only when a specific variable is excluded, that is,
  // when its symbol is being set.
  if (r.code >= 0 && famille == aucun_prefixe && !(type_saute == aucune_variable && indice_saute == aucune_variable)) {
    // No prefix in this family: the text is the symbol.
    std::string titre = "Existing Symbol... " + platform::cp1252_to_utf8(texte) + "[" + nom_type_variable(r.trouve.type) + "]";
    message_journal(titre.c_str(), "", rouge);
  }
  return r.code;
}
