/*
 * Classifies one token of literal program text into the codes the compiler stores and the class
 * the editor colours. classe_texte_jeton tries, in order: the colon ending an instruction, a
 * single separator character, a literal keyword, a numeric or quoted constant, a codec keyword, a
 * project symbol and a quoted subroutine name. The first match wins, so a text read as a keyword
 * is never taken as a symbol. A keyword's canonical spelling comes back when the typed case
 * differs.
 */
#include "runtime/litteral/mots_litteraux.h"

#include <vector>

#include "runtime/litteral/couleurs_litteral.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/codec/constantes.h"
#include "shell/codec/mots_cles.h"
#include "shell/codec/symboles.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/operande.h"

couleurs_syntaxe couleurs_litteral;

// Order matters: each keyword's code is ML_IF plus its index, and the spelling here is the one
// written back.
const char* const mots_litteraux[nombre_mots_litteraux] = {
    "If",  "While", "For",   "End_If", "End_While", "Next", "Else", "Then", "Do",   "To",   "Step", "Not",  "Re",
    "Fe",  "Fst",   "Set",   "Reset",  "UnF",       "Call", "Sr1",  "Sr2",  "Sr3",  "Sr4",  "Sr5",  "Sr6",  "Sr7",
    "Sr8", "Sr9",   "Sr10",  "Sr11",   "Sr12",      "Sr13", "Sr14", "Sr15", "And",  "Or",   "Xor"};

namespace {

// Where the single characters are stored among the operator codes.
int16_t code_separateur(size_t position) {
  // Maps a position in caracteres_separateurs to its stored code. The eight characters from "<" to
  // "%" take operator codes; the rest keep 300 plus their position, so "(" gives 300 and "[" gives
  // 315.
  switch (position) {
    case 5: return 82;   // <
    case 6: return 80;   // >
    case 7: return 81;   // =
    case 8: return 50;   // +
    case 9: return 51;   // -
    case 10: return 52;  // *
    case 11: return 53;  // /
    case 12: return 98;  // %
    default: return static_cast<int16_t>(S_PAR_OUVRANTE + position);
  }
}

// Constants begin with a digit, a minus sign and a digit, or a double quote
// (an object or page name), so that no symbol is ever read as a number.
bool forme_constante(std::string_view t) {
  auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  if (t.empty()) return false;
  if (chiffre(t[0]) || t[0] == '"') return true;
  return t.size() > 1 && t[0] == '-' && (chiffre(t[1]) || t[1] == '.');
}

}  // namespace

bool mot_cle_refuse(int code) {
  return code == 90 || code == 95 || (code >= 104 && code <= 107);
}

jeton_classe classe_texte_jeton(std::string_view texte) {
  jeton_classe r;
  if (texte.empty()) return r;
  if (texte == ":") {
    r.classe = classe_jeton::fin_instruction;
    r.code = r.code_lu = 400;
    return r;
  }
  if (texte.size() == 1) {
    size_t p = caracteres_separateurs.find(texte[0]);
    if (p != std::string_view::npos) {
      r.classe = classe_jeton::separateur;
      r.code_lu = static_cast<int16_t>(S_PAR_OUVRANTE + p);
      r.code = code_separateur(p);
      return r;
    }
  }
  const std::string haut = platform::cp1252_upper(texte);
  // The keywords are upper-cased once, on the first call, so matching ignores letter case.
  static const std::vector<std::string> mots_haut = [] {
    std::vector<std::string> v;
    for (const char* m : mots_litteraux) v.push_back(platform::cp1252_upper(m));
    return v;
  }();
  for (int i = 0; i < nombre_mots_litteraux; ++i) {
    if (mots_haut[static_cast<size_t>(i)] != haut) continue;
    r.classe = classe_jeton::mot_cle;
    r.code_lu = static_cast<int16_t>(ML_IF + i);
    // And, Or and Xor are stored as 60, 61 and 62; every other keyword keeps its 250-based code.
    // Typing "if" returns ecriture "If".
    r.code = r.code_lu >= ML_AND ? static_cast<int16_t>(60 + (r.code_lu - ML_AND)) : r.code_lu;
    if (texte != mots_litteraux[i]) r.ecriture = mots_litteraux[i];
    return r;
  }
  if (forme_constante(texte)) {
    // A quoted name is read in upper case, a number as typed.
    std::string copie(texte[0] == '"' ? haut : std::string(texte));
    int32_t valeur = 0;
    int type = texte_constante(copie, T_INT | T_FLOAT, valeur);
    if (type >= K_CONST_BIN && type <= K_CONST_REEL) {
      r.classe = classe_jeton::constante;
      r.code = r.code_lu = static_cast<int16_t>(type);
      r.valeur = valeur;
      return r;
    }
  }
  std::string mot = haut;
  int code = code_mot_cle(mot);
  if (code >= 0 && !mot_cle_refuse(code)) {
    r.classe = classe_jeton::fonction;
    r.code = r.code_lu = static_cast<int16_t>(code);
    if (mot != texte) r.ecriture = mot;
    return r;
  }
  // A symbol is looked up only while a project is open and the text has no "#". It is taken when
  // its index is not negative and its type is below 7, and that type becomes the code.
  if (projet().bloc != nullptr && texte.find('#') == std::string_view::npos) {
    int16_t indice = code_symbole(texte, aucune_variable, aucune_variable, aucun_prefixe);
    if (indice >= 0 && dernier_symbole.type < 7) {
      r.classe = classe_jeton::symbole;
      r.code = r.code_lu = dernier_symbole.type;
      r.valeur = indice;
      return r;
    }
  }
  if (projet().bloc != nullptr && texte.size() > 2 && texte.front() == '\'' && texte.back() == '\'') {
    std::string_view nom = texte.substr(1, texte.size() - 2);
    // Program slots from 1 are compared with the text between the quotes. Slot p gives ML_CALL
    // plus p, the code of the matching Sr: slot 3 gives 271, which is Sr3.
    for (int p = 1; p < nombre_programmes; ++p) {
      std::string programme = platform::get_text(adresse_nom_programme(projet().bloc, p), taille_nom_page);
      if (texte_egal(nom, programme) != 0) {
        r.classe = classe_jeton::sous_programme;
        r.code = r.code_lu = static_cast<int16_t>(ML_CALL + p);
        return r;
      }
    }
  }
  // When no test matches, the class stays inconnu with code -1.
  return r;
}

int couleur_classe(classe_jeton c) {
  const couleurs_syntaxe& k = couleurs_litteral;
  switch (c) {
    case classe_jeton::fin_instruction:
    case classe_jeton::separateur: return k.separateur;
    case classe_jeton::mot_cle: return k.mot_cle;
    case classe_jeton::constante:
    case classe_jeton::sous_programme: return k.constante;
    case classe_jeton::fonction: return k.fonction;
    case classe_jeton::symbole: return k.symbole;
    default: return -1;
  }
}
