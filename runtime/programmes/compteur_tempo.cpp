// Counters (code 10) and timers (code 20).
#include <algorithm>

#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/lignes_liste.h"
#include "shell/variables/ecriture_variable.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/lecture_operande.h"
#include "runtime/run/run_en_cours.h"

namespace {

// These are the operand slots of a counter or timer line; lit_entrees reads all ten values once
// per execution.
enum emplacement { VALIDATION, INCREMENT, DECREMENT, RESET, SEUIL_MAX, BASE_PAS, SEUIL_MIN, SORTIE_MAX, SORTIE_MIN,
                   VALEUR };

struct entrees {
  int32_t v[10];
  bool validation() const { return vrai(v[VALIDATION]); }
  bool increment() const { return vrai(v[INCREMENT]); }
  bool decrement() const { return vrai(v[DECREMENT]); }
  bool reset() const { return vrai(v[RESET]); }
};

entrees lit_entrees(const ligne_programme& ligne) {
  entrees e;
  for (int i = 0; i < 10; ++i) e.v[i] = valeur_operande(ligne.operande_ligne(i));
  return e;
}

void ecrit_valeur(const ligne_programme& ligne, int64_t valeur) {
  ecrit_variable(ligne.operande_ligne(VALEUR), static_cast<int32_t>(valeur), TYPE_ENTIER);
}

// VALEUR is read again here, so the outputs see the value just written; both outputs are false
// while validation is off.
void ecrit_sorties(const ligne_programme& ligne, const entrees& e) {
  const int32_t valeur = valeur_operande(ligne.operande_ligne(VALEUR));
  const bool actif = e.validation();
  ecrit_variable(ligne.operande_ligne(SORTIE_MAX), actif && valeur >= e.v[SEUIL_MAX], TYPE_BOOLEEN);
  ecrit_variable(ligne.operande_ligne(SORTIE_MIN), actif && valeur <= e.v[SEUIL_MIN], TYPE_BOOLEEN);
}

}  // namespace

void execute_compteur(ligne_programme& ligne) {
  const entrees e = lit_entrees(ligne);
  // The working word holds the last INCREMENT in bit 0 and the last DECREMENT in bit 1 (for inputs
  // 0 or 1), so a step is taken only on a rising edge. A reset wins over validation.
  const int32_t memoire = ligne.mot_travail();
  if (e.reset()) {
    ecrit_valeur(ligne, e.v[SEUIL_MIN]);
  } else if (e.validation()) {
    // Both steps start from the value read at the start of the line.
    const int64_t valeur = e.v[VALEUR], pas = e.v[BASE_PAS];
    if (e.increment() && valeur < e.v[SEUIL_MAX] && (memoire & 1) == 0)
      ecrit_valeur(ligne, std::min<int64_t>(valeur + pas, e.v[SEUIL_MAX]));
    // When both edges come together, the decrement is written last and wins: value 5, step 2, max
    // 6 and min 0 ends at 3.
    if (e.decrement() && valeur > e.v[SEUIL_MIN] && (memoire & 2) == 0)
      ecrit_valeur(ligne, std::max<int64_t>(valeur - pas, e.v[SEUIL_MIN]));
  }
  ecrit_sorties(ligne, e);
  ligne.mot_travail(static_cast<int16_t>(static_cast<uint32_t>(e.v[DECREMENT]) * 2u + static_cast<uint32_t>(e.v[INCREMENT])));
}

// The working word keeps the milliseconds not yet counted, also while counting
// pauses or after a reset.
void execute_tempo(ligne_programme& ligne) {
  const entrees e = lit_entrees(ligne);
  const int32_t base = e.v[BASE_PAS];
  // A base of zero or less sets the error and writes neither the value nor the outputs.
  if (base <= 0) {
    erreur_execution = ERREUR_BASE_TEMPS;
    return;
  }
  if (e.reset()) {
    ecrit_valeur(ligne, e.v[SEUIL_MIN]);
  } else if (e.validation()) {
    const int32_t valeur = e.v[VALEUR];
    // Counting runs only with exactly one direction input on and the value short of its threshold.
    const bool monte = e.increment() && !e.decrement() && valeur < e.v[SEUIL_MAX];
    const bool descend = e.decrement() && !e.increment() && valeur > e.v[SEUIL_MIN];
    if (monte || descend) {
      int32_t mot = static_cast<int16_t>(ligne.mot_travail() + run().cycle_programmes.dt_cycle);
      int64_t n = valeur;
      // Each whole base of stored milliseconds is one step. A leftover of 30, a dt_cycle of 250
      // and a base of 100 give 280: two steps, with 80 kept.
      while (mot >= base) {
        n += monte ? 1 : -1;
        mot -= base;
      }
      ligne.mot_travail(static_cast<int16_t>(mot));
      ecrit_valeur(ligne, monte ? std::min<int64_t>(n, e.v[SEUIL_MAX]) : std::max<int64_t>(n, e.v[SEUIL_MIN]));
    }
  }
  ecrit_sorties(ligne, e);
}
