/*
 * Compiles one expression into the numbered items of a compiled line. Each item is an operator
 * with operands a and b, and each operand is either read from tokens or a reference to an earlier
 * item. compile first checks that every token is allowed for the expression's kind and records
 * each token's parenthesis depth. It then reduces operators from the deepest level outwards, group
 * by group in a fixed order, left to right. Each token's item field names the item that used it,
 * which lets a later operator find a neighbour already reduced. With no operator, the expression
 * is one operand; in every case all tokens must end up in the last item.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "runtime/litteral/mots_litteraux.h"
#include "runtime/litteral/compilation.h"
#include "runtime/litteral/messages_litteral.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/operande.h"

namespace {

// Going past this cap raises a fault with no title.
constexpr int items_expression_max = 14;

// Reduction order: one group per level, the operators of a group taken
// together from left to right.
using groupe = std::vector<int16_t>;

// Each boolean operator has a level of its own, and earlier codes reduce first.
const std::vector<groupe>& ordre_booleen() {
  static const std::vector<groupe> ordre = {{50}, {51}, {52}, {53}, {98}, {82}, {80}, {81}, {84}, {83},
                                            {85}, {86}, {87}, {88}, {89}, {97}, {60}, {61}, {62}};
  return ordre;
}

const std::vector<groupe>& ordre_numerique() {
  static const std::vector<groupe> ordre = [] {
    std::vector<groupe> o;
    for (int f : {54, 55, 56, 57, 58, 59, 63, 64, 65, 66, 70, 76, 78, 68, 69, 79, 96, 71, 72, 73, 74, 75, 77, 67, 93,
                  99, 100, 101, 103, 102, 108, 109})
      o.push_back({static_cast<int16_t>(f)});
    for (int f = 110; f <= 127; ++f) o.push_back({static_cast<int16_t>(f)});
    for (int f = 129; f <= 139; ++f) o.push_back({static_cast<int16_t>(f)});
    for (int f : {141, 140, 142, 143}) o.push_back({static_cast<int16_t>(f)});
    for (int f = 150; f <= 157; ++f) o.push_back({static_cast<int16_t>(f)});
    for (int f = 160; f <= 166; ++f) o.push_back({static_cast<int16_t>(f)});
    for (int f = 170; f <= 173; ++f) o.push_back({static_cast<int16_t>(f)});
    // After every function code, 52 and 53 share a level, as do 50 and 51, so each pair reduces
    // left to right together.
    o.push_back({52, 53});
    o.push_back({98});
    o.push_back({50, 51});
    o.push_back({60});
    o.push_back({61});
    o.push_back({62});
    return o;
  }();
  return ordre;
}

bool accepte_booleen(int16_t code) {
  switch (code) {
    case 50: case 51: case 52: case 53: case 98: case 80: case 81: case 82: case 83: case 84: case 85: case 86:
    case 87: case 88: case 89: case 97: case 60: case 61: case 62: case S_PAR_OUVRANTE: case S_PAR_FERMANTE:
    case S_VIRGULE: case S_POINT: case ML_NOT: case ML_RE: case ML_FE: case ML_FST:
      return true;
    default: return false;
  }
}

// Codes written as function calls, op ( a ; b ), in a numeric expression.
bool fonction_numerique(int16_t code) {
  return (code >= 54 && code <= 59) || (code >= 63 && code <= 79) || code == 93 || code == 96 ||
         (code >= 99 && code <= 103) || (code >= 108 && code <= 127) || (code >= 129 && code <= 143) ||
         (code >= 150 && code <= 157) || (code >= 160 && code <= 166) || (code >= 170 && code <= 173);
}

bool accepte_numerique(int16_t code) {
  if (fonction_numerique(code)) return true;
  switch (code) {
    case 50: case 51: case 52: case 53: case 98: case 60: case 61: case 62: case ML_NOT: case S_PAR_OUVRANTE:
    case S_PAR_FERMANTE: case S_VIRGULE: case S_POINT: case S_POINT_VIRGULE: case S_CROCHET_OUVRANT:
    case S_CROCHET_FERMANT:
      return true;
    default: return false;
  }
}

bool comparaison_ou_logique(int16_t code) { return (code >= 60 && code <= 62) || (code >= 80 && code <= 89) || code == 97; }
bool entiers_seuls(int16_t code) { return (code >= 60 && code <= 66) || (code >= 100 && code <= 103); }

constexpr int16_t FLOAT = 108, INT = 109, WRITEINI = 120;

struct expression {
  compilation& c;
  ligne_compil& l;
  int debut, fin;
  sorte_expression sorte;
  // Parenthesis depth of each token, indexed from debut.
  std::vector<int> profondeur;
  int items = 0;
  // Result mask of each item, read when a later operand refers to that item.
  std::array<uint8_t, 16> types_items{};
  uint8_t type_numerique = 0;     // fixed by the first operand read
  uint8_t types_numeriques = 0;   // set by the first operator

  bool booleenne() const { return sorte == sorte_expression::booleenne; }
  jeton_litteral& jeton(int i) { return c.jeton(i); }
  int16_t code(int i) const { return c.code(i); }

  // Tokens already used next to an operand go to the new item: they are the
  // chain of items that the operand stands for.
  void transmet(int i, int pas, int16_t item) {
    // E.g. in A op1 B op2 C, with op2 reduced first as item 0, op1's right operand finds B used,
    // and B, op2 and C all move to the new item.
    for (; i >= debut && i < fin && jeton(i).item >= 0; i += pas) jeton(i).item = item;
    int16_t parenthese = pas > 0 ? S_PAR_FERMANTE : S_PAR_OUVRANTE;
    for (; i >= debut && i < fin && code(i) == parenthese && jeton(i).item < 0; i += pas) jeton(i).item = item;
  }

  // An operand already reduced: a reference to the item that used its token.
  bool operande_chaine(int i, int pas, int16_t item, operande_compile& op) {
    const int16_t source = jeton(i).item;
    op.vide();
    op.type(operande_compile::type_item);
    op.valeur(source);
    // The reference takes the referenced item's result mask.
    op.masque(types_items[static_cast<size_t>(source)]);
    transmet(i, pas, item);
    return true;
  }

  bool droite(int p, int16_t item, uint8_t types, operande_compile& op) {
    int i = p + 1;
    if (i < fin && jeton(i).item >= 0) return operande_chaine(i, 1, item, op);
    // Unused opening parentheses before the right operand belong to this item; the read may run up
    // to the expression's end.
    while (i < fin && code(i) == S_PAR_OUVRANTE && jeton(i).item < 0)
      if (!marque_jeton(c, i++, item)) return false;
    int suivant;
    return lit_operande(c, i, {types, false, item, fin}, op, suivant);
  }

  bool gauche(int p, int16_t item, uint8_t types, operande_compile& op) {
    int i = p - 1;
    if (i < debut) {
      c.faute_jeton(titre_type_variable, p);
      return false;
    }
    if (jeton(i).item >= 0) return operande_chaine(i, -1, item, op);
    // Tokens can only be read forward, so this steps back over the operand's shape: closing
    // parentheses, a bracketed three-token suffix, a point and decimal constant, a comma and
    // code-3 token, a prefix operator. It then reads forward from the start found.
    int fin_operande = i;
    while (i > debut && code(i) == S_PAR_FERMANTE && jeton(i).item < 0) --i;
    if (i > debut + 2 && code(i) == S_CROCHET_FERMANT && code(i - 2) == S_CROCHET_OUVRANT) i -= 3;
    if (i > debut + 1 && code(i) == K_CONST_DEC && code(i - 1) == S_POINT) i -= 2;
    if (i > debut + 1 && code(i) == 3 && code(i - 1) == S_VIRGULE) i -= 2;
    if (i > debut && code(i - 1) >= ML_NOT && code(i - 1) <= ML_FST) --i;
    int suivant;
    if (!lit_operande(c, i, {types, false, item, fin_operande + 1}, op, suivant)) return false;
    // The read must end right at the operator, or the left side is not a single operand.
    if (suivant != fin_operande + 1) {
      c.faute_jeton(titre_type_variable, suivant);
      return false;
    }
    // Unused opening parentheses before the operand join the item.
    for (--i; i >= debut && code(i) == S_PAR_OUVRANTE && jeton(i).item < 0; --i)
      if (!marque_jeton(c, i, item)) return false;
    return true;
  }

  bool type_incorrect(int p) {
    c.faute_jeton(titre_type_variable, p);
    return false;
  }

  // Types of a numeric item's operands; the first operand read fixes the
  // expression's type, which every later operand must have.
  bool types_numeriques_item(int16_t op, operande_compile& a, operande_compile& b, int p) {
    if (op == WRITEINI) {
      // Only a variable has an initial value to write.
      if (a.type() < 0 || a.type() > 6) return type_incorrect(p - 1);
      if (b.type() == K_CONST_DEC) b.masque(a.masque());  // a count, not a value
      return true;
    }
    // INT marks both operands as float, and the expression becomes integer once the item is built;
    // FLOAT needs integer operands and makes it float.
    if (op == INT) {
      a.masque(T_FLOAT);
      b.masque(T_FLOAT);
      return true;
    }
    if (op == FLOAT) {
      if (a.masque() != T_INT) return type_incorrect(p - 1);
      if (b.masque() != T_INT) return type_incorrect(p + 1);
      return true;
    }
    // E.g. if the first right operand read is a float, every later operand must be a float too.
    if (type_numerique == 0) type_numerique = b.masque();
    if (b.masque() != type_numerique) return type_incorrect(p + 1);
    if (a.masque() != type_numerique) return type_incorrect(p - 1);
    return true;
  }

  bool item(int i) {
    const int16_t op = code(i);
    if (items >= items_expression_max) {
      c.faute(nullptr, "", 0, i, i);
      return false;
    }
    const int16_t k = static_cast<int16_t>(items);
    int p = i;
    const bool fonction = !booleenne() && fonction_numerique(op);
    // p becomes the first unused ";" after the "(" and stands where a binary operator would, so a
    // is read on its left and b on its right.
    if (fonction) {
      if (i + 1 >= fin || code(i + 1) != S_PAR_OUVRANTE) {
        c.faute(titre_parenthese_ouvrante, "", ERREUR, i, i);
        return false;
      }
      p = i + 2;
      while (p < fin && !(code(p) == S_POINT_VIRGULE && jeton(p).item < 0)) ++p;
      if (p >= fin) {
        c.faute(titre_separateur_operandes, "", ERREUR, i, i);
        return false;
      }
      int f = p + 1;
      while (f < fin && code(f) != S_PAR_FERMANTE) ++f;
      if (f >= fin) {
        c.faute(titre_parenthese_fermante, "", ERREUR, i, i);
        return false;
      }
    }
    uint8_t types;
    if (booleenne()) {
      // Codes 60 to 62 take boolean operands; the other boolean operators take integer or float
      // operands.
      types = (op >= 60 && op <= 62) ? uint8_t{T_BOOL} : uint8_t{T_INT | T_FLOAT};
    } else {
      // The first operator of a numeric expression fixes the types allowed for all later
      // operators, integer only when it is in entiers_seuls.
      if (types_numeriques == 0) types_numeriques = entiers_seuls(op) ? T_INT : (T_INT | T_FLOAT);
      types = types_numeriques;
      if (op == WRITEINI) types = T_BOOL | T_INT | T_FLOAT;
      if (op == FLOAT) types = T_INT;
      if (op == INT) types = T_INT | T_FLOAT;
    }
    operande_compile& a = l.a(k);
    operande_compile& b = l.b(k);
    if (!marque_jeton(c, i, k) || !marque_jeton(c, p, k)) return false;
    if (!droite(p, k, types, b) || !gauche(p, k, types, a)) return false;
    if (booleenne()) {
      // The two operands must share at least one type bit.
      if ((a.masque() & b.masque()) == 0) {
        c.faute(titre_types_melanges, "", ERREUR, i, i);
        return false;
      }
      // Comparison and logic items give a boolean; the others keep the left operand's mask.
      types_items[static_cast<size_t>(k)] = comparaison_ou_logique(op) ? uint8_t{T_BOOL} : a.masque();
    } else {
      if (!types_numeriques_item(op, a, b, p)) return false;
      if (op != WRITEINI && op != INT && op != FLOAT && a.masque() != b.masque()) {
        c.faute(titre_types_melanges, "", ERREUR, i, i);
        return false;
      }
      if (op == FLOAT) type_numerique = T_FLOAT;
      if (op == INT) type_numerique = T_INT;
      types_items[static_cast<size_t>(k)] = op == WRITEINI ? a.masque() : type_numerique;
      // E.g. a b value of 2050 needs an a value of 2, since 2050 / 1024 = 2.
      if (op >= 110 && op <= 119 && a.type() >= 10 && a.type() <= 13 && b.type() >= 10 && b.type() <= 13 &&
          a.valeur() != b.valeur() / 1024) {
        c.faute(nullptr, "", 0, i, i);
        return false;
      }
    }
    l.operateur(k, op);
    ++items;
    return true;
  }

  bool operande_seul() {
    int i = debut;
    // Leading parentheses go to item 0; a numeric operand may be an array.
    while (i < fin && code(i) == S_PAR_OUVRANTE)
      if (!marque_jeton(c, i++, 0)) return false;
    int suivant;
    const bool tableau = !booleenne();
    if (!lit_operande(c, i, {0xFF, tableau, 0, fin}, l.a(0), suivant)) return false;
    const operande_compile& d = l.destination();
    const operande_compile& s = l.a(0);
    // Array sizes above 1 must match the destination's, unless the operand is boolean.
    if (tableau && s.taille_tableau() > 1 && d.taille_tableau() > 1 && s.taille_tableau() != d.taille_tableau() &&
        !(s.masque() & T_BOOL)) {
      c.faute_jeton(titre_type_variable, i);
      return false;
    }
    l.type_resultat(booleenne() ? uint8_t{T_BOOL} : s.masque());
    return tous_utilises(0);
  }

  bool tous_utilises(int16_t dernier) {
    // A token left with any other item, or none, is reported as an operator fault.
    for (int i = debut; i < fin; ++i)
      if (jeton(i).item != dernier) {
        c.faute(titre_operateur, "", ERREUR, i, i);
        return false;
      }
    return true;
  }

  bool compile() {
    int niveau = 0, niveau_max = 0;
    profondeur.assign(static_cast<size_t>(fin - debut), 0);
    bool operateurs = false;
    for (int i = debut; i < fin; ++i) {
      const int16_t k = code(i);
      if (!((k >= 0 && k <= 13) || (booleenne() ? accepte_booleen(k) : accepte_numerique(k)))) {
        c.faute(titre_operateur, "", ERREUR, i, i);
        return false;
      }
      // A closing parenthesis below depth 0 stops the scan and leaves niveau negative, so the
      // balance check fails.
      if (k == S_PAR_FERMANTE && --niveau < 0) break;
      // "(" is stored before the increment and ")" after the decrement, so both sit at their
      // enclosing level.
      profondeur[static_cast<size_t>(i - debut)] = niveau;
      if (k == S_PAR_OUVRANTE) niveau_max = std::max(niveau_max, ++niveau);
      operateurs = operateurs || (k >= 50 && k <= 173);
    }
    if (niveau != 0) {
      c.faute(titre_parentheses, "", ERREUR, debut, fin - 1);
      return false;
    }
    if (!operateurs) return operande_seul();
    const auto& ordre = booleenne() ? ordre_booleen() : ordre_numerique();
    // At level d, every unused operator at depth d or deeper is reduced, so inner parentheses are
    // done first.
    for (int d = niveau_max; d >= 0; --d)
      for (const groupe& g : ordre)
        for (int i = debut; i < fin; ++i)
          if (jeton(i).item < 0 && profondeur[static_cast<size_t>(i - debut)] >= d &&
              std::find(g.begin(), g.end(), code(i)) != g.end() && !item(i))
            return false;
    if (items == 0) return operande_seul();
    // A numeric result takes the last item's type.
    l.type_resultat(booleenne() ? uint8_t{T_BOOL} : types_items[static_cast<size_t>(items - 1)]);
    return tous_utilises(static_cast<int16_t>(items - 1));
  }
};

}  // namespace

bool compile_expression(compilation& c, ligne_compil& l, int premier, int fin, sorte_expression sorte) {
  // No items yet and no types fixed.
  expression e{c, l, premier, fin, sorte, {}, 0, {}, 0, 0};
  return e.compile();
}
