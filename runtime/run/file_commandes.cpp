#include "runtime/run/file_commandes.h"

#include <algorithm>

#include "platform/keys.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/tache_run.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/fiche_variable.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"


namespace {

// Ctrl, Shift, Alt as the keyboard holds them now; -1 for Alt with Shift.
// A Linux display server keeps Ctrl+Alt with an F-key for itself (it switches
// consoles), so Alt+Shift+F5 and Alt+Shift+F9 give App Init and Force Reset too.
int touches_du_clavier(int& code) {
  const bool ctrl = platform::key_down(platform::VK_CONTROL);
  const bool shift = platform::key_down(platform::VK_SHIFT);
  const bool alt = platform::key_down(platform::VK_MENU);
  if (alt && shift) {
    if (code != CMD_F5 && code != CMD_F9) return -1;
    code = code == CMD_F5 ? CMD_INIT_APPLI : CMD_RAZ_FORCAGE;
    return TOUCHE_CTRL;
  }
  if (shift) return TOUCHE_SHIFT;
  if (ctrl) {
    if (alt && code == CMD_F5) code = CMD_INIT_APPLI;
    if (alt && code == CMD_F9) code = CMD_RAZ_FORCAGE;
    return TOUCHE_CTRL;
  }
  return alt ? TOUCHE_ALT : TOUCHE_AUCUNE;
}

bool valeur_a_demander(const operande& v, int touches) {
  const uint8_t donnees = code_type_donnees(v.type());
  if (donnees != T_INT && donnees != T_FLOAT) return false;
  const fiche_variable* f = fiche_acces(v.type(), v.valeur());
  return f && !f->forcage() && touches != TOUCHE_ALT;
}

}  // namespace

namespace {

// What a post checks and asks before the ring (keys, lock, value dialog); false
// when the command is refused. A release ends a press the ring took, whatever
// the lock that came meanwhile.
bool prepare(int code, const operande* variable, int32_t valeur, commande& c, bool relache = false) {
  if (projet().verrou_actif.load() && !relache) return false;
  int touches = TOUCHE_AUCUNE;
  if (code != CMD_CLIC_LIBRE && code != CMD_ECRIT) {
    touches = touches_du_clavier(code);
    if (touches < 0) return false;
  }
  if (code == CMD_CLIC_LIBRE) {
    code = CMD_CLIC;
    touches = TOUCHE_SHIFT;
  }
  if (variable) {
    if (variable->type() >= nombre_types_var) return false;
    // The run thread's own posts (pulses) never open a dialog.
    if (code == CMD_CLIC && !dans_tache_run() && valeur_a_demander(*variable, touches)) {
      if (const auto demande = liaisons_run().demande_valeur.fonction_installee()) {
        int32_t v = valeur_operande(*variable);
        // An integer read through a real-allowing operand comes as float bits.
        if (variable->type() == ENTIER && (variable->masque() & T_FLOAT))
          v = static_cast<int32_t>(platform::bits_float(v));
        if (!demande(*variable, v)) return false;
        valeur = v;
      }
    }
    c.valeur(valeur);
    c.variable(*variable);
  }
  c.code(static_cast<int16_t>(code));
  c.touches(static_cast<int16_t>(touches));
  return true;
}

// Under the posting lock. One entry always stays empty: a full ring would look empty.
int places_vides() {
  const int32_t poste = run().file_commandes.index_poste.load(std::memory_order_relaxed);
  const int32_t lu = run().file_commandes.index_lu.load(std::memory_order_acquire);
  return (lu - poste - 1 + taille_file_commandes) % taille_file_commandes;
}

// Under the posting lock: the empty entries that a command may take, those kept
// for releases aside (there are always at least as many empty ones as kept ones).
int places_libres() { return places_vides() - run().file_commandes.places_gardees; }

// Under the posting lock, with a free entry.
void ecrit(commande c, tenue_commande tenue = tenue_commande::aucune) {
  const int32_t poste = run().file_commandes.index_poste.load(std::memory_order_relaxed);
  c.temps(run().cycle.temps_simule.load(std::memory_order_relaxed));
  run().file_commandes.entrees[poste] = c;
  run().file_commandes.tenues[poste] = tenue;
  run().file_commandes.index_poste.store((poste + 1) % taille_file_commandes, std::memory_order_release);
}

}  // namespace

int commande_poste(int code, const operande* variable, int32_t valeur) {
  commande c;
  if (!prepare(code, variable, valeur, c)) return 0;
  std::lock_guard<std::mutex> g(run().file_commandes.postes);
  // A full ring refuses and keeps what it holds.
  if (places_libres() <= 0) return 0;
  ecrit(c);
  return 1;
}

int commande_poste_sequence(std::span<const commande_demandee> sequence, const commande_demandee* impulsion) {
  if (sequence.size() >= taille_file_commandes) return 0;
  commande preparees[taille_file_commandes];
  int appuis = 0, relaches = 0;
  for (size_t k = 0; k < sequence.size(); ++k) {
    const bool relache = sequence[k].tenue == tenue_commande::relache;
    if (!prepare(sequence[k].code, &sequence[k].variable, sequence[k].valeur, preparees[k], relache)) return 0;
    appuis += sequence[k].tenue == tenue_commande::appui;
    relaches += relache;
  }
  std::unique_lock<std::mutex> impulsions(run().verrou_impulsions, std::defer_lock);
  if (impulsion) {
    impulsions.lock();
    if (run().cycle.nb_impulsions >= impulsions_max) return -1;
  }
  file_commandes_t& f = run().file_commandes;
  std::lock_guard<std::mutex> g(f.postes);
  // The releases come into the places kept for them; each press keeps one more.
  const int prises = std::min(relaches, f.places_gardees);
  if (places_libres() < static_cast<int>(sequence.size()) - prises + appuis) return 0;
  f.places_gardees += appuis - prises;
  for (size_t k = 0; k < sequence.size(); ++k) ecrit(preparees[k], sequence[k].tenue);
  if (impulsion) impulsion_ajoute_tenue(impulsion->variable, static_cast<int16_t>(impulsion->valeur));
  return 1;
}

void file_commandes_vide() {
  std::lock_guard<std::mutex> g(run().file_commandes.postes);
  run().file_commandes.index_poste.store(0, std::memory_order_relaxed);
  run().file_commandes.index_lu.store(0, std::memory_order_release);
  run().file_commandes.places_gardees = 0;
}

namespace {

// A press and its release posted within one cycle would otherwise both run before
// any program reads the variable, and the click would be lost.
void execute_file(bool garde_relaches) {
  file_commandes_t& f = run().file_commandes;
  operande appuis[taille_file_commandes];
  int nb_appuis = 0;
  int32_t lu = f.index_lu.load(std::memory_order_relaxed);
  while (lu != f.index_poste.load(std::memory_order_acquire)) {
    const commande c = f.entrees[lu];
    const tenue_commande tenue = f.tenues[lu];
    if (garde_relaches && tenue == tenue_commande::relache) {
      const operande v = c.variable();
      for (int k = 0; k < nb_appuis; ++k)
        if (meme_variable(appuis[k], v)) return;
    }
    lu = (lu + 1) % taille_file_commandes;
    f.index_lu.store(lu, std::memory_order_release);
    commande_execute(c);
    if (tenue == tenue_commande::appui) appuis[nb_appuis++] = c.variable();
  }
}

}  // namespace

void commandes_execute() { execute_file(true); }

void commandes_execute_toutes() { execute_file(false); }
