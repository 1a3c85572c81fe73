/*
 * Builds and runs the prepared form of instruction-list pages. liste_preparee hands liste_execute
 * a page after checking that the variable tables have not moved, preparing the page first if it is
 * not ready. prepare_page_liste resolves each equation's contacts and output, and each calculation
 * block's validation, reset, operands and operation, into record pointers. execute_ligne_preparee
 * then runs a line from those pointers, reading at the offset decalage_valeur gives. Where
 * preparation could not resolve a record, it falls back to valeur_operande, etat_operande or
 * ecrit_variable. Counters and timers still run from their stored lines.
 */
#include "runtime/programmes/liste_preparee.h"

#include <algorithm>

#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/bloc_calcul.h"
#include "runtime/programmes/liste_execute.h"
#include "runtime/programmes/lignes_liste.h"
#include "runtime/run/run_en_cours.h"
#include "shell/variables/conversion_reel.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

constexpr size_t COURANTE = fiche_variable::COURANTE;
constexpr size_t PRECEDENTE = fiche_variable::PRECEDENTE;
constexpr size_t FORCAGE = fiche_variable::FORCAGE;

// What etat_operande gives for a kind that is neither a variable nor a constant.
constexpr int32_t zero = 0;

// An integer read through a mask that accepts every data type is handed over as
// a real: such an operand is left to the access layer.
bool converti_en_reel(const operande& op) {
  // For example, a mask with its low four bits set on an integer kind has no T_FLOAT, so the
  // contact is prepared as GENERIQUE.
  return (op.masque() & 15) == 15 && (code_type_donnees(op.type()) & T_FLOAT) == 0;
}

// How etat_operande reads a variable through its modifier: the forcing flag, a
// whole word, or bit 0 plain, negated or as an edge.
template <class forme>
uint8_t lecture_variable(int type, uint8_t m) {
  // The forcing flag is tested first, so it wins over negation and edges; a non-boolean kind is
  // read as a whole word whatever its other modifier bits.
  if (m & M_FORCE) return forme::FORCAGE;
  if (!type_booleen(type)) return forme::MOT;
  if (m & M_NEG) return forme::NEGATION;
  if (m & M_FRONT_MONTANT) return forme::FRONT_MONTANT;
  if (m & M_FRONT_DESCENDANT) return forme::FRONT_DESCENDANT;
  return forme::BOOLEEN;
}

// Non-variables become a CONSTANT whose truth is fixed now. Variables with an invalid index or a
// converted mask stay GENERIQUE and are read through the stored operand each time. The others keep
// their records and a reading chosen from the modifier.
contact_prepare prepare_contact(const tables_preparees& t, const operande& op) {
  contact_prepare c;
  c.op = &op;
  const int type = op.type();
  if (!type_variable(type)) {
    // Constants, calls, jumps, keywords and empty slots never change.
    c.vrai = vrai(valeur_operande(op));
    return c;
  }
  if (!indice_valide(op.valeur()) || converti_en_reel(op)) {
    c.genre = contact_prepare::GENERIQUE;
    return c;
  }
  // fiche follows the access rule, while fiche_projet always points into the project block, where
  // edges read the previous-cycle byte.
  c.fiche = t.fiche(type, op.valeur());
  c.fiche_projet = t.fiche_projet(type, op.valeur());
  c.genre = lecture_variable<contact_prepare>(type, op.modificateur());
  return c;
}

// The truth of valeur_operande: the lowest byte of the value is not 0.
inline bool contact(const contact_prepare& c, size_t decalage) {
  // decalage selects the initial value while editing and the current value otherwise. Edges
  // compare bit 0 there with the previous-cycle byte: for example, bit 1 now with a previous byte
  // of 0 gives a rising edge.
  switch (c.genre) {
    case contact_prepare::CONSTANT: return c.vrai;
    case contact_prepare::BOOLEEN: return (c.fiche[decalage] & 1) != 0;
    case contact_prepare::NEGATION: return (c.fiche[decalage] & 1) == 0;
    case contact_prepare::FRONT_MONTANT: return (c.fiche[decalage] & 1) != 0 && c.fiche_projet[PRECEDENTE] == 0;
    case contact_prepare::FRONT_DESCENDANT: return (c.fiche[decalage] & 1) == 0 && c.fiche_projet[PRECEDENTE] != 0;
    case contact_prepare::FORCAGE: return c.fiche[FORCAGE] != 0;
    case contact_prepare::MOT: return c.fiche[decalage] != 0;
    default: return vrai(valeur_operande(*c.op));
  }
}

// Only the first byte of the current value changes; the other three bytes keep what they held.
void ecrit_octet_bas(uint8_t* fiche, int32_t octet) { fiche[COURANTE] = static_cast<uint8_t>(octet); }

// ecrit_variable on a valid record: plain and negated boolean writes and every
// integer or real write are made here; a forced variable, set, reset, unforce
// and the steps' activation go through ecrit_variable itself.
void ecrit_fiche(uint8_t* fiche, const operande& op, uint8_t code, int32_t valeur, int type_valeur) {
  // A forced variable is handed to ecrit_variable whole, so nothing is written to the record here.
  if (fiche[FORCAGE] != 0) {
    ecrit_variable(op, valeur, type_valeur);
    return;
  }
  if (code & T_BOOL) {
    if (type_valeur == TYPE_BOOLEEN) {
      const uint8_t m = op.modificateur();
      // No modifier bit besides bit 7 means a plain write. A negated write stores 1 for 0 and 0
      // for any other value; for example, valeur 2 stores 0. Any other modifier is left to
      // ecrit_variable.
      if ((m & 0x7F) == 0) ecrit_octet_bas(fiche, valeur);
      else if (m & M_NEG) ecrit_octet_bas(fiche, valeur == 0 ? 1 : 0);
      else ecrit_variable(op, valeur, type_valeur);
    } else if (type_valeur == TYPE_REEL) {
      // valeur holds the bits of a float, which are converted to an integer before being stored.
      platform::put_i32(fiche + COURANTE, reel_vers_entier(platform::bits_float(valeur)));
    } else {
      platform::put_i32(fiche + COURANTE, valeur);
    }
  } else if (code & T_INT) {
    // Integer kinds store an integer as given and convert a real first.
    platform::put_i32(fiche + COURANTE,
                      type_valeur == TYPE_REEL ? reel_vers_entier(platform::bits_float(valeur)) : valeur);
  } else if (code & T_FLOAT) {
    // Real kinds store a real's bits as given and turn an integer into float bits.
    platform::put_i32(fiche + COURANTE, type_valeur == TYPE_REEL ? valeur : entier_vers_bits_reel(valeur));
  }
}

// ---- Equations

void prepare_equation(const tables_preparees& t, ligne_preparee& l) {
  const ligne_programme& ligne = *l.ligne;
  // Branch b uses operands 3b to 3b+2. Always-true constants are dropped, and an always-false one
  // closes the branch and ends its scan. For example, a true constant, then X, then a false
  // constant leaves nombre 1, contact X and ouverte false.
  for (int b = 0; b < 3; ++b) {
    l.nombre[b] = 0;
    l.ouverte[b] = true;
    for (int i = 3 * b; i < 3 * b + 3; ++i) {
      const contact_prepare c = prepare_contact(t, ligne.operande_ligne(i));
      if (c.genre == contact_prepare::CONSTANT) {
        if (c.vrai) continue;
        // The contacts after an always-false one are never read.
        l.ouverte[b] = false;
        break;
      }
      l.contacts[b][l.nombre[b]++] = c;
    }
  }
  const operande& sortie = ligne.operande_ligne(9);
  ecriture_liste& e = l.sortie;
  e.op = &sortie;
  e.variable = type_variable(sortie.type());
  e.code = code_type_donnees(sortie.type());
  // Null for a non-variable or an invalid index; a variable with an invalid index then goes
  // through ecrit_variable at each write.
  e.fiche = e.variable && indice_valide(sortie.valeur()) ? t.fiche(sortie.type(), sortie.valeur()) : nullptr;
  // Only the steps' activation and an unforce reach other subsystems from here.
  const uint8_t m = sortie.modificateur();
  // For example, a set on a non-step variable is calme, while an unforce on any variable, or any
  // modifier other than negation on a step, is not.
  l.calme = !e.variable || (m & 0x7F & ~M_NEG) == 0 || (sortie.type() != ETAPE && (m & M_DEFORCE) == 0);
}

// A branch with no kept contacts (all true constants) returns ouverte, so it is true unless a
// false constant closed it.
bool branche(const ligne_preparee& l, int b, size_t decalage) {
  for (int k = 0; k < l.nombre[b]; ++k)
    if (!contact(l.contacts[b][k], decalage)) return false;
  return l.ouverte[b];
}

void execute_equation_preparee(const ligne_preparee& l) {
  // The read offset is taken once, so every contact of the line reads the same value slot.
  const size_t decalage = decalage_valeur();
  // || stops at the first true branch, so the contacts of later branches, generic ones included,
  // are not read.
  const bool resultat = branche(l, 0, decalage) || branche(l, 1, decalage) || branche(l, 2, decalage);
  const ecriture_liste& e = l.sortie;
  if (e.fiche) ecrit_fiche(e.fiche, *e.op, e.code, resultat, TYPE_BOOLEEN);
  else if (e.variable) ecrit_variable(*e.op, resultat, TYPE_BOOLEEN);
  else liste_branchement(*e.op, resultat, l.ligne->mot_travail());
}

// ---- Calculation blocks

void prepare_operande(const tables_preparees& t, const ligne_programme& ligne, int emplacement, int emplacement_indice,
                      bool decale, operande_calcul& o) {
  // The copy takes every field of the line's operand, so indexing can change its index without
  // touching the stored line.
  const operande& source = ligne.operande_ligne(emplacement);
  o.copie.masque(source.masque());
  o.copie.type(source.type());
  o.copie.modificateur(source.modificateur());
  o.copie.valeur(source.valeur());
  const int type = source.type();
  o.variable = type_variable(type);
  o.code = code_type_donnees(type);
  o.indexation = operande_calcul::FIXE;
  o.erreur_indice = false;
  if (!o.variable) {
    // etat_operande gives a constant's value, and 0 for any other kind.
    o.lecture = operande_calcul::DIRECT;
    // Constant kinds (7 to K_CONST_REEL) point at the operand's own value bytes, and other kinds
    // at a static zero. suit_etat stays 0, so no read offset applies.
    o.mot = type >= 7 && type <= K_CONST_REEL ? source.octets + operande::VALEUR : reinterpret_cast<const uint8_t*>(&zero);
    return;
  }
  o.lecture = lecture_variable<operande_calcul>(type, source.modificateur());
  if (decale) {
    const operande& indice = ligne.operande_ligne(emplacement_indice);
    // A variable index is read at each run: INDEXE keeps its record when its own index is valid,
    // while INDEXE_GENERIQUE keeps the operand for valeur_courante.
    if (type_variable(indice.type())) {
      if (indice_valide(indice.valeur())) {
        o.indexation = operande_calcul::INDEXE;
        o.fiche_indice = t.fiche(indice.type(), indice.valeur());
      } else {
        o.indexation = operande_calcul::INDEXE_GENERIQUE;
        o.op_indice = &indice;
      }
      return;
    }
    // A constant index never changes; any other kind adds 0.
    const int64_t i = int64_t{source.valeur()} + valeur_courante(indice);
    o.erreur_indice = i < 0 || i > 31;
    o.copie.valeur(o.erreur_indice ? 0 : static_cast<int32_t>(i));
  }
  // For a word read with a valid index, the reading becomes DIRECT on the current value, and
  // suit_etat -1 lets the editing offset apply.
  if (indice_valide(o.copie.valeur())) {
    o.fiche = t.fiche(type, o.copie.valeur());
    o.fiche_projet = t.fiche_projet(type, o.copie.valeur());
    if (o.lecture == operande_calcul::MOT) {
      o.lecture = operande_calcul::DIRECT;
      o.mot = o.fiche + COURANTE;
      o.suit_etat = -1;
    }
  } else {
    o.lecture = operande_calcul::GENERIQUE;  // INDICE at every read
  }
}

// `ecart`: where the value read lies from the current value (0 while running).
int32_t lit_direct(const operande_calcul& o, ptrdiff_t ecart) { return platform::get_i32(o.mot + (ecart & o.suit_etat)); }

int code_operateur(const ligne_programme& ligne) {
  const int code = ligne.operande_ligne(C_OPERATEUR).type();
  // Codes outside 50..173, and K_VIDE, become 0, which prepare_calcul turns into a plain copy.
  return code >= 50 && code <= 173 && code != K_VIDE ? code : 0;
}

void prepare_calcul(const tables_preparees& t, ligne_preparee& l) {
  const ligne_programme& ligne = *l.ligne;
  calcul_prepare& c = l.calcul;
  c.validation = prepare_contact(t, ligne.operande_ligne(C_VALIDATION));
  c.reset = prepare_contact(t, ligne.operande_ligne(C_RESET));
  c.code = code_operateur(ligne);
  // For search operations, operand 1 and the result are not moved by their index operands; operand
  // 2 always is.
  const bool decale = !operation_recherche(c.code);
  prepare_operande(t, ligne, C_OPERANDE_1, C_INDICE_1, decale, c.a);
  prepare_operande(t, ligne, C_OPERANDE_2, C_INDICE_2, true, c.b);
  prepare_operande(t, ligne, C_RESULTAT, C_INDICE_R, decale, c.r);
  if (c.code == 0) {
    c.operation = calcul_prepare::COPIE;
  } else if (table_fonctions[c.code] != nullptr) {
    c.operation = calcul_prepare::INTEGREE;
    c.fonction = table_fonctions[c.code];
    // The operation type is the larger data-type code. When it is TYPE_REEL, an integer operand is
    // flagged to be passed as real bits.
    c.type = std::max<int32_t>(c.a.code, c.b.code);
    c.reel_a = c.type == TYPE_REEL && c.a.code == TYPE_ENTIER;
    c.reel_b = c.type == TYPE_REEL && c.b.code == TYPE_ENTIER;
  } else {
    // Operators without a built-in entry run through operation_en_ligne on the working copies.
    c.operation = calcul_prepare::EN_LIGNE;
  }
  const auto fixe_direct = [](const operande_calcul& o) {
    return o.indexation == operande_calcul::FIXE && !o.erreur_indice && o.lecture == operande_calcul::DIRECT;
  };
  // Both inputs must be fixed, without an index fault, and read DIRECT, and the result must have a
  // record, so no check is left before the built-in.
  c.direct = c.operation == calcul_prepare::INTEGREE && fixe_direct(c.a) && fixe_direct(c.b) &&
             c.r.indexation == operande_calcul::FIXE && !c.r.erreur_indice && c.r.fiche != nullptr;
  // Only constant contacts qualify; execute_ligne_preparee then skips reading them.
  c.toujours = c.validation.genre == contact_prepare::CONSTANT && c.validation.vrai &&
               c.reset.genre == contact_prepare::CONSTANT && !c.reset.vrai;
  // A calculation block is never calme, so the flags are read after every run of it.
  l.calme = false;
}

// A working copy of the block: the operand as the block reads and writes it,
// and its record (null for an operand that is not a variable, or whose index is
// not valid).
struct copie_calcul {
  const operande_calcul& o;
  operande indexee;  // the copy of an indexed operand
  const operande* op;
  uint8_t* fiche;
  const uint8_t* fiche_projet;

  // FIXE copies use the prepared operand and records. Indexed copies add the index variable's
  // current value at each run, and a sum outside 0..31 raises ERREUR_INDICE and uses index 0; for
  // example, 28 plus 6 gives 34, so index 0.
  copie_calcul(const operande_calcul& p, const tables_preparees& t) : o(p) {
    if (o.indexation == operande_calcul::FIXE) {
      if (o.erreur_indice) erreur_execution = ERREUR_INDICE;
      op = &o.copie;
      fiche = o.fiche;
      fiche_projet = o.fiche_projet;
      return;
    }
    const int32_t decalage = o.indexation == operande_calcul::INDEXE ? platform::get_i32(o.fiche_indice + COURANTE)
                                                                      : valeur_courante(*o.op_indice);
    const int64_t i = int64_t{o.copie.valeur()} + decalage;
    int32_t indice = 0;
    if (i < 0 || i > 31) erreur_execution = ERREUR_INDICE;
    else indice = static_cast<int32_t>(i);
    // indexee is a member, so op stays valid for this object's lifetime; the deleted copy
    // constructor keeps op from pointing into another object.
    indexee = o.copie;
    indexee.valeur(indice);
    op = &indexee;
    fiche = t.fiche(o.copie.type(), indice);
    fiche_projet = t.fiche_projet(o.copie.type(), indice);
  }
  copie_calcul(const copie_calcul&) = delete;

  // etat_operande of the working copy.
  int32_t etat(size_t decalage) const {
    switch (o.lecture) {
      // The offset is masked by suit_etat: it is 0 for constants and applied to a variable's
      // current value, moving the read to the initial value while editing.
      case operande_calcul::DIRECT: return lit_direct(o, static_cast<ptrdiff_t>(decalage) - static_cast<ptrdiff_t>(COURANTE));
      case operande_calcul::BOOLEEN: return fiche[decalage] & 1;
      case operande_calcul::NEGATION: return (fiche[decalage] & 1) ^ 1;
      case operande_calcul::FRONT_MONTANT: return (fiche[decalage] & 1) != 0 && fiche_projet[PRECEDENTE] == 0;
      case operande_calcul::FRONT_DESCENDANT: return (fiche[decalage] & 1) == 0 && fiche_projet[PRECEDENTE] != 0;
      case operande_calcul::FORCAGE: return fiche[FORCAGE] != 0 ? 1 : 0;
      case operande_calcul::MOT: return platform::get_i32(fiche + decalage);
      // Generic reads go through etat_operande on the copy, with its adjusted index.
      default: return etat_operande(*op);
    }
  }

  void ecrit(int32_t valeur, int type) const {
    // A result slot that is not a variable is never written.
    if (!o.variable) return;
    if (fiche) ecrit_fiche(fiche, *op, o.code, valeur, type);
    else ecrit_variable(*op, valeur, type);
  }

  void ecrit_booleen_ou_branche(int32_t valeur, int16_t mot_travail) const {
    // A boolean result whose slot is a call or a jump branches instead of being written.
    if (o.variable) ecrit(valeur, TYPE_BOOLEEN);
    else liste_branchement(*op, valeur, mot_travail);
  }
};

// The inline operations work on the block's working copies.
void operation_sur_copies(const calcul_prepare& p, ligne_programme& ligne, const copie_calcul& a,
                          const copie_calcul& b, const copie_calcul& r, int32_t va, int32_t vb, int32_t vr) {
  // The inline operation sees the copies with their adjusted indices, the values read, and operand
  // A's data-type code.
  bloc_calcul c{ligne, *a.op, *b.op, *r.op, va, vb, vr, p.a.code};
  if (!operation_en_ligne(c, p.code)) erreur_execution = ERREUR_INSTRUCTION_INCONNUE;
}

void ecrit_erreur(ligne_programme& ligne) {
  // A variable ERROR slot is set to true; a call or jump slot acts as for a true result.
  const operande& erreur = ligne.operande_ligne(C_ERREUR);
  if (type_variable(erreur.type())) ecrit_variable(erreur, 1, TYPE_BOOLEEN);
  else liste_branchement(erreur, 1, ligne.mot_travail());
}

// A block whose operands need no index nor any check: read, call, write.
[[gnu::always_inline]] inline void execute_calcul_direct(const calcul_prepare& p, ligne_programme& ligne,
                                                          size_t decalage, bool reset) {
  // ecart is 0 while running and the editing offset otherwise; lit_direct applies it only to
  // variable values.
  const ptrdiff_t ecart = static_cast<ptrdiff_t>(decalage) - static_cast<ptrdiff_t>(COURANTE);
  const int32_t va = lit_direct(p.a, ecart);
  const int32_t vb = lit_direct(p.b, ecart);
  if (reset) {
    // Reset writes an integer 0 to the result and calls no built-in.
    ecrit_fiche(p.r.fiche, p.r.copie, p.r.code, 0, TYPE_ENTIER);
    return;
  }
  int32_t type = p.type;
  accu_calcul = 0;
  // The built-in leaves its result in accu_calcul and may change type, which then decides how
  // ecrit_fiche converts the result.
  p.fonction(p.reel_a ? entier_vers_bits_reel(va) : va, p.reel_b ? entier_vers_bits_reel(vb) : vb, &type);
  ecrit_fiche(p.r.fiche, p.r.copie, p.r.code, accu_calcul, type);
  // An error raised by the built-in or by the write sets the ERROR output.
  if (erreur_execution != 0) ecrit_erreur(ligne);
}

// Blocks with an index, a validation or reset to read, or an inline operation;
// kept apart so that the plain ones run without their frame.
[[gnu::noinline]] void execute_calcul_prepare(const ligne_preparee& l, const tables_preparees& t) {
  const calcul_prepare& p = l.calcul;
  ligne_programme& ligne = *l.ligne;
  accu_calcul = 0;
  const size_t decalage = decalage_valeur();
  // Reset takes precedence over validation. When neither holds, the block does nothing and the
  // result keeps its value.
  const bool validation = contact(p.validation, decalage);
  const bool reset = contact(p.reset, decalage);
  if (!validation && !reset) return;
  if (p.direct) {
    execute_calcul_direct(p, ligne, decalage, reset);
    return;
  }

  // Copies are built and read in the order a, b, r. An index fault in any of them sets
  // erreur_execution; on reset the block returns before writing ERROR, and liste_execute reports
  // the fault.
  const copie_calcul a(p.a, t);
  const int32_t va = a.etat(decalage);
  const copie_calcul b(p.b, t);
  const int32_t vb = b.etat(decalage);
  const copie_calcul r(p.r, t);
  const int32_t vr = r.etat(decalage);

  if (reset) {
    r.ecrit(0, TYPE_ENTIER);
    return;
  }
  switch (p.operation) {
    case calcul_prepare::COPIE:
      // Operand 1 is copied when its kind is below 20; otherwise operand 2 is copied with its own
      // data type.
      if (p.a.copie.type() < 20) r.ecrit(va, p.a.code);
      else r.ecrit(vb, p.b.code);
      return;
    case calcul_prepare::INTEGREE: {
      int32_t type = p.type;
      accu_calcul = 0;
      p.fonction(p.reel_a ? entier_vers_bits_reel(va) : va, p.reel_b ? entier_vers_bits_reel(vb) : vb, &type);
      // A boolean-typed result may go to a call or a jump instead of a variable.
      if (type != TYPE_BOOLEEN) r.ecrit(accu_calcul, type);
      else r.ecrit_booleen_ou_branche(accu_calcul, ligne.mot_travail());
      break;
    }
    default: operation_sur_copies(p, ligne, a, b, r, va, vb, vr); break;
  }
  // The ERROR output is set on a fault and never cleared by the block.
  if (erreur_execution != 0) ecrit_erreur(ligne);
}

}  // namespace

void prepare_page_liste(formes_preparees& f, int page) {
  page_liste_preparee& p = f.listes[page];
  for (int n = 0; n < lignes_par_programme; ++n) {
    ligne_preparee& l = p.lignes[n];
    // Each line starts from a fresh ligne_preparee, so nothing from an earlier preparation
    // remains.
    l = ligne_preparee{};
    l.ligne = &ligne_bloc(projet().bloc, page, n);
    l.code = l.ligne->code();
    switch (l.code) {
      case LIGNE_EQUATION: prepare_equation(f.tables, l); break;
      case LIGNE_CALCUL: prepare_calcul(f.tables, l); break;
      case LIGNE_COMPTEUR:
      // Counters and timers are not resolved; execute_ligne_preparee runs them from the stored
      // line.
      case LIGNE_TEMPO: l.calme = false; break;
      default: l.calme = true; break;  // a commentary, or a line that ends the list
    }
  }
  p.prete = true;
}

const page_liste_preparee* liste_preparee(int page) {
  formes_preparees& f = run().formes;
  // A null return makes liste_execute run the stored lines: when prepared forms are off, not yet
  // armed, or the page is out of range.
  if (!f.utilisees || !f.armees || page < 0 || page >= nombre_programmes) return nullptr;
  // A move of the variable tables marks every page not ready here, so this page is rebuilt just
  // below with the new pointers.
  formes_tables_a_jour(f);
  if (!f.listes[page].prete) prepare_page_liste(f, page);
  return &f.listes[page];
}

bool execute_ligne_preparee(const ligne_preparee& l, const tables_preparees& t) {
  switch (l.code) {
    case LIGNE_EQUATION: execute_equation_preparee(l); return true;
    case LIGNE_CALCUL:
      // An always-enabled direct block skips the contact reads and the noinline frame.
      if (l.calcul.direct && l.calcul.toujours) {
        accu_calcul = 0;
        execute_calcul_direct(l.calcul, *l.ligne, decalage_valeur(), false);
      } else {
        execute_calcul_prepare(l, t);
      }
      return true;
    case LIGNE_COMPTEUR: execute_compteur(*l.ligne); return true;
    case LIGNE_TEMPO: execute_tempo(*l.ligne); return true;
    // Any other code ends the list.
    default: return false;
  }
}
