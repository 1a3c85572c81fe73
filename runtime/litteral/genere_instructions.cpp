/*
 * Fills the operands of each compiled line from its source token range once the statement kinds
 * are known. genere_instructions walks compilation's instructions alongside the page's compiled
 * lines and dispatches on each line's type. Helpers read operands with lit_operande, leave
 * expressions to compile_expression, and stop at the first fault recorded through
 * compilation::faute. Token item marks are cleared first, because lit_operande uses them to refuse
 * a token already taken.
 */
#include "runtime/litteral/mots_litteraux.h"
#include "platform/bytes.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/operande.h"
#include "shell/variables/types_donnees.h"

namespace {

// Prefix modifier keywords form the contiguous code range ML_NOT to ML_FST.
bool prefixe(int16_t code) { return code >= ML_NOT && code <= ML_FST; }

// The destination may not start with a prefix, but it takes any type and may be an array. Code 81
// must follow it, then at least one expression token. Only a non-array boolean destination makes a
// boolean line, so a boolean array of 8 compiles as numeric.
bool affectation(compilation& c, ligne_compil& l, const instruction_source& s) {
  if (prefixe(c.code(s.premier))) {
    c.faute(titre_modificateur, "", ERREUR, s.premier, s.premier);
    return false;
  }
  int suivant;
  lecture_operande lecture{0xFF, true, 0, s.fin};
  if (!lit_operande(c, s.premier, lecture, l.destination(), suivant)) return false;
  if (suivant >= s.fin || c.code(suivant) != 81) {
    // The fault points at the token found, or at the statement's last token when the operand
    // consumed them all.
    c.faute(titre_affectation, "", ERREUR, suivant < s.fin ? suivant : s.fin - 1, suivant < s.fin ? suivant : s.fin - 1);
    return false;
  }
  if (suivant + 1 >= s.fin) {
    c.faute(titre_affectation, "", ERREUR, suivant, suivant);
    return false;
  }
  const operande_compile& d = l.destination();
  const bool booleenne = (d.masque() & T_BOOL) && d.taille_tableau() < 2;
  l.type(booleenne ? I_BOOLEEN : I_NUMERIQUE);
  return compile_expression(c, l, suivant + 1, s.fin,
                            booleenne ? sorte_expression::booleenne : sorte_expression::numerique);
}

// If and While: the condition between the keyword and its Then or Do.
bool condition(compilation& c, ligne_compil& l, const instruction_source& s, int16_t fin_attendue,
               const char* message) {
  // The closing keyword must be the last token, with at least one token before it after the
  // opening keyword, so "If Then" alone is refused.
  if (c.code(s.fin - 1) != fin_attendue || s.fin - 1 <= s.premier + 1) {
    c.faute(titre_editeur, message, ERREUR, s.premier, s.fin - 1);
    return false;
  }
  return compile_expression(c, l, s.premier + 1, s.fin - 1, sorte_expression::booleenne);
}

// Any token left after a complete statement is a fault covering the rest of it.
bool rien_ne_suit(compilation& c, int suivant, const instruction_source& s) {
  if (suivant >= s.fin) return true;
  c.faute(titre_operateur, "", ERREUR, suivant, s.fin - 1);
  return false;
}

// Reads a For loop: a(0) is the counter (integer or float, no array), b(0) the start, a(1) the
// limit and b(1) the step. The last three must match the counter's mask.
bool boucle_pour(compilation& c, ligne_compil& l, const instruction_source& s) {
  int i;
  if (!lit_operande(c, s.premier + 1, {T_INT | T_FLOAT, false, 0, s.fin}, l.a(0), i)) return false;
  const uint8_t type = l.a(0).masque();
  // Kinds above 6 are constants, which cannot serve as a counter.
  if (l.a(0).type() > 6) {
    c.faute_jeton(titre_type_variable, s.premier + 1);
    return false;
  }
  if (i >= s.fin || c.code(i) != 81) {
    c.faute(titre_affectation, "", ERREUR, i < s.fin ? i : s.fin - 1, i < s.fin ? i : s.fin - 1);
    return false;
  }
  if (!lit_operande(c, i + 1, {type, false, 0, s.fin}, l.b(0), i)) return false;
  if (i >= s.fin || c.code(i) != ML_TO) {
    c.faute(titre_editeur, texte_association, ERREUR, i < s.fin ? i : s.fin - 1, s.fin - 1);
    return false;
  }
  if (!lit_operande(c, i + 1, {type, false, 0, s.fin}, l.a(1), i)) return false;
  if (i < s.fin && c.code(i) == ML_STEP) {
    if (!lit_operande(c, i + 1, {type, false, 0, s.fin}, l.b(1), i)) return false;
  } else {
    // Without Step, the step is the constant 1 in the counter's type, stored as a bit pattern for
    // float.
    operande_compile& pas = l.b(1);
    pas.masque(type);
    pas.type(type == T_FLOAT ? K_CONST_REEL : K_CONST_DEC);
    pas.valeur(type == T_FLOAT ? platform::float_bits(1.0f) : 1);
  }
  return rien_ne_suit(c, i, s);
}

// Set and Reset take only booleans, while ML_UNF takes any type. The target must be a variable
// with no bit number, and the keyword becomes its modifier: any word other than Set or Reset gives
// M_DEFORCE.
bool forcage(compilation& c, ligne_compil& l, const instruction_source& s) {
  const int16_t mot = c.code(s.premier);
  const uint8_t types = mot == ML_UNF ? 0xFF : T_BOOL;
  int suivant;
  if (!lit_operande(c, s.premier + 1, {types, false, 0, s.fin}, l.destination(), suivant)) return false;
  operande_compile& d = l.destination();
  if (d.type() > 6 || d.bit() != operande_compile::sans_bit) {
    c.faute_jeton(titre_type_variable, s.premier + 1);
    return false;
  }
  d.modificateur(mot == ML_SET ? M_SET : mot == ML_RESET ? M_RESET : M_DEFORCE);
  return rien_ne_suit(c, suivant, s);
}

bool appel(compilation& c, ligne_compil& l, const instruction_source& s) {
  const int cible = s.premier + 1;
  // The target must be one of the codes ML_SR1 to ML_SR15. The line's link stores its offset from
  // ML_CALL.
  if (cible >= s.fin || c.code(cible) < ML_SR1 || c.code(cible) > ML_SR15) {
    c.faute(titre_editeur, texte_association, ERREUR, s.premier, s.premier);
    return false;
  }
  l.lien(c.code(cible) - ML_CALL);
  return rien_ne_suit(c, cible + 1, s);
}

}  // namespace

bool genere_instructions(compilation& c) {
  for (int i = 0; i < c.j.nombre; ++i) c.jeton(i).item = -1;
  for (int n = 0; n < c.nombre_instructions; ++n) {
    ligne_compil& l = c.lignes[n];
    const instruction_source& s = c.instructions[static_cast<size_t>(n)];
    bool correct = true;
    switch (l.type()) {
      case I_AFFECTATION: correct = affectation(c, l, s); break;
      case I_SI: correct = condition(c, l, s, ML_THEN, texte_alors); break;
      case I_TANT_QUE: correct = condition(c, l, s, ML_DO, texte_faire); break;
      case I_POUR: correct = boucle_pour(c, l, s); break;
      case I_FORCAGE: correct = forcage(c, l, s); break;
      case I_APPEL: correct = appel(c, l, s); break;
      // Closing and Else statements carry no operands.
      case I_FIN_SI:
      case I_FIN_TANT_QUE:
      case I_SUIVANT:
      case I_SINON: break;
      default:
        // An unknown statement type records only a range, with no journal line.
        c.faute(nullptr, "", 0, s.premier, s.fin - 1);
        correct = false;
        break;
    }
    if (!correct) return false;
  }
  return true;
}
