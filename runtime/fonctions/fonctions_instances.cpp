// StopApp and InfoApp: this application's lock and run, and the other instances.
#include <chrono>

#include "platform/named_mutex.h"
#include "runtime/fonctions/fonctions_systeme.h"
#include "runtime/fonctions/instances_fonctions.h"
#include "runtime/fonctions/operandes_entiers.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shell/demarrage/programme_en_cours.h"
#include "runtime/programmes/etat_programmes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/projet/liaisons_session.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Timer id armed by arret_puis after the stop timer for StopApp 2, which closes the program.
constexpr int minuterie_fermeture = 45000;
// Timer id armed by arret_puis after the stop timer for StopApp 3, which starts Run again.
constexpr int minuterie_run = 35000;

void fixe_verrou(bool verrouille) { liaisons_systeme().fixe_verrou(verrouille); }

void arme(int id, int32_t delai) { liaisons_run().arme_timer(id, delai); }

// StopApp 2 and 3: Stop, then close the program or Run again.
void arret_puis(int suivante, int32_t b) {
  // The lock is released before stopping, and only when it is held, so no needless request reaches
  // the GUI thread.
  if (projet().verrou_actif.load()) fixe_verrou(false);
  // The stop timer is armed with a delay of b + 10 and the follow-up with b + 500, so Stop always
  // comes first. For example, b = 0 arms them at 10 and 500.
  arme(minuterie_arret, b + 10);
  arme(suivante, b + 500);
}

int32_t demande_slot(int32_t b, demande_fenetre demande) {
  // Gives -1 when there is no registry block, when b is outside the slots, or when slot b holds no
  // project.
  if (!slot_occupe(zone_echange_partagee(), b)) return -1;
  if (demande == DEMANDE_PREMIER_PLAN) active_instance(b);
  else demande_instance(b, demande);
  // On success this returns this instance's own slot, not b.
  return slot_instance();
}

int32_t arret_application(int32_t a, int32_t b) {
  switch (a) {
    case 1:
      // The lock is asked for only when its state differs from b != 0. For example, a held lock
      // and b = 0 ask for unlock, while b = 5 on a held lock does nothing.
      if ((projet().verrou_actif.load() != 0) != (b != 0)) fixe_verrou(b != 0);
      break;
    case 2: arret_puis(minuterie_fermeture, b); break;
    case 3: arret_puis(minuterie_run, b); break;
    case 4: return demande_slot(b, DEMANDE_PREMIER_PLAN);
    case 5: {
      uint8_t* zone = zone_echange_partagee();
      // Writes to the registry happen under the named mutex. A lock that fails or times out tests
      // false and gives -1.
      platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
      if (!verrou || !zone) return -1;
      return commande_arret_externe(zone, slot_instance(), b);
    }
    case 6: return demande_slot(b, DEMANDE_REDUCTION);
    case 7: return demande_slot(b, DEMANDE_MASQUAGE);
    case 8: return demande_slot(b, DEMANDE_AGRANDISSEMENT);
    default: break;
  }
  // Cases 1 to 3 and any unknown a end here and report whether the lock is held.
  return projet().verrou_actif.load();
}

int32_t information_application(int32_t a, int32_t b) {
  if (a == 0) return slot_instance();
  // -1 when the show state is not known.
  if (a == 4) return liaisons_systeme().etat_affichage ? liaisons_systeme().etat_affichage() : -1;
  // The synoptic page window's client origin on the screen, made relative to the
  // current monitor (b > 0 adds its origin, b < 0 takes it away); -1 without that window.
  if (a == 10 || a == 11) {
    int32_t x = 0, y = 0;
    if (!liaisons_systeme().origine_synoptique || !liaisons_systeme().origine_synoptique(x, y)) return -1;
    const int e = programme().ecran_courant;
    // An out-of-range monitor index gives a zero origin, so the window position comes back
    // unadjusted.
    const zone_ecran m = e >= 0 && e < max_ecrans ? programme().ecrans[e] : zone_ecran{};
    const int32_t v = a == 10 ? x : y, origine = a == 10 ? m.x : m.y;
    return b > 0 ? v + origine : b < 0 ? v - origine : v;
  }
  // Every other a goes to the registry block: 1, 2 and 3 are answered there, anything else gives
  // -1.
  return information_registre(zone_echange_partagee(), a, b);
}

void stop_app(int32_t a, int32_t b, int32_t* type) {
  // Reals are truncated to integers first, and the result goes back in the caller's type.
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(arret_application(o.a, o.b), type);
}

void info_app(int32_t a, int32_t b, int32_t* type) {
  const operandes_entiers o = lit_entiers(a, b, type);
  range_entier(information_application(o.a, o.b), type);
}

}  // namespace

// StopApp and InfoApp take codes 125 and 126 of the built-in table.
void enregistre_fonctions_instances(fonction_integree* table) {
  table[125] = stop_app;
  table[126] = info_app;
}
