/*
 * Classifies every token of the compilation: sets its code and value, colours it and writes its
 * canonical spelling into the buffer. Tokens are grouped into statements split at end-of-statement
 * tokens, and each statement's compiled line gets its kind. Keywords go through mot_cle, which
 * keeps a stack of open IF, WHILE and FOR blocks and links openers, ELSE and closers in the
 * compiled lines. A mismatched or unclosed block clears structure_correcte rather than raising a
 * fault; the loop stops once en_faute is set, and many faults are raised only in mode 2.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/litteral/couleurs_litteral.h"
#include "runtime/litteral/mots_litteraux.h"
#include "runtime/litteral/tampon_texte.h"
#include "platform/text_codec.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/journal/message_journal.h"

namespace {

constexpr int operateurs_max = 15;

struct bloc_ouvert {
  int16_t sorte;  // ML_IF, ML_WHILE, ML_FOR
  int instruction;
};

// True past the last token, at an end-of-statement token, or at a ":" token, which also ends a
// statement for these placement rules.
bool fin_instruction(const compilation& c, int i) {
  if (i >= c.j.nombre) return true;
  const jeton_litteral& k = c.j.table[static_cast<size_t>(i)];
  return k.code == J_FIN_INSTRUCTION || std::strcmp(k.texte, ":") == 0;
}

void colore_jeton(compilation& c, int i, int couleur) {
  const jeton_litteral& k = c.jeton(i);
  c.t.selectionne(k.position, k.position + k.longueur);
  c.t.colore_selection(couleur);
}

// Keyword rules: where it may stand, what must follow it, and the blocks.
void mot_cle(compilation& c, int i, int16_t code, std::vector<bloc_ouvert>& blocs) {
  // The statement being built is the last one opened by classe_jetons.
  const int s = c.nombre_instructions - 1;
  ligne_compil& l = c.lignes[s];
  const bool premier = c.instructions[static_cast<size_t>(s)].premier == i;
  const bool seul = code == ML_END_IF || code == ML_END_WHILE || code == ML_NEXT || code == ML_ELSE ||
                    code == ML_THEN || code == ML_DO;
  const bool en_tete = code <= ML_ELSE;
  // A misplaced keyword is only a notice in mode 2, and it then takes no part in the block
  // structure.
  if (c.mode == 2 && ((en_tete && !premier) || (seul && !fin_instruction(c, i + 1)))) {
    c.faute(titre_separateur, platform::cp1252_to_utf8(platform::cp1252_upper(c.jeton(i).texte)).c_str(), AVIS, i, i);
    return;
  }
  // The line's kind is set even when the closer is unmatched; on a match, the opener is popped and
  // the two lines are linked to each other.
  auto ferme = [&](int16_t sorte, int16_t type) {
    l.type(type);
    if (blocs.empty() || blocs.back().sorte != sorte) {
      c.structure_correcte = false;
      return;
    }
    const int ouvrant = blocs.back().instruction;
    blocs.pop_back();
    c.lignes[ouvrant].lien(s);
    l.lien(ouvrant);
  };
  switch (code) {
    case ML_IF:
    case ML_WHILE:
    case ML_FOR:
      blocs.push_back({code, s});
      l.type(code);
      break;
    case ML_ELSE:
      l.type(I_SINON);
      if (blocs.empty() || blocs.back().sorte != ML_IF) {
        c.structure_correcte = false;
        break;
      }
      c.lignes[blocs.back().instruction].lien(s);
      l.lien(blocs.back().instruction);
      // The ELSE replaces the IF on the stack, so the matching END IF closes against the ELSE.
      blocs.back().instruction = s;
      break;
    case ML_END_IF: ferme(ML_IF, I_FIN_SI); break;
    case ML_END_WHILE: ferme(ML_WHILE, I_FIN_TANT_QUE); break;
    case ML_NEXT: ferme(ML_FOR, I_SUIVANT); break;
    case ML_SET:
    case ML_RESET:
    case ML_UNF:
      // The kind is set only when the keyword starts the statement.
      if (premier) l.type(I_FORCAGE);
      break;
    case ML_CALL:
      if (premier) l.type(I_APPEL);
      break;
    default: break;
  }
}

void caracteres_inconnus(compilation& c, int i) {
  const std::string haut = platform::cp1252_upper(c.jeton(i).texte);
  const unsigned char* octets = reinterpret_cast<const unsigned char*>(c.jeton(i).texte);
  char texte[120];
  std::snprintf(texte, sizeof texte, "%s (code0=%d code1=%d)", platform::cp1252_to_utf8(haut).c_str(), octets[0],
                octets[0] ? octets[1] : 0);
  c.faute(titre_inconnu, texte, ERREUR, i, i);
}

}  // namespace

void classe_jetons(compilation& c) {
  std::vector<bloc_ouvert> blocs;
  // True when the next token that is not a separator opens a new statement.
  bool nouvelle = true;
  int operateurs = 0;
  c.nombre_instructions = 0;
  for (int i = 0; i < c.j.nombre && !c.en_faute; ++i) {
    jeton_litteral& k = c.jeton(i);
    // Tokens already coded as ends of statement only close the current statement.
    if (k.code == J_FIN_INSTRUCTION) {
      nouvelle = true;
      continue;
    }
    const jeton_classe classe = classe_texte_jeton(k.texte);
    if (classe.classe == classe_jeton::fin_instruction) {
      k.code = J_FIN_INSTRUCTION;
      colore_jeton(c, i, couleurs_litteral.separateur);
      nouvelle = true;
      continue;
    }
    if (nouvelle) {
      // With the table full, mode 2 reports it and every mode stops classifying.
      if (c.nombre_instructions >= lignes_compilees_max) {
        if (c.mode == 2) c.faute(titre_editeur, texte_structure, ERREUR, i, i);
        break;
      }
      const int s = c.nombre_instructions++;
      c.instructions[static_cast<size_t>(s)] = {i, i + 1};
      c.lignes[s].initialise();
      operateurs = 0;
      nouvelle = false;
    }
    instruction_source& source = c.instructions[static_cast<size_t>(c.nombre_instructions - 1)];
    source.fin = i + 1;
    // The check runs before the token is counted, so in mode 2 the fault falls on the token that
    // follows the fifteenth operator-coded token (codes 50 to 173).
    if (operateurs >= operateurs_max && c.mode == 2) {
      char texte[60];
      std::snprintf(texte, sizeof texte, "%s (MAX=%d)", texte_trop_operandes, operateurs_max);
      c.faute(titre_editeur, texte, ERREUR, i, i);
      break;
    }
    k.code = classe.code;
    k.valeur = classe.valeur;
    k.item = -1;
    // The canonical spelling is written only when it has the same length, so the positions of
    // later tokens stay valid.
    if (!classe.ecriture.empty() && classe.ecriture.size() == static_cast<size_t>(k.longueur)) {
      c.t.selectionne(k.position, k.position + k.longueur);
      c.t.remplace_selection(classe.ecriture, couleur_classe(classe.classe));
      std::memcpy(k.texte, classe.ecriture.data(), classe.ecriture.size());
    }
    colore_jeton(c, i, couleur_classe(classe.classe));
    if (k.code >= 50 && k.code <= 173) ++operateurs;
    switch (classe.classe) {
      case classe_jeton::mot_cle: mot_cle(c, i, classe.code_lu, blocs); break;
      case classe_jeton::symbole:
        // A prefixed destination is still an assignment, refused later for its prefix.
        if (source.premier == i || (source.premier == i - 1 && c.code(i - 1) >= ML_NOT && c.code(i - 1) <= ML_FST))
          c.lignes[c.nombre_instructions - 1].type(I_AFFECTATION);
        break;
      case classe_jeton::inconnu:
        if (c.mode == 2) caracteres_inconnus(c, i);
        break;
      default: break;
    }
  }
  // A block still open at the end also marks the structure as incorrect.
  if (!blocs.empty()) c.structure_correcte = false;
}
