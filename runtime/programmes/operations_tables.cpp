// The inline operations of the calculation block: table copies and searches,
// bit packing, and WriteIni. Element j of an operand is the variable at its
// working copy's index + j, of the same kind.
#include <algorithm>

#include "runtime/fonctions/calcul.h"
#include "runtime/programmes/bloc_calcul.h"
#include "runtime/programmes/lignes_liste.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

constexpr int elements_max = 32;

// How many of the n elements lie inside the kind's 32 variables. A range that
// leaves them is an INDICE error and is cut there: accesses outside read 0 and
// write nothing, and a huge or negative count must still end.
int32_t elements(const operande& op, int32_t n) {
  if (n <= 0) return 0;
  const int32_t debut = op.valeur();
  const int32_t place = !type_variable(op.type()) ? elements_max : (indice_valide(debut) ? elements_max - debut : 0);
  if (n > place) {
    if (type_variable(op.type())) erreur_execution = ERREUR_INDICE;
    return place;
  }
  return n;
}

// Built field by field, like the block's working copies.
operande element(const operande& op, int32_t j) {
  operande e;
  e.masque(op.masque());
  e.type(op.type());
  e.modificateur(op.modificateur());
  e.valeur(type_variable(op.type()) ? op.valeur() + j : op.valeur());
  return e;
}

int32_t lit_element(const operande& op, int32_t j) { return etat_operande(element(op, j)); }

int type_ecriture(const bloc_calcul& c) { return c.type == TYPE_REEL ? TYPE_REEL : TYPE_ENTIER; }

bool inferieur(const bloc_calcul& c, int32_t x, int32_t y) {
  return c.type == TYPE_REEL ? reel(x) < reel(y) : x < y;
}

void ecrit_position(const bloc_calcul& c, int32_t position) {
  ecrit_variable(c.ligne.operande_ligne(C_INDICE_R), position, TYPE_ENTIER);
}

int32_t longueur(const bloc_calcul& c) { return valeur_courante(c.ligne.operande_ligne(C_INDICE_1)); }

void copie_constante(bloc_calcul& c) {
  const int32_t n = elements(c.r, c.vb);
  for (int32_t j = 0; j < n; ++j) ecrit_variable(element(c.r, j), c.va, type_ecriture(c));
}

void cherche_egal(bloc_calcul& c) {
  const int32_t l = elements(c.a, longueur(c));
  for (int32_t j = 0; j < l; ++j) {
    const int32_t v = lit_element(c.a, j);
    if (v == c.vb) {
      ecrit_variable(c.r, v, c.type);
      ecrit_position(c, j);
      return;
    }
  }
  ecrit_position(c, -1);
}

// From the last element down, the first one not greater than B, else element 0.
void cherche_inferieur(bloc_calcul& c) {
  const int32_t l = elements(c.a, longueur(c));
  if (l == 0) {
    ecrit_position(c, -1);
    return;
  }
  int32_t j = l - 1;
  int32_t v = lit_element(c.a, j);
  while (j > 0 && inferieur(c, c.vb, v)) v = lit_element(c.a, --j);
  ecrit_variable(c.r, v, c.type);
  ecrit_position(c, j);
}

void cherche_superieur(bloc_calcul& c) {
  const int32_t l = elements(c.a, longueur(c));
  for (int32_t j = 0; j < l; ++j) {
    const int32_t v = lit_element(c.a, j);
    if (!inferieur(c, v, c.vb)) {
      ecrit_variable(c.r, v, c.type);
      ecrit_position(c, j);
      return;
    }
  }
  ecrit_position(c, -1);
}

void somme_table(bloc_calcul& c) {
  const int32_t n = elements(c.a, c.vb);
  if (c.type == TYPE_REEL) {
    float somme = 0.0f;
    for (int32_t j = 0; j < n; ++j) somme += reel(lit_element(c.a, j));
    ecrit_variable(c.r, bits_reel(somme), TYPE_REEL);
  } else {
    int32_t somme = 0;
    for (int32_t j = 0; j < n; ++j) somme = somme_32(somme, lit_element(c.a, j));
    ecrit_variable(c.r, somme, TYPE_ENTIER);
  }
}

// Overlapping ranges are copied from the end that does not overwrite unread elements.
void copie_table(bloc_calcul& c) {
  if (!type_variable(c.a.type()) || !type_variable(c.r.type())) {
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return;
  }
  const int32_t n = std::min(elements(c.a, c.vb), elements(c.r, c.vb));
  const int type = code_type_donnees(c.a.type());
  if (c.a.valeur() < c.r.valeur()) {
    for (int32_t j = n - 1; j >= 0; --j) ecrit_variable(element(c.r, j), lit_element(c.a, j), type);
  } else {
    for (int32_t j = 0; j < n; ++j) ecrit_variable(element(c.r, j), lit_element(c.a, j), type);
  }
}

void vers_bits(bloc_calcul& c) {
  const int32_t n = elements(c.r, c.vb);
  for (int32_t j = 0; j < n; ++j)
    ecrit_variable(element(c.r, j), static_cast<int32_t>((static_cast<uint32_t>(c.va) >> j) & 1u), TYPE_BOOLEEN);
}

void vers_mot(bloc_calcul& c) {
  const int32_t n = elements(c.a, c.vb);
  uint32_t mot = 0;
  for (int32_t j = 0; j < n; ++j)
    if (lit_element(c.a, j) & 1) mot |= 1u << j;
  ecrit_variable(c.r, static_cast<int32_t>(mot), TYPE_ENTIER);
}

void ecrit_bit_mot(bloc_calcul& c) {
  const uint32_t bit = 1u << (static_cast<uint32_t>(c.vb) & 31u);
  const uint32_t mot = static_cast<uint32_t>(c.vr);
  ecrit_variable(c.r, static_cast<int32_t>(c.va != 0 ? mot | bit : mot & ~bit), TYPE_ENTIER);
}

void lit_bit_mot(bloc_calcul& c) {
  ecrit_variable(c.r, static_cast<int32_t>((static_cast<uint32_t>(c.va) >> (static_cast<uint32_t>(c.vb) & 31u)) & 1u),
                 TYPE_BOOLEEN);
}

// The variable's initial value is handed to RESULT, then B becomes both its
// initial and its current value; a forced variable keeps its current value.
void ecrit_initiale(bloc_calcul& c) {
  if (!type_variable(c.a.type())) return;
  fiche_variable* f = fiche_acces(c.a.type(), c.a.valeur());
  if (f == nullptr) return;
  ecrit_variable(c.r, f->initiale(), c.type);
  f->initiale(c.vb);
  if (f->forcage() == 0) f->courante(c.vb);
}

}  // namespace

bool operation_en_ligne(bloc_calcul& c, int code) {
  switch (code) {
    case 90: copie_constante(c); return true;
    case 91: cherche_egal(c); return true;
    case 92: cherche_inferieur(c); return true;
    case 93: somme_table(c); return true;
    case 94: cherche_superieur(c); return true;
    case 95: copie_table(c); return true;
    case 104: vers_bits(c); return true;
    case 105: vers_mot(c); return true;
    case 106: ecrit_bit_mot(c); return true;
    case 107: lit_bit_mot(c); return true;
    case 120: ecrit_initiale(c); return true;
    default: return false;
  }
}
