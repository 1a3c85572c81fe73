/*
 * Reads one operand starting at a token index. It takes an optional prefix turned into a modifier,
 * then a kind code 0 to 13, then optional ",index", ".bit" and "[size]" suffixes and any unclaimed
 * closing parentheses. Every token used is stamped with the reading's item, so a token cannot
 * serve two operands. The final type is checked against the accepted mask, and the index of the
 * next token is returned in suivant.
 */
#include "runtime/litteral/mots_litteraux.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/operande.h"
#include "shell/variables/types_donnees.h"

// An index outside the table records a fault instead of writing.
bool marque_jeton(compilation& c, int i, int16_t item) {
  if (i >= jetons_max) {
    c.faute(titre_editeur, texte_tampon_plein, ERREUR, i, i);
    return false;
  }
  if (i < 0) {
    c.faute(titre_editeur, texte_tampon_vide, ERREUR, i, i);
    return false;
  }
  c.jeton(i).item = item;
  return true;
}

namespace {

uint8_t modificateur_prefixe(int16_t code) {
  switch (code) {
    case ML_NOT: return M_NEG;
    case ML_RE: return M_FRONT_MONTANT;
    case ML_FE: return M_FRONT_DESCENDANT;
    case ML_FST: return M_FORCE;
    default: return 0;
  }
}

}  // namespace

bool lit_operande(compilation& c, int i, const lecture_operande& l, operande_compile& op, int& suivant) {
  op.vide();
  const int fin = l.limite;
  // The fault goes on token k, or on the last token before the limit once k has passed it.
  auto refuse = [&](const char* titre, int k) {
    c.faute_jeton(titre, k < fin ? k : fin - 1);
    return false;
  };
  if (i >= fin) return refuse(titre_type_variable, i - 1);
  const uint8_t m = modificateur_prefixe(c.code(i));
  if (m != 0) {
    if (!marque_jeton(c, i, l.item)) return false;
    if (++i >= fin) return refuse(titre_type_variable, i - 1);
  }
  // A token already stamped ends the read. After a prefix the fault goes on the prefix; otherwise
  // only a range is recorded, with no journal line.
  if (c.jeton(i).item >= 0) {
    // A prefix stands only before a variable or a constant, never before a group.
    if (m != 0) c.faute(titre_variable, "", ERREUR, i - 1, i - 1);
    else c.faute(nullptr, "", 0, i, i);
    return false;
  }
  const int16_t sorte = c.code(i);
  if (sorte < 0 || sorte > 13) return refuse(titre_type_variable, i);
  if (!marque_jeton(c, i, l.item)) return false;
  // Kinds 0 to 6 are variables and 7 to 13 are constants.
  const bool variable = sorte <= 6;
  const int jeton_operande = i;
  uint8_t type = static_cast<uint8_t>(masque_type(sorte));
  op.type(sorte);
  op.valeur(c.jeton(i).valeur);
  int j = i + 1;
  if (j < fin && c.code(j) == S_VIRGULE) {
    if (!variable) return refuse(titre_type_variable, jeton_operande);
    // The index after a comma must be a token of code 3.
    if (j + 1 >= fin || c.code(j + 1) != 3) return refuse(titre_type_indice, j + 1);
    op.indice(static_cast<int16_t>(c.jeton(j + 1).valeur));
    if (!marque_jeton(c, j, l.item) || !marque_jeton(c, j + 1, l.item)) return false;
    j += 2;
  }
  if (j < fin && c.code(j) == S_POINT) {
    // A bit suffix needs a variable that is neither boolean nor float, and a decimal constant from
    // 0 to 31. It turns the operand boolean: "x.5" gives bit 5 and mask T_BOOL.
    if (!variable || (type & (T_BOOL | T_FLOAT))) return refuse(titre_type_variable, jeton_operande);
    const int32_t bit = j + 1 < fin ? c.jeton(j + 1).valeur : -1;
    if (j + 1 >= fin || c.code(j + 1) != K_CONST_DEC || bit < 0 || bit > 31) return refuse(titre_type_bit, j + 1);
    op.bit(static_cast<uint8_t>(bit));
    type = T_BOOL;
    if (!marque_jeton(c, j, l.item) || !marque_jeton(c, j + 1, l.item)) return false;
    j += 2;
  }
  if (j < fin && c.code(j) == S_CROCHET_OUVRANT) {
    if (!variable || !l.tableau_permis) return refuse(titre_type_variable, jeton_operande);
    const int32_t n = j + 1 < fin ? c.jeton(j + 1).valeur : 0;
    // The size is a decimal constant from 2 to 100 followed by the closing bracket, so "[8]" takes
    // three tokens.
    if (j + 2 >= fin || c.code(j + 1) != K_CONST_DEC || n < 2 || n > 100 || c.code(j + 2) != S_CROCHET_FERMANT)
      return refuse(titre_type_tableau, j + 1);
    op.taille_tableau(static_cast<int16_t>(n));
    // A boolean array without a bit is also accepted where integers are, as a word.
    if (type == T_BOOL && op.bit() == operande_compile::sans_bit) type = T_BOOL | T_INT;
    for (int k = j; k < j + 3; ++k)
      if (!marque_jeton(c, k, l.item)) return false;
    j += 3;
  }
  // A forced-state test reads as a boolean whatever the variable's type.
  if (m == M_FORCE) type = T_BOOL;
  // Closing parentheses that no item has claimed are absorbed into this operand.
  while (j < fin && c.code(j) == S_PAR_FERMANTE && c.jeton(j).item < 0) {
    if (!marque_jeton(c, j, l.item)) return false;
    ++j;
  }
  if ((type & l.types_acceptes) == 0) return refuse(titre_type_variable, jeton_operande);
  const bool tableau = op.taille_tableau() > 1;
  const bool front = (m & (M_FRONT_MONTANT | M_FRONT_DESCENDANT)) != 0;
  // Not, RE and FE on an array need a boolean type. Edges also need a plain variable with no bit
  // number.
  if (((m & (M_NEG | M_FRONT_MONTANT | M_FRONT_DESCENDANT)) && tableau && !(type & T_BOOL)) ||
      (front && (!variable || tableau || op.bit() != operande_compile::sans_bit))) {
    c.faute(titre_variable, "", ERREUR, jeton_operande, jeton_operande);
    return false;
  }
  op.masque(type);
  op.modificateur(m);
  suivant = j;
  return true;
}
