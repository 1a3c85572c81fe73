/*
 * Runs the compiled statements of the current literal page one at a time, starting at the program
 * state's current line, until the page ends, a call or stop is requested, or the run task goes
 * away. A statement runs from its prepared form when the page has one and that statement was
 * prepared; otherwise it goes through the interpreter switch, which uses litteral_valeur and
 * litteral_ecriture. After each statement, floating-point flags are collected when needed and any
 * error code is reported. The line counter is raised after every statement, so a branch sets the
 * line just before the one that should run next.
 */
#include "runtime/litteral/litteral_execute.h"

#include <cstdio>
#include <string>

#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "runtime/fonctions/calcul.h"
#include "runtime/litteral/litteral_operandes.h"
#include "runtime/litteral/litteral_prepare.h"
#include "runtime/programmes/appels_programmes.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "runtime/programmes/rapport_erreur.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/erreur_execution.h"
#include "enregistrements/operande.h"
#include "shell/variables/tables_variables.h"
#include "runtime/litteral/lignes_compilees.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"
#include "platform/tr_text.h"


namespace {

constexpr const char* titre_erreur = UI_TEXT("messages", "Literal Error :");
// Counted within one call of litteral_execute; the fifth report requests both a call and a stop.
constexpr int erreurs_avant_arret = 5;
// Delay in milliseconds for the stop timer, armed only when a stop was requested.
constexpr int delai_arret_ms = 50;

// When this turns false, the loop ends and the page returns PAGE_QUITTEE.
bool tache_presente() { return run().cycle_programmes.tache_enregistree.load(std::memory_order_relaxed); }

// Counts the leading items whose operator code is 50 or more, up to items_max; the first lower
// code ends the list. For example, operators 50, 52, 0 give 2 items.
int nombre_items(const ligne_compil& l) {
  int n = 0;
  while (n < ligne_compil::items_max && l.operateur(n) >= 50) ++n;
  return n;
}

// Evaluates the items in order; without items the value is the lone operand.
int32_t evalue(const ligne_compil& l, int items) {
  // Each result is stored so that later items can read it through operands of item kind.
  for (int k = 0; k < items; ++k) run().resultats_items[k] = litteral_calcul(l.a(k), l.operateur(k), l.b(k));
  return items > 0 ? run().resultats_items[items - 1] : litteral_valeur(l.a(0), 0);
}

void affectation_booleenne(const ligne_compil& l) {
  const int items = nombre_items(l);
  const int32_t v = evalue(l, items);
  // With items, the value takes the destination's own mask as its type; without items, it takes
  // the lone operand's mask.
  litteral_ecriture(l.destination(), v, items > 0 ? l.destination().masque() : l.a(0).masque(), 0);
}

void affectation_numerique(const ligne_compil& l) {
  const int items = nombre_items(l);
  const int32_t v = evalue(l, items);
  const int type = items > 0 ? l.type_resultat() : l.a(0).masque();
  // A source array size counts only for a plain copy with no items.
  const int taille_source = items > 0 ? 0 : l.a(0).taille_tableau();
  const operande_compile& d = l.destination();
  const int taille = d.taille_tableau();
  // A size of 0 or 1 is a single variable and is written once.
  if (taille < 2) {
    litteral_ecriture(d, v, type, 0);
  } else if (taille_source > 1 && !(type & T_BOOL)) {
    // Overlapping ranges of one kind copy correctly in either direction.
    const operande_compile& s = l.a(0);
    // If the source starts at 12 and the destination at 10, the ascending loop writes 10←12, then
    // 11←13, and so on, so each source element is read before it is overwritten.
    if (indice_litteral(s, 0) > indice_litteral(d, 0)) {
      for (int k = 0; k < taille; ++k) litteral_ecriture(d, litteral_valeur(s, k), type, k);
    } else {
      for (int k = taille - 1; k >= 0; --k) litteral_ecriture(d, litteral_valeur(s, k), type, k);
    }
  } else if ((d.masque() & T_BOOL) && d.bit() == operande_compile::sans_bit) {
    // Element k receives bit k of the value, and elements past 31 repeat the sign bit. For
    // example, size 4 and v = 5 give 1, 0, 1, 0.
    for (int k = 0; k < taille; ++k) litteral_ecriture(d, k < 32 ? (v >> k) & 1 : (v >> 31) & 1, type, k);
  } else if (d.masque() & T_BOOL) {
    litteral_ecriture(d, v, type, 0);
  } else {
    // Every element of a numeric array receives the same value.
    for (int k = 0; k < taille; ++k) litteral_ecriture(d, v, type, k);
  }
}

// Next: one more pass while the value before the step is short of the limit.
void suivant(etat_programmes& e, const ligne_compil& l, int n) {
  const int32_t lien = l.lien();
  // lien must name a line of this page; otherwise the statement does nothing.
  if (lien < 0 || lien >= n) return;
  const ligne_compil& pour = run().lignes_compilees[e.page_courante][lien];
  const operande_compile& variable = pour.a(0);
  int32_t v = litteral_valeur(variable, 0);
  const int32_t limite = litteral_valeur(pour.a(1), 0);
  const int32_t pas = litteral_valeur(pour.b(1), 0);
  bool encore;
  if (variable.masque() == T_FLOAT) {
    const float fv = reel(v), fl = reel(limite), fs = reel(pas);
    // A zero step never repeats the loop; floats compare the values decoded from the stored bits.
    encore = (fs > 0 && fv < fl) || (fs < 0 && fv > fl);
    if (encore) v = bits_reel(fv + fs);
  } else {
    encore = (pas > 0 && v < limite) || (pas < 0 && v > limite);
    if (encore) v = somme_32(v, pas);
  }
  // The loop variable is written back even when the loop ends, but then with its value unchanged.
  litteral_ecriture(variable, v, variable.masque(), 0);
  if (!encore) return;
  // A loop variable that cannot be written (forced) would never reach its limit.
  if (litteral_valeur(variable, 0) != v) {
    if (erreur_execution == 0) erreur_execution = ERREUR_TYPE_VARIABLE;
    return;
  }
  // After the ++ in litteral_execute, execution resumes on the line after the For statement, so
  // the variable is not set up again.
  e.ligne_courante = lien;
}

void execute_instruction(etat_programmes& e, const ligne_compil& l, int n) {
  switch (l.type()) {
    case I_BOOLEEN: affectation_booleenne(l); break;
    case I_NUMERIQUE: affectation_numerique(l); break;
    case I_SI:
    case I_TANT_QUE:
      // Only the low byte of the condition is tested; when it is zero, execution continues after
      // line lien.
      if ((evalue(l, nombre_items(l)) & 0xFF) == 0) e.ligne_courante = l.lien();
      break;
    // For sets its variable from b(0); the limit and step are read by the matching Next.
    case I_POUR: litteral_ecriture(l.a(0), litteral_valeur(l.b(0), 0), l.a(0).masque(), 0); break;
    case I_FIN_SI:
    case I_VIDE: break;
    // Set to lien - 1 so that the increment makes line lien the next one to run.
    case I_FIN_TANT_QUE: e.ligne_courante = l.lien() - 1; break;
    case I_SUIVANT: suivant(e, l, n); break;
    case I_SINON: e.ligne_courante = l.lien(); break;
    case I_FORCAGE: litteral_ecriture(l.destination(), 1, l.destination().masque(), 0); break;
    case I_APPEL: appelle_programme(l.lien()); break;
    // An unknown statement type replaces any error code already set.
    default: erreur_execution = ERREUR_INSTRUCTION_INCONNUE; break;
  }
}

std::string symbole_destination(const ligne_compil& l) {
  const operande_compile& d = l.destination();
  // Only assignments and forcing name a destination, and only variable kinds 0 to 6 with a valid
  // index have a symbol.
  if (l.type() != I_BOOLEEN && l.type() != I_NUMERIQUE && l.type() != I_FORCAGE) return {};
  if (d.type() < 0 || d.type() > 6 || !indice_valide(d.valeur())) return {};
  return platform::cp1252_to_utf8(fiche_projet(d.type(), d.valeur()).symbole());
}

void signale(etat_programmes& e, const ligne_compil& l, int index, int& erreurs) {
  const std::string nom =
      platform::cp1252_to_utf8(platform::get_text(adresse_nom_programme(projet().bloc, e.page_courante), taille_nom_page));
  char texte[300];
  // snprintf truncates the text to fit the 300-byte buffer.
  std::snprintf(texte, sizeof texte, "%s(%d)%s%s%s%s%d%s%u%s(%s)", "Error ", l.type(), nom_erreur(erreur_execution),
                " Prog.", nom.c_str(), " Instr.", index, " (Cycle ", run().cycle_programmes.compteur_cycles, ")",
                symbole_destination(l).c_str());
  // The key packs the statement index and the page; for example, statement 3 on page 2 gives 770.
  signale_erreur(titre_erreur, texte, index * 256 + e.page_courante, run().cle_erreur_litteral);
  // Cleared so that the next statement starts without an error.
  erreur_execution = 0;
  // The test is equality, so the stop is requested only once per call.
  if (++erreurs == erreurs_avant_arret) {
    e.demande_appel = true;
    e.demande_arret = true;
    message_journal(titre_erreur, UI_TEXT("messages", "Program stop and restart if Run.txt exist"), ERREUR);
  }
}

}  // namespace

int32_t litteral_execute() {
  etat_programmes& e = run().programmes;
  const int page = e.page_courante;
  // The count is clamped to 0..lignes_compilees_max; a page marked -1 by litteraux_invalide runs
  // no statement.
  int n = page_litterale_bloc(projet().bloc, page).nombre_compile();
  if (n < 0) n = 0;
  if (n > lignes_compilees_max) n = lignes_compilees_max;
  // The prepared form of the page, or null: the page then runs from its statements.
  const page_litterale_preparee* preparee = litterale_preparee(page, n);
  int erreurs = 0;
  // Flags raised before the page, or while an error was reported, belong to the
  // next statement; after that only a statement that can raise one needs them read.
  bool flags_a_lire = true;
  // The loop also ends when the current line leaves 0..n-1, for example after a jump past the last
  // line.
  while (!e.demande_appel && e.ligne_courante >= 0 && e.ligne_courante < n) {
    const int index = e.ligne_courante;
    const ligne_compil& l = run().lignes_compilees[page][index];
    const instruction_preparee* i = preparee ? &preparee->instructions[static_cast<size_t>(index)] : nullptr;
    if (i && i->preparee) {
      // The flags stay due if the prepared statement may have raised one, or if they were already
      // due.
      flags_a_lire = !execute_instruction_preparee(*preparee, *i, e) || flags_a_lire;
    } else {
      execute_instruction(e, l, n);
      flags_a_lire = true;
    }
    if (flags_a_lire) prend_erreur_fpu_levee();
    // Stays true after an error so that the next statement reads the flags again.
    flags_a_lire = erreur_execution != 0;
    if (flags_a_lire) signale(e, l, index, erreurs);
    ++e.ligne_courante;
    // A missing task ends the loop through demande_appel; otherwise compte_ligne may cut the page
    // short.
    if (!tache_presente()) e.demande_appel = true;
    else if (!compte_ligne(e, titre_erreur)) break;
  }
  if (!tache_presente()) return PAGE_QUITTEE;
  if (e.demande_arret) liaisons_run().arme_timer(minuterie_arret, delai_arret_ms);
  // PAGE_APPEL also covers a stop, because signale sets demande_appel together with demande_arret.
  return e.demande_appel ? PAGE_APPEL : PAGE_TERMINEE;
}

void litteral_installe() { liaisons_run().litteral_execute = litteral_execute; }

// Pages 1 to nombre_programmes - 1 are marked; only literal pages get a compiled count of -1, and
// nothing is done without a project block.
void litteraux_invalide() {
  if (projet().bloc == nullptr) return;
  for (int p = 1; p < nombre_programmes; ++p) {
    page_litterale& page = page_litterale_bloc(projet().bloc, p);
    if (page.code() == LIGNE_LITTERALE) page.nombre_compile(-1);
  }
}
