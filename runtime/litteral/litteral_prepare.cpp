/*
 * Builds a prepared form of a literal page, in which operand reads, destination writes and item
 * operators are resolved ahead of execution into record pointers and small kinds, then executes
 * statements from that form. prepare_lecture and prepare_ecriture choose a kind for each operand,
 * and anything they cannot resolve stays GENERIQUE and goes back through litteral_valeur,
 * litteral_ecriture or litteral_calcul. Each instruction also records whether its items and its
 * write are calme, meaning they cannot have raised a floating-point flag, so litteral_execute may
 * skip reading the flags. Record pointers come from tables_preparees, which litterale_preparee
 * brings up to date with formes_tables_a_jour before handing out a page.
 */
#include "runtime/litteral/litteral_prepare.h"

#include "runtime/fonctions/calcul.h"
#include "runtime/litteral/litteral_operandes.h"
#include "runtime/run/run_en_cours.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"

namespace {

// Byte offsets of the current, previous and forcing fields inside a variable record.
constexpr size_t COURANTE = fiche_variable::COURANTE;
constexpr size_t PRECEDENTE = fiche_variable::PRECEDENTE;
constexpr size_t FORCAGE = fiche_variable::FORCAGE;

// Only kinds 0 to 6 are variables with records.
bool variable(int16_t type) { return type >= 0 && type <= 6; }

// What an item number outside the statement's items reads.
constexpr int32_t zero = 0;

// The index variable is an integer; a variable index outside 0..31 is left to
// the interpreter's own code, which reports it.
bool indexation_preparee(const tables_preparees& t, const operande_compile& op, bool& indexe, int32_t& valeur,
                         uint8_t*& fiche, const uint8_t*& fiche_indice) {
  // An indexed operand cannot point at its record yet, so only the index variable's integer record
  // is looked up now. A false result makes the caller leave the operand GENERIQUE.
  valeur = op.valeur();
  indexe = op.indice() >= 0;
  if (indexe) {
    if (!indice_valide(op.indice())) return false;
    fiche_indice = t.fiche(ENTIER, op.indice());
    return true;
  }
  if (!indice_valide(valeur)) return false;
  fiche = t.fiche(op.type(), valeur);
  return true;
}

lecture_litterale prepare_lecture(const tables_preparees& t, const operande_compile& op) {
  lecture_litterale l;
  l.op = &op;
  const int16_t sorte = op.type();
  // An item operand reads straight from its result slot; item numbers outside the statement's
  // range read the constant zero.
  if (sorte == operande_compile::type_item) {
    const int32_t k = op.valeur();
    l.mot = k >= 0 && k < ligne_compil::items_max ? reinterpret_cast<const uint8_t*>(&run().resultats_items[k])
                                                  : reinterpret_cast<const uint8_t*>(&zero);
    return l;
  }
  // Kinds above 9 are constants whose value lies inside the operand's own bytes.
  if (sorte > 9) {
    l.mot = op.octets + operande_compile::VALEUR;
    return l;
  }
  // Set before the checks below, so that each early return falls back to litteral_valeur.
  l.genre = lecture_litterale::GENERIQUE;
  // Kinds 7 to 9 and empty operands are a type fault; bit fields and boolean
  // arrays gather several records.
  if (!variable(sorte)) return l;
  if ((op.masque() & T_BOOL) && (op.bit() < 32 || op.taille_tableau() > 1)) return l;
  if (!indexation_preparee(t, op, l.indexe, l.valeur, l.fiche, l.fiche_indice)) return l;
  // The project record is fetched once here for a fixed variable; for an indexed one, lit_variable
  // fetches it on every read.
  if (!l.indexe) l.fiche_projet = t.fiche_projet(sorte, l.valeur);
  l.type = static_cast<int8_t>(sorte);
  l.modificateur = op.modificateur();
  // Forcing is tested first and wins over boolean and negation; only a plain, unindexed,
  // non-negated word becomes DIRECT.
  if (l.modificateur & M_FORCE) {
    l.genre = lecture_litterale::FORCAGE;
  } else if (op.masque() & T_BOOL) {
    l.genre = lecture_litterale::BOOLEEN;
  } else if (l.indexe || (l.modificateur & M_NEG)) {
    l.genre = lecture_litterale::MOT;
  } else {
    l.genre = lecture_litterale::DIRECT;
    l.mot = l.fiche + COURANTE;
    // A mask of -1 keeps ecart whole in lit, so a direct read follows decalage_valeur; a mask of 0
    // would always read mot itself.
    l.suit_etat = -1;
  }
  return l;
}

// The record of an indexed operand, as indice_litteral and fiche_acces find it;
// null (INDICE) outside the table.
uint8_t* fiche_indexee(const tables_preparees& t, int type, int32_t valeur, const uint8_t* fiche_indice,
                       int32_t& indice) {
  // The addition is done unsigned so that it wraps instead of overflowing; for example, number 10
  // with an index variable of 5 gives record 15.
  indice = static_cast<int32_t>(static_cast<uint32_t>(valeur) +
                                static_cast<uint32_t>(platform::get_i32(fiche_indice + COURANTE)));
  if (!indice_valide(indice)) {
    erreur_execution = ERREUR_INDICE;
    return nullptr;
  }
  return t.fiche(type, indice);
}

int32_t lit_variable(const lecture_litterale& l, const tables_preparees& t, size_t decalage) {
  // A generic read always takes offset 0 through litteral_valeur and ignores decalage.
  if (l.genre == lecture_litterale::GENERIQUE) return litteral_valeur(*l.op, 0);
  const uint8_t* fiche = l.fiche;
  const uint8_t* fiche_projet = l.fiche_projet;
  if (l.indexe) {
    int32_t indice;
    fiche = fiche_indexee(t, l.type, l.valeur, l.fiche_indice, indice);
    // An index outside the table reads 0, with ERREUR_INDICE already set.
    if (fiche == nullptr) return 0;
    fiche_projet = t.fiche_projet(l.type, indice);
  }
  if (l.genre == lecture_litterale::FORCAGE) return fiche[FORCAGE] != 0 ? 1 : 0;
  uint32_t v = platform::get_u32(fiche + decalage);
  // A word read returns all 32 bits, complemented when negated.
  if (l.genre == lecture_litterale::MOT) return static_cast<int32_t>(l.modificateur & M_NEG ? ~v : v);
  v &= 1;
  const uint32_t precedent = platform::get_u32(fiche_projet + PRECEDENTE);
  // Booleans keep bit 0 only; a rising edge gives 1 only when the current value is 1 and the
  // previous value is 0, and a falling edge gives the reverse.
  if (l.modificateur & M_FRONT_MONTANT) v = v & ~precedent;
  else if (l.modificateur & M_FRONT_DESCENDANT) v = ~v & precedent;
  if (l.modificateur & M_NEG) v = ~v;
  return static_cast<int32_t>(v & 1);
}

// `ecart`: where the value read lies from the current value (0 while running).
[[gnu::always_inline]] inline int32_t lit(const lecture_litterale& l, const tables_preparees& t, ptrdiff_t ecart) {
  if (l.genre == lecture_litterale::DIRECT) [[likely]]
    return platform::get_i32(l.mot + (ecart & l.suit_etat));
  // Every kind other than DIRECT reads at COURANTE + ecart, the same place the direct path
  // reaches.
  return lit_variable(l, t, static_cast<size_t>(static_cast<ptrdiff_t>(COURANTE) + ecart));
}

ecriture_litterale prepare_ecriture(const tables_preparees& t, const operande_compile& op, int type_source) {
  ecriture_litterale e;
  e.op = &op;
  e.type_source = type_source;
  const int16_t sorte = op.type();
  if (!variable(sorte)) return e;  // only variables are written
  e.genre = ecriture_litterale::GENERIQUE;
  const uint8_t masque = op.masque();
  // Set, reset, unforce, negation and bit fields, and sources of no type.
  if (op.modificateur() != 0 || ((masque & T_BOOL) && op.bit() < 32) || (type_source & (T_BOOL | T_INT | T_FLOAT)) == 0)
    return e;
  if (!indexation_preparee(t, op, e.indexe, e.valeur, e.fiche, e.fiche_indice)) return e;
  e.type = static_cast<int8_t>(sorte);
  // An integer destination takes an integer source whole, truncates a float, and sign-extends the
  // low byte of any other source; an integer with a boolean mask stays generic.
  if ((masque & T_INT) || sorte == ENTIER) {
    if (masque & T_BOOL) return e;
    if (type_source & T_INT) e.genre = ecriture_litterale::MOT;
    else if (type_source & T_FLOAT) e.genre = ecriture_litterale::TRONQUE;
    else e.genre = ecriture_litterale::OCTET_SIGNE;
  } else if (masque & T_FLOAT) {
    if (type_source & T_FLOAT) e.genre = ecriture_litterale::MOT;
    else if (type_source & T_INT) e.genre = ecriture_litterale::REEL_D_ENTIER;
    else e.genre = ecriture_litterale::REEL_D_OCTET;
  } else if (masque & T_BOOL) {
    // A boolean destination stores a boolean byte as is, and stores 1 for any non-zero integer or
    // float.
    if (type_source & T_BOOL) e.genre = ecriture_litterale::OCTET;
    else if (type_source & T_INT) e.genre = ecriture_litterale::NON_NUL;
    else e.genre = ecriture_litterale::REEL_NON_NUL;
  } else if (!e.indexe) {
    e.genre = ecriture_litterale::RIEN;  // a kind of no data type: nothing is written
  }
  return e;
}

// Keeps the low byte as a signed value; for example, 0x1FF gives -1.
int32_t octet_signe(int32_t v) { return static_cast<int8_t>(v & 0xFF); }

[[gnu::always_inline]] inline void ecrit(const ecriture_litterale& e, int32_t v, const tables_preparees& t) {
  if (e.genre == ecriture_litterale::RIEN) return;
  if (e.genre == ecriture_litterale::GENERIQUE) {
    litteral_ecriture(*e.op, v, e.type_source, 0);
    return;
  }
  uint8_t* fiche = e.fiche;
  if (e.indexe) {
    int32_t indice;
    fiche = fiche_indexee(t, e.type, e.valeur, e.fiche_indice, indice);
    if (fiche == nullptr) return;
  }
  if (fiche[FORCAGE] != 0) return;  // a forced variable is not written
  uint8_t* courante = fiche + COURANTE;
  switch (e.genre) {
    case ecriture_litterale::MOT: platform::put_i32(courante, v); break;
    case ecriture_litterale::TRONQUE: platform::put_i32(courante, reel_vers_entier(reel(v))); break;
    case ecriture_litterale::OCTET_SIGNE: platform::put_i32(courante, octet_signe(v)); break;
    case ecriture_litterale::REEL_D_ENTIER: platform::put_i32(courante, entier_vers_bits_reel(v)); break;
    case ecriture_litterale::REEL_D_OCTET: platform::put_i32(courante, entier_vers_bits_reel(octet_signe(v))); break;
    // Boolean writes change only the first byte of the current field.
    case ecriture_litterale::OCTET: *courante = static_cast<uint8_t>(v); break;
    case ecriture_litterale::NON_NUL: *courante = v != 0 ? 1 : 0; break;
    case ecriture_litterale::REEL_NON_NUL: *courante = reel(v) != 0.0f ? 1 : 0; break;
    default: break;
  }
}

// Built-ins whose integer branch does no floating-point arithmetic.
bool integree_entiere(int16_t operateur) {
  return (operateur >= 50 && operateur <= 57) || (operateur >= 59 && operateur <= 66) ||
         (operateur >= 80 && operateur <= 89) || operateur == 97 || operateur == 98 || operateur == 99;
}

item_prepare prepare_item(const tables_preparees& t, const operande_compile& a, int16_t operateur,
                          const operande_compile& b) {
  item_prepare i;
  i.operateur = operateur;
  i.op_a = &a;
  i.op_b = &b;
  // Operands with no type in common become a type error when the item runs.
  if ((a.masque() & b.masque()) == 0) {
    i.genre = item_prepare::TYPES_DISJOINTS;
  } else if (operateur >= 0 && operateur < nombre_codes_fonctions && table_fonctions[operateur] != nullptr) {
    i.genre = item_prepare::FONCTION;
    i.fonction = table_fonctions[operateur];
    i.type = a.masque();
    i.a = prepare_lecture(t, a);
    i.b = prepare_lecture(t, b);
    // For any type but real, operators 50, 51 and 52 run inline through somme_32, difference_32
    // and produit_32 instead of the table entry.
    if (i.type != TYPE_REEL) {
      if (operateur == 50) i.genre = item_prepare::SOMME;
      if (operateur == 51) i.genre = item_prepare::DIFFERENCE;
      if (operateur == 52) i.genre = item_prepare::PRODUIT;
    }
  } else {
    i.genre = item_prepare::GENERIQUE;  // Tbsum, WriteIni and operators without an implementation
  }
  return i;
}

bool item_calme(const item_prepare& i) {
  switch (i.genre) {
    // Disjoint types and the inline arithmetic count as calme; a table function counts only in its
    // integer branch.
    case item_prepare::FONCTION: return i.type != TYPE_REEL && integree_entiere(i.operateur);
    case item_prepare::GENERIQUE: return false;
    default: return true;
  }
}

bool ecriture_calme(const ecriture_litterale& e) {
  // The kinds not listed, such as GENERIQUE, TRONQUE and REEL_NON_NUL, count as able to raise a
  // flag.
  switch (e.genre) {
    case ecriture_litterale::RIEN:
    case ecriture_litterale::MOT:
    case ecriture_litterale::OCTET_SIGNE:
    case ecriture_litterale::REEL_D_ENTIER:
    case ecriture_litterale::REEL_D_OCTET:
    case ecriture_litterale::OCTET:
    case ecriture_litterale::NON_NUL: return true;
    default: return false;
  }
}

// Uses the same counting rule as the interpreter, so both forms see the same items.
int nombre_items(const ligne_compil& l) {
  int n = 0;
  while (n < ligne_compil::items_max && l.operateur(n) >= 50) ++n;
  return n;
}

void prepare_instruction(page_litterale_preparee& p, const tables_preparees& t, const ligne_compil& l,
                         instruction_preparee& i) {
  // Reset so that a reused slot keeps nothing from an earlier preparation.
  i = instruction_preparee{};
  const int16_t type = l.type();
  switch (type) {
    case I_BOOLEEN:
    case I_NUMERIQUE:
    case I_SI:
    case I_TANT_QUE: break;
    case I_VIDE:
    case I_FIN_SI:
    case I_FIN_TANT_QUE:
    case I_SINON:
      // These statements only jump or do nothing, so their link is all they need and they are
      // always calme.
      i.preparee = true;
      i.calme = true;
      i.type = type;
      i.lien = l.lien();
      return;
    // Every other statement type stays unprepared and runs through the interpreter.
    default: return;
  }
  // Arrays are copied, spread or filled element by element by the interpreter.
  if (type == I_NUMERIQUE && l.destination().taille_tableau() >= 2) return;
  i.preparee = true;
  i.type = type;
  i.lien = l.lien();
  i.nombre_items = static_cast<uint8_t>(nombre_items(l));
  // The items of all instructions share one vector, and each instruction keeps the position of its
  // first item.
  i.premier_item = static_cast<uint32_t>(p.items.size());
  bool calme = true;
  for (int k = 0; k < i.nombre_items; ++k) {
    p.items.push_back(prepare_item(t, l.a(k), l.operateur(k), l.b(k)));
    calme = calme && item_calme(p.items.back());
  }
  if (i.nombre_items == 0) i.seule = prepare_lecture(t, l.a(0));
  if (type == I_BOOLEEN || type == I_NUMERIQUE) {
    int source;
    // The source type is chosen exactly as affectation_booleenne and affectation_numerique choose
    // it.
    if (type == I_BOOLEEN) source = i.nombre_items > 0 ? l.destination().masque() : l.a(0).masque();
    else source = i.nombre_items > 0 ? l.type_resultat() : l.a(0).masque();
    i.destination = prepare_ecriture(t, l.destination(), source);
    calme = calme && ecriture_calme(i.destination);
  }
  i.calme = calme;
}

[[gnu::always_inline]] inline int32_t calcule(const item_prepare& i, const tables_preparees& t, ptrdiff_t ecart) {
  // GENERIQUE goes back to litteral_calcul; any other kind at or after TYPES_DISJOINTS zeroes
  // accu_calcul and reports a type error.
  if (i.genre >= item_prepare::TYPES_DISJOINTS) {
    if (i.genre == item_prepare::GENERIQUE) return litteral_calcul(*i.op_a, i.operateur, *i.op_b);
    accu_calcul = 0;
    erreur_execution = ERREUR_TYPE_VARIABLE;
    return 0;
  }
  // A before B: a read can set the error code.
  const int32_t a = lit(i.a, t, ecart);
  const int32_t b = lit(i.b, t, ecart);
  switch (i.genre) {
    // The result is also left in accu_calcul, as the table functions leave theirs.
    case item_prepare::SOMME: return accu_calcul = somme_32(a, b);
    case item_prepare::DIFFERENCE: return accu_calcul = difference_32(a, b);
    case item_prepare::PRODUIT: return accu_calcul = produit_32(a, b);
    default: {
      int32_t type = i.type;
      // The function writes its result into accu_calcul, so it is zeroed first.
      accu_calcul = 0;
      i.fonction(a, b, &type);
      return accu_calcul;
    }
  }
}

// Evaluates the items in order; without items the value is the lone operand.
[[gnu::always_inline]] inline int32_t evalue(const page_litterale_preparee& p, const instruction_preparee& ins, const tables_preparees& t) {
  // The distance from the current field to the field that decalage_valeur selects, which lit adds
  // to every read.
  const ptrdiff_t ecart = static_cast<ptrdiff_t>(decalage_valeur()) - static_cast<ptrdiff_t>(COURANTE);
  if (ins.nombre_items == 0) return lit(ins.seule, t, ecart);
  int32_t* resultats = run().resultats_items;
  const item_prepare* items = p.items.data() + ins.premier_item;
  for (int k = 0; k < ins.nombre_items; ++k) resultats[k] = calcule(items[k], t, ecart);
  return resultats[ins.nombre_items - 1];
}

}  // namespace

void prepare_page_litterale(formes_preparees& f, int page, int nombre) {
  page_litterale_preparee& p = f.litteraux[page];
  p.instructions.resize(static_cast<size_t>(nombre));
  // Items are rebuilt from scratch, because each instruction's premier_item indexes into the new
  // vector.
  p.items.clear();
  for (int n = 0; n < nombre; ++n) prepare_instruction(p, f.tables, run().lignes_compilees[page][n], p.instructions[static_cast<size_t>(n)]);
  p.nombre = nombre;
  p.prete = true;
}

const page_litterale_preparee* litterale_preparee(int page, int nombre) {
  formes_preparees& f = run().formes;
  // Null when prepared forms are not in use or not armed, or when the page is out of range.
  if (!f.utilisees || !f.armees || page < 0 || page >= nombre_programmes) return nullptr;
  formes_tables_a_jour(f);
  page_litterale_preparee& p = f.litteraux[page];
  // A page already prepared for the same count is reused as it stands.
  if (!p.prete || p.nombre != nombre) prepare_page_litterale(f, page, nombre);
  return &p;
}

bool execute_instruction_preparee(const page_litterale_preparee& p, const instruction_preparee& i, etat_programmes& e) {
  const tables_preparees& t = run().formes.tables;
  switch (i.type) {
    case I_BOOLEEN:
    // The destination is written only after every item has been evaluated.
    case I_NUMERIQUE: ecrit(i.destination, evalue(p, i, t), t); break;
    case I_SI:
    case I_TANT_QUE:
      if ((evalue(p, i, t) & 0xFF) == 0) e.ligne_courante = i.lien;
      break;
    case I_FIN_TANT_QUE: e.ligne_courante = i.lien - 1; break;
    case I_SINON: e.ligne_courante = i.lien; break;
    // Vide and Fin Si do nothing here, as in the interpreter.
    default: break;
  }
  return i.calme;
}
