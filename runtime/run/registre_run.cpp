/*
 * Keeps this instance's word in the shared exchange zone up to date: its data-sharing role, its
 * running bit, the count of running instances, the synchro slot and the external-stop bit. Each
 * call builds a registre view of the zone and this instance's slot, and returns early or reports
 * failure when either is missing. Changes are made under the named registry mutex.
 * registre_enregistre rewrites the whole word from run().role_partage plus the running bit.
 * registre_retire clears the word except for the external-stop bit, which arret_externe_fait
 * clears.
 */
#include "runtime/run/registre_run.h"

#include <chrono>
#include <cstring>

#include "platform/bytes.h"
#include "platform/named_mutex.h"
#include "platform/sleep_until.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shared/zone_echange.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/tables_variables.h"
#include "runtime/run/run_en_cours.h"


namespace {

using namespace std::chrono_literals;
namespace ze = zone_echange;

// Zone and slot are read again at each construction, so every call sees their current state.
struct registre {
  uint8_t* zone = zone_echange_partagee();
  int slot = slot_instance();
  bool present() const { return zone && ze::slot_valide(slot); }
};

}  // namespace

// Role 0 returns at once, without the mutex or the zone.
issue_role role_reserve(int role) {
  if (role == 0) return issue_role::acceptee;
  registre r;
  platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
  if (!verrou || !r.present()) return issue_role::mutex_absent;
  if (role == ze::role_maitre || role == ze::role_esclave) {
    bool maitre = false;
    // Scans the other slots for a master. A master request is refused when one exists, and a slave
    // request when none does. For example, a slave request with no master found gives false ==
    // false, so the result is maitre_unique.
    for (int s = 0; s < ze::nombre_slots; ++s)
      if (s != r.slot && (ze::mot(r.zone, s) & ze::masque_role) == ze::role_maitre) maitre = true;
    if (maitre == (role == ze::role_maitre)) return issue_role::maitre_unique;
  }
  // Only the role bits of this slot's word change. A role other than master or slave is written
  // without the check.
  ze::mot(r.zone, r.slot, static_cast<int16_t>((ze::mot(r.zone, r.slot) & ~ze::masque_role) | role));
  return issue_role::acceptee;
}

void role_libere() {
  registre r;
  platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
  if (r.present()) ze::mot(r.zone, r.slot, static_cast<int16_t>(ze::mot(r.zone, r.slot) & ~ze::masque_role));
}

bool registre_enregistre() {
  registre r;
  if (!r.present()) return true;  // no registry: nothing to register in
  platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
  if (!verrou) return false;
  // The whole word is replaced by the role and the running bit, so any other bit it held is
  // dropped.
  ze::mot(r.zone, r.slot, static_cast<int16_t>(run().role_partage.load() | ze::en_run));
  platform::put_i16(r.zone + ze::nombre_run, static_cast<int16_t>(platform::get_i16(r.zone + ze::nombre_run) + 1));
  // When the project header's sharing field has bit 0x04, this slot names itself as its own
  // synchro slot and is recorded as the last slot.
  if (projet().bloc && (entete(projet().bloc).partage() & 0x04)) {
    ze::synchro_slot(r.zone, r.slot, static_cast<int16_t>(r.slot));
    platform::put_i16(r.zone + ze::dernier_slot, static_cast<int16_t>(r.slot));
  }
  return true;
}

void registre_retire() {
  registre r;
  if (!r.present()) return;
  // The registry is put right even when the mutex is not had in time.
  platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
  // The external-stop bit stays for Stop to clear.
  ze::mot(r.zone, r.slot, static_cast<int16_t>(ze::mot(r.zone, r.slot) & ze::arret_externe));
  // The count stops at 0, so a removal without a matching registration never makes it negative.
  const int16_t n = platform::get_i16(r.zone + ze::nombre_run);
  platform::put_i16(r.zone + ze::nombre_run, static_cast<int16_t>(n > 0 ? n - 1 : 0));
  // The synchro slot goes back to -1 only while it still names this slot.
  if (ze::synchro_slot(r.zone, r.slot) == r.slot) ze::synchro_slot(r.zone, r.slot, -1);
}

bool registre_arret_externe() {
  registre r;
  // The bit is looked at first without the lock. The mutex, with a 10 ms wait, is taken only when
  // the bit seems set, and the bit is read again under it. A failed lock returns false.
  if (!r.present() || !(ze::mot(r.zone, r.slot) & ze::arret_externe)) return false;
  platform::NamedMutexLock verrou(mutex_registre(), 10ms);
  return verrou && (ze::mot(r.zone, r.slot) & ze::arret_externe);
}

void arret_externe_fait() {
  registre r;
  if (!r.present()) return;
  platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
  ze::mot(r.zone, r.slot, static_cast<int16_t>(ze::mot(r.zone, r.slot) & ~ze::arret_externe));
}

// Works in two phases. First it sets the external-stop bit of each other slot whose word has bit
// 0x02, taking the mutex for each slot. Then it polls up to `essais` times, pausing about pas_ms
// between polls, until every marked slot has cleared its bit. With the defaults that is 50 × 100
// ms, about 5 s.
void esclaves_arretes(uint32_t pas_ms, int essais) {
  registre r;
  if (!r.present()) return;
  bool attendus[ze::nombre_slots] = {};
  for (int s = 0; s < ze::nombre_slots; ++s) {
    if (s == r.slot || !(ze::mot(r.zone, s) & 0x02)) continue;
    platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
    ze::mot(r.zone, s, static_cast<int16_t>(ze::mot(r.zone, s) | ze::arret_externe));
    attendus[s] = true;
  }
  for (int i = 0; i < essais; ++i) {
    bool reste = false;
    for (int s = 0; s < ze::nombre_slots; ++s)
      if (attendus[s] && (ze::mot(r.zone, s) & ze::arret_externe)) reste = true;
    // The session's end waits for them no longer than its deadline.
    if (!reste || echeance_fin_passee()) return;
    platform::sleep_ms(static_cast<uint32_t>(attente_bornee(std::chrono::milliseconds(pas_ms)).count()));
  }
}

void partage_tables_run() {
  registre r;
  // Nothing is shared with role 0 or without the registry.
  if (run().role_partage.load() == 0 || !r.present()) return;
  uint8_t* tables = r.zone + ze::tables;
  // Both roles hand tables_vers_partage the zone's table area. Only the master then fills that
  // area from the project block at offset_tables_variables.
  tables_vers_partage(tables);
  if (run().role_partage.load() == ze::role_maitre) {
    {
      // The copy is made even when the mutex is not had in time.
      platform::NamedMutexLock verrou(mutex_registre(), attente_registre());
      std::memcpy(tables, projet().bloc + offset_tables_variables, ze::taille_tables);
    }
    message_journal("Data share initialization", "", AVIS);
  } else {
    message_journal("Data share slave", "", AVIS);
  }
}

void partage_tables_stop() {
  if (run().role_partage.load() != 0) recopie_tables_partagees();
}

// Only video records whose owner field equals this slot are touched. The close command is stored
// in the record's shared command word, and the owner is reset to -1.
void videos_fermees() {
  uint8_t* v = zone_videos();
  const int slot = slot_instance();
  if (!v || !ze::slot_valide(slot)) return;
  for (int n = 0; n < fiche_video::nombre; ++n) {
    uint8_t* f = fiche_video::fiche(v, n);
    if (platform::get_i32(f + fiche_video::proprietaire) != slot) continue;
    mot_partage(f + fiche_video::commandes).store(fiche_video::ferme);
    platform::put_i32(f + fiche_video::proprietaire, -1);
  }
}
