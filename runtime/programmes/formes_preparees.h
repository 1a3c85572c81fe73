#pragma once
// The programs in the form the run thread executes them. Each operand's record,
// its way of being read or written and each built-in are resolved once, when a
// run starts, so that a cycle decodes no operand and looks nothing up. The lines
// and compiled statements stay the program: a page is prepared again when its
// compiled statements change or when the variable tables move (data sharing).
// What a prepared form does not cover it hands to the interpreters' own code,
// which is also the reference its results are checked against.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_compil.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/operande.h"
#include "runtime/fonctions/table_fonctions.h"
#include "shell/projet/projet_ouvert.h"

// The records of the seven kinds as the access rule finds them when the forms
// are prepared: system variables in the project block, the others through the
// live table pointers.
struct tables_preparees {
  const uint8_t* bloc = nullptr;
  fiche_variable* vives[nombre_types_var] = {};  // the live pointers they were taken from
  uint8_t* acces[nombre_types_var] = {};
  uint8_t* projet[nombre_types_var] = {};

  // Variable (type, indice) of a valid index.
  uint8_t* fiche(int type, int32_t indice) const;
  uint8_t* fiche_projet(int type, int32_t indice) const {
    return projet[type] + static_cast<size_t>(indice) * fiche_variable::taille;
  }
};

// A boolean input of an instruction list: the truth of valeur_operande.
struct contact_prepare {
  enum : uint8_t { CONSTANT, BOOLEEN, NEGATION, FRONT_MONTANT, FRONT_DESCENDANT, FORCAGE, MOT, GENERIQUE };
  uint8_t genre = CONSTANT;
  bool vrai = false;                       // CONSTANT
  const uint8_t* fiche = nullptr;          // by the access rule
  const uint8_t* fiche_projet = nullptr;   // its previous-cycle value
  const operande* op = nullptr;            // GENERIQUE
};

// The variable an equation writes: its record when its index is valid.
struct ecriture_liste {
  bool variable = false;  // kinds 0..6; otherwise a call or a jump
  uint8_t code = 0;       // data-type code of the kind
  uint8_t* fiche = nullptr;
  const operande* op = nullptr;
};

// OPERAND 1, OPERAND 2 or RESULT of a calculation block: the working copy the
// block makes, its index advanced by its index operand.
struct operande_calcul {
  enum : uint8_t { FIXE, INDEXE, INDEXE_GENERIQUE };
  // How etat_operande reads the working copy. DIRECT: the 32-bit word at `mot`,
  // a constant or the current value of a FIXE variable (its initial value while
  // editing lies 4 bytes before).
  enum : uint8_t { DIRECT, BOOLEEN, NEGATION, FRONT_MONTANT, FRONT_DESCENDANT, FORCAGE, MOT, GENERIQUE };
  operande copie;              // FIXE: the working copy; otherwise its index before the index operand's value
  uint8_t indexation = FIXE;
  uint8_t lecture = DIRECT;
  bool variable = false;       // kinds 0..6
  bool erreur_indice = false;  // FIXE: the sum left 0..31 and index 0 is taken
  uint8_t code = 0;            // data-type code of the kind
  ptrdiff_t suit_etat = 0;     // -1 when `mot` is a variable's current value
  const uint8_t* mot = nullptr;
  uint8_t* fiche = nullptr;    // FIXE variable with a valid index
  const uint8_t* fiche_projet = nullptr;
  const uint8_t* fiche_indice = nullptr;  // INDEXE: the index variable's record
  const operande* op_indice = nullptr;    // INDEXE_GENERIQUE
};

struct calcul_prepare {
  enum : uint8_t { COPIE, INTEGREE, EN_LIGNE };
  contact_prepare validation, reset;
  operande_calcul a, b, r;
  uint8_t operation = COPIE;
  int code = 0;
  fonction_integree fonction = nullptr;
  int32_t type = 0;            // INTEGREE: the larger data type of the operands
  bool reel_a = false, reel_b = false;  // an integer operand converted to a real first
  // INTEGREE on operands read directly, without index, into a variable of a
  // valid index: nothing but the built-in can raise an error before the result.
  bool direct = false;
  // VALIDATION always true and RESET always false (constants).
  bool toujours = false;
};

struct ligne_preparee {
  uint8_t code = LIGNE_FIN;
  // Nothing it does can raise a floating-point flag: the flags need not be read after it.
  bool calme = false;
  ligne_programme* ligne = nullptr;
  // Equations: the contacts of each branch up to its first one that is always
  // false; `ouverte` tells whether such a contact ends the branch.
  contact_prepare contacts[3][3];
  uint8_t nombre[3] = {};
  bool ouverte[3] = {};
  ecriture_liste sortie;
  calcul_prepare calcul;
};

struct page_liste_preparee {
  bool prete = false;
  ligne_preparee lignes[lignes_par_programme];
};

// A compiled operand read as litteral_valeur reads it.
struct lecture_litterale {
  // DIRECT: the 32-bit word at `mot`: a constant, an item's result, or a plain
  // variable's current value (its initial value while editing lies 4 bytes before).
  enum : uint8_t { DIRECT, BOOLEEN, FORCAGE, MOT, GENERIQUE };
  uint8_t genre = DIRECT;
  uint8_t modificateur = 0;
  bool indexe = false;        // plus the current value of its index variable
  int8_t type = 0;            // variable kind
  int32_t valeur = 0;         // the index
  ptrdiff_t suit_etat = 0;    // -1 when `mot` is a variable's current value
  const uint8_t* mot = nullptr;
  uint8_t* fiche = nullptr;   // not indexed
  const uint8_t* fiche_projet = nullptr;
  const uint8_t* fiche_indice = nullptr;
  const operande_compile* op = nullptr;
};

// A compiled variable written as litteral_ecriture writes it, for one source type.
struct ecriture_litterale {
  enum : uint8_t { RIEN, MOT, TRONQUE, OCTET_SIGNE, REEL_D_ENTIER, REEL_D_OCTET, OCTET, NON_NUL, REEL_NON_NUL, GENERIQUE };
  uint8_t genre = RIEN;
  bool indexe = false;
  int8_t type = 0;
  int32_t valeur = 0;
  uint8_t* fiche = nullptr;
  const uint8_t* fiche_indice = nullptr;
  const operande_compile* op = nullptr;
  int type_source = 0;
};

struct item_prepare {
  // SOMME, DIFFERENCE, PRODUIT: "+", "-" and "*" on integers, the built-ins'
  // integer branches done in place.
  enum : uint8_t { FONCTION, SOMME, DIFFERENCE, PRODUIT, TYPES_DISJOINTS, GENERIQUE };
  uint8_t genre = FONCTION;
  int16_t operateur = -1;
  int32_t type = 0;  // the operation type: operand A's type mask
  fonction_integree fonction = nullptr;
  lecture_litterale a, b;
  const operande_compile* op_a = nullptr;
  const operande_compile* op_b = nullptr;
};

struct instruction_preparee {
  // Assignments of one value, If and While run from the prepared items; the other
  // statements from the compiled statement.
  bool preparee = false;
  bool calme = false;
  int16_t type = I_VIDE;
  int32_t lien = 0;
  uint8_t nombre_items = 0;
  uint32_t premier_item = 0;
  lecture_litterale seule;    // the lone operand of a statement without items
  ecriture_litterale destination;
};

struct page_litterale_preparee {
  bool prete = false;
  int nombre = 0;  // the compiled-line count it was prepared from
  std::vector<instruction_preparee> instructions;
  std::vector<item_prepare> items;
};

struct formes_preparees {
  // false: the interpreters run from the stored lines and statements only.
  bool utilisees = true;
  // Set when a run prepares its programs; until then the pages run from their
  // stored form.
  bool armees = false;
  tables_preparees tables;
  page_liste_preparee listes[nombre_programmes];
  page_litterale_preparee litteraux[nombre_programmes];
};

// Where the value of a variable is read: the initial value while editing, the
// current value otherwise.
inline size_t decalage_valeur() {
  return projet().etat.load(std::memory_order_relaxed) == etat_run::edition ? fiche_variable::INITIALE
                                                                            : fiche_variable::COURANTE;
}

// Marks every page to be prepared again before it next runs.
void formes_arme(formes_preparees& f);
// The compiled statements of a literal page changed.
void formes_oublie_litteral(formes_preparees& f, int page);
// The variable tables moved since the forms were prepared: they take the new
// places and every page is prepared again.
void formes_tables_deplacees(formes_preparees& f);
// True when the variable tables are where the forms were prepared for; otherwise
// as formes_tables_deplacees.
inline bool formes_tables_a_jour(formes_preparees& f) {
  const projet_ouvert& p = projet();
  bool memes = f.tables.bloc == p.bloc;
  for (int k = 0; k < nombre_types_var; ++k) memes = memes && f.tables.vives[k] == p.tables_variables[k];
  if (!memes) formes_tables_deplacees(f);
  return memes;
}
