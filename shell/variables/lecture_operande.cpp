#include "shell/variables/lecture_operande.h"

#include "shell/projet/projet_ouvert.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

bool type_variable(int type) { return type <= TRANSITION; }
bool type_constante(int type) { return type >= 7 && type <= K_CONST_REEL; }

// An integer read through a mask accepting every data type is handed over as a real.
int32_t conversion_masque(const operande& op, int32_t valeur) {
  if ((op.masque() & 15) == 15 && (code_type_donnees(op.type()) & T_FLOAT) == 0)
    return entier_vers_bits_reel(valeur);
  return valeur;
}

}  // namespace

int32_t etat_operande(const operande& op) {
  int type = op.type();
  if (type_constante(type)) return op.valeur();
  if (!type_variable(type)) return 0;
  int32_t indice = op.valeur();
  const fiche_variable* f = fiche_acces(type, indice);
  if (f == nullptr) return 0;
  uint8_t m = op.modificateur();
  if (m & M_FORCE) return f->forcage() != 0 ? 1 : 0;
  int32_t v = projet().etat.load(std::memory_order_relaxed) == etat_run::edition ? f->initiale() : f->courante();
  if (!type_booleen(type)) return v;
  v &= 1;
  // Edges compare with the previous cycle kept in the project block, also while
  // the live tables are a master's shared tables.
  uint8_t precedent = static_cast<uint8_t>(fiche_projet(type, indice).precedente());
  if (m & M_NEG) return v ^ 1;
  if (m & M_FRONT_MONTANT) return v == 1 && precedent == 0 ? 1 : 0;
  if (m & M_FRONT_DESCENDANT) return v == 0 && precedent != 0 ? 1 : 0;
  return v;
}

int32_t init_operande(operande& op, uint8_t masque, uint8_t type, uint8_t modificateur, int32_t valeur) {
  op.masque(masque);
  op.type(type);
  op.modificateur(modificateur);
  op.valeur(valeur);
  return valeur;
}

int32_t valeur_operande(const operande& op) {
  int type = op.type();
  if (type & 128) return 0;
  int32_t v;
  if (type <= K_CONST_REEL) v = etat_operande(op);
  else if (type <= 30) v = (op.modificateur() & M_INHIBE) ? 0 : 1;  // calls and jumps count as true
  else v = type;
  return conversion_masque(op, v);
}

uint8_t operande_vraie(const operande& op) {
  int type = op.type();
  // Only variables and constants carry a boolean state; the data-type table also
  // marks kind 22 boolean, which would make calls of program 2 the one call that
  // reads as false.
  if (type <= K_CONST_REEL && type_booleen(type)) return static_cast<uint8_t>(etat_operande(op));
  if (type >= 21 && type <= 49) return (op.modificateur() & M_INHIBE) ? 0 : 1;
  return 0;
}

int32_t valeur_courante(const operande& op) {
  int type = op.type();
  if (type & 128) return 0;
  if (type_variable(type)) {
    const fiche_variable* f = fiche_acces(type, op.valeur());
    return f == nullptr ? 0 : f->courante();
  }
  if (type_constante(type)) return op.valeur();
  return 0;
}

int32_t valeur_precedente(const operande& op) {
  int type = op.type();
  if (type & 128) return 0;
  int32_t v = 0;
  if (type_variable(type)) {
    int32_t indice = op.valeur();
    if (fiche_acces(type, indice) == nullptr) return 0;
    v = fiche_projet(type, indice).precedente();
    if (op.masque() == T_BOOL && (op.modificateur() & M_NEG)) v = static_cast<uint8_t>(v) == 1 ? 0 : 1;
  } else if (type_constante(type)) {
    v = op.valeur();
  }
  return conversion_masque(op, v);
}
