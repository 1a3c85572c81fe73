/*
 * Manages this process's place in the shared instance registry. It opens the named registry mutex
 * and the shared blocks, claims a slot in the exchange block for the open project, and answers
 * crash tests and requests from other instances on a timer. It gives the slot back when the
 * process leaves. Every registry access goes through verrou_registre, a scoped hold on the named
 * mutex with a bounded wait. The file-scope mutex, block pointers and slot are the state all the
 * functions share. ouvre_mutex_instance must run before inscrit_instance so the lock exists;
 * quitte_registre, or rend_mutex_instance when no slot was taken, ends the session.
 */
#include "shell/instances/session_instance.h"

#include <memory>
#include <mutex>

#include "platform/named_mutex.h"
#include "platform/process.h"
#include "platform/shared_block.h"
#include "shared/fiche_3d.h"
#include "shared/fiche_boite.h"
#include "shared/fiche_video.h"
#include "shared/mots_partages.h"
#include "shared/initialisation_blocs.h"
#include "shared/noms_blocs.h"
#include "shared/zone_echange.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/instances/registre_instances.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/liaisons_session.h"

namespace ze = zone_echange;
using namespace std::chrono_literals;

namespace {

// The main-timer id armed at 1000 ms once a slot is taken, and killed first by quitte_registre.
constexpr int timer_seconde = 30005;
// A little longer than that timer's 1000 ms period, so a living owner's timer gets at least one
// tick before the slot is checked again.
constexpr int attente_test_plantage_ms = 1100;

std::unique_ptr<platform::NamedMutex> registre;
std::unique_ptr<platform::SharedBlock> bloc_3d, bloc_boites, bloc_videos, bloc_echange;
// -1 until occupe_slot sets it; quitte_registre sets it back.
int slot = -1;
// The drawing lock of the slot: kept for the whole process, because the status
// bar may be reading the pointer while Close clears it.
std::recursive_timed_mutex dessin;

uint8_t* donnees(const std::unique_ptr<platform::SharedBlock>& b) { return b ? b->data() : nullptr; }

// Adapts the platform's size-taking initialiser callback to the one-argument initialisers of the
// blocks.
std::unique_ptr<platform::SharedBlock> ouvre_bloc(const char* nom, size_t taille, void (*initialise)(uint8_t*)) {
  return platform::SharedBlock::open_or_create(nom, taille, [initialise](uint8_t* d, size_t) { initialise(d); });
}

// A scoped hold on the registry mutex: false when there is no mutex or the bounded wait ran out.
class verrou_registre {
 public:
  // Never past the session end's deadline.
  explicit verrou_registre(int attente_ms)
      : obtenu_(registre && registre->lock_for(attente_bornee(std::chrono::milliseconds(attente_ms)))) {}
  ~verrou_registre() { libere(); }
  void libere() {
    // obtenu_ is cleared so that a later libere or the destructor never unlocks twice.
    if (obtenu_) registre->unlock();
    obtenu_ = false;
  }
  explicit operator bool() const { return obtenu_; }

 private:
  bool obtenu_;
};

int pid_propre() { return platform::current_process_id(); }

void journal_texte(const std::string& titre, int couleur) { message_journal(titre.c_str(), "", couleur); }

// Step "take the slot": all under the registry mutex.
void occupe_slot(uint8_t* z, int s, const std::string& fichier, const std::string& dossier) {
  slot = s;
  // The drawing lock is published to the project before the slot is registered.
  projet().verrou_dessin = &dessin;
  int n = prend_slot(z, s, fichier, dossier, pid_propre());
  char titre[200];
  // snprintf truncates the line to the 200-byte buffer.
  std::snprintf(titre, sizeof titre, ">>> DOR32 %s : Opening Project n°%d(%d)", programme().version.c_str(), s, n);
  journal_texte(titre, AVIS);
}

// The other instance's videos have no owner once its slot is gone.
void ferme_videos(int ancien) {
  uint8_t* v = donnees(bloc_videos);
  if (!v || !ze::slot_valide(ancien)) return;
  for (int n = 0; n < fiche_video::nombre; ++n) {
    uint8_t* f = fiche_video::fiche(v, n);
    // Only videos whose owner is the given slot are touched.
    if (platform::get_i32(f + fiche_video::proprietaire) != ancien) continue;
    mot_partage(f + fiche_video::commandes).store(fiche_video::ferme);
    // The owner is set to -1 after the close command, so a later call skips that video.
    platform::put_i32(f + fiche_video::proprietaire, -1);
  }
}

}  // namespace

uint8_t* zone_3d() { return donnees(bloc_3d); }
uint8_t* zone_boites() { return donnees(bloc_boites); }
uint8_t* zone_videos() { return donnees(bloc_videos); }
uint8_t* zone_echange_partagee() { return donnees(bloc_echange); }
std::chrono::milliseconds attente_registre() { return attente_bornee(std::chrono::milliseconds(attente_registre_ms)); }

platform::NamedMutex* mutex_registre() { return registre.get(); }
int slot_instance() { return slot; }

bool ouvre_mutex_instance() {
  // The mutex is opened once and kept across calls; the journal mutex is opened even when this
  // fails, and both must succeed.
  if (!registre) registre = platform::NamedMutex::open(nom_mutex_registre);
  bool journal = ouvre_mutex_journal();
  return registre && journal;
}

void rend_mutex_instance() {
  // A registered instance gives the mutex back through quitte_registre instead.
  if (slot >= 0 || !registre) return;
  {
    verrou_registre verrou(attente_registre_ms);
    // Held by another instance: it is registered, or about to be.
    if (!verrou) return;
    std::unique_ptr<platform::SharedBlock> autre;
    const uint8_t* z = zone_echange_partagee();
    // When this instance never mapped the exchange block, an existing one is mapped only for this
    // check and unmapped at the end of the scope.
    if (!z && (autre = platform::SharedBlock::open_existing(nom_bloc_echange, ze::taille))) z = autre->data();
    // Any registered instance keeps the mutex, its name and this process's handle in place.
    if (z && nombre_instances_lu(z) > 0) return;
    // The name is removed while the lock is held; the inner scope then releases the lock before
    // registre.reset(), because the guard's destructor unlocks through registre.
    registre->remove_name();
  }
  registre.reset();
  ferme_mutex_journal();
}

void ouvre_blocs_partages() {
  bloc_3d = ouvre_bloc(nom_bloc_3d, fiche_3d::taille_bloc, initialise_zone_3d);
  if (!bloc_3d) message_journal("3D Object", "Share Memory Fault", ERREUR);
  bloc_boites = ouvre_bloc(nom_bloc_boites, fiche_boite::taille_zone, initialise_zone_boites);
  if (!bloc_boites) message_journal("Boxes", "Share Memory Fault", ERREUR);
  else if (bloc_boites->created()) liaisons_session().boites_creees();
  bloc_videos = ouvre_bloc(nom_bloc_videos, fiche_video::taille_zone, initialise_zone_videos);
  if (!bloc_videos) message_journal("Vidéos", "Share Memory Fault", ERREUR);
}

issue_inscription inscrit_instance(const std::string& fichier, const std::string& dossier) {
  // The block is initialised by the platform before any other program can see it,
  // and only when no program has it: never after another instance registered.
  bloc_echange = ouvre_bloc(nom_bloc_echange, ze::taille, initialise_zone_echange);
  // A slot that changed hands during the test is searched again; a few rounds at most.
  for (int tour = 0; tour < 4; ++tour) {
    verrou_registre verrou(attente_registre_ms);
    uint8_t* z = zone_echange_partagee();
    if (!z || !verrou) return issue_inscription::defaut_memoire;
    recherche_slot r = cherche_slot(z, fichier, dossier);
    if (r.issue == issue_recherche::plein) {
      // The lock is released before the journal line, so the registry is not held during file
      // output.
      verrou.libere();
      char titre[80];
      std::snprintf(titre, sizeof titre, "Too much opened projects (%d)", ze::nombre_slots);
      journal_texte(titre, ERREUR);
      return issue_inscription::trop_de_projets;
    }
    if (r.issue == issue_recherche::libre) {
      occupe_slot(z, r.slot, fichier, dossier);
      verrou.libere();
      // The timer is armed after the lock is released.
      arme_timer_principal(timer_seconde, 1000);
      return issue_inscription::inscrite;
    }

    // The project is already in slot s: its owner's pid is noted, the test bit set, and the lock
    // released so the owner can clear the bit from its timer.
    const int s = r.slot;
    const int32_t proprietaire = ze::processus(z, s);
    ze::mot(z, s, static_cast<int16_t>(ze::mot(z, s) | ze::test_plantage));
    verrou.libere();
    journal_texte("Project is already opened --> Test if crashed", ERREUR);
    // A dead owner needs no answer; a living one gets the time of its timer.
    const bool vivant = platform::process_alive(proprietaire);
    if (vivant) patiente_ms(attente_test_plantage_ms);

    verrou_registre reprise(attente_registre_ms);
    if (!reprise) return issue_inscription::defaut_memoire;
    // A different file, folder or owner means the slot changed hands during the wait: the search
    // starts over.
    if (ze::fichier(z, s) != fichier || ze::dossier(z, s) != dossier || ze::processus(z, s) != proprietaire)
      continue;
    // The owner must be alive both before and after the wait to keep the project.
    if (vivant && platform::process_alive(proprietaire)) {
      // A window busy with a dialog cannot answer, yet its program holds the
      // project: it is asked to come forward either way, never taken over.
      ze::mot(z, s, static_cast<int16_t>((ze::mot(z, s) & ~ze::test_plantage) | ze::demande_premier_plan));
      reprise.libere();
      journal_texte("Project is OK, can't close", ERREUR);
      return issue_inscription::deja_ouverte;
    }
    // A dead owner's slot is reused: the count is decremented first because prend_slot counts it
    // again. For example, a count of 2 goes to 1 and back to 2.
    decremente_instances(z);
    journal_texte("Project is cleaned from memory", ERREUR);
    ferme_videos(s);
    occupe_slot(z, s, fichier, dossier);
    reprise.libere();
    arme_timer_principal(timer_seconde, 1000);
    return issue_inscription::inscrite;
  }
  return issue_inscription::defaut_memoire;
}

int nombre_instances_registre() {
  verrou_registre verrou(attente_registre_ms);
  uint8_t* z = zone_echange_partagee();
  // -1 when either the lock or the exchange block is missing.
  return verrou && z ? nombre_instances_lu(z) : -1;
}

void quitte_registre() {
  // The timer is killed first, so no crash-test answer runs while the slot is being given back.
  tue_timer_principal(timer_seconde);
  const int ancien = slot;
  verrou_registre verrou(attente_registre_ms);
  uint8_t* z = zone_echange_partagee();
  int reste = -1;
  if (verrou && z) {
    // A slot that another instance took meanwhile is not ours to free.
    if (ze::slot_valide(ancien) && ze::processus(z, ancien) == pid_propre())
      reste = libere_slot(z, ancien);
    else
      reste = nombre_instances_lu(z);
  }
  projet().verrou_dessin = nullptr;
  slot = -1;
  // Videos owned by the old slot are closed even when the slot was not freed here.
  ferme_videos(ancien);
  // Everything stays open unless the count reached 0; a failed lock leaves reste at -1.
  if (reste != 0) return;
  // The last instance leaves nothing in the lock folder.
  if (registre) registre->remove_name();
  verrou.libere();
  registre.reset();
  ferme_mutex_journal();
  // The blocks are unmapped last, after the mutexes.
  bloc_echange.reset();
  bloc_videos.reset();
  bloc_boites.reset();
  bloc_3d.reset();
}

void reponse_test_plantage() {
  uint8_t* z = zone_echange_partagee();
  if (!z || !ze::slot_valide(slot)) return;
  // The word is first read without the lock, so a tick with nothing to do never takes the mutex;
  // it is read again under the lock.
  if (!(ze::mot(z, slot) & (ze::test_plantage | ze::masque_demandes))) return;
  int16_t demandes = 0;
  {
    verrou_registre verrou(attente_registre_ms);
    if (!verrou) return;
    int16_t mot = ze::mot(z, slot);
    demandes = static_cast<int16_t>(mot & ze::masque_demandes);
    // The bits are cleared under the lock, and the requests run after it is released, in a fixed
    // order: front, minimise, hide, maximise, close.
    ze::mot(z, slot, static_cast<int16_t>(mot & ~(ze::test_plantage | ze::masque_demandes)));
  }
  auto& executer = liaisons_session().execute_demande;
  if (demandes & ze::demande_premier_plan) executer(DEMANDE_PREMIER_PLAN);
  if (demandes & ze::demande_reduction) executer(DEMANDE_REDUCTION);
  if (demandes & ze::demande_masquage) executer(DEMANDE_MASQUAGE);
  if (demandes & ze::demande_agrandissement) executer(DEMANDE_AGRANDISSEMENT);
  if (demandes & ze::demande_fermeture) executer(DEMANDE_FERMETURE);
}

bool noms_instances(int attente_ms, std::vector<std::string>& noms) {
  verrou_registre verrou(attente_ms);
  uint8_t* z = zone_echange_partagee();
  if (!verrou || !z) return false;
  noms = noms_slots(z);
  return true;
}

bool demande_instance(int cible, int demande) {
  // This array is indexed by demande, so its order must follow the numbering of the DEMANDE_
  // constants.
  static const int16_t bits[] = {ze::demande_premier_plan, ze::demande_reduction, ze::demande_masquage,
                                 ze::demande_fermeture, ze::demande_agrandissement};
  if (!ze::slot_valide(cible) || demande < 0 || demande > DEMANDE_AGRANDISSEMENT) return false;
  verrou_registre verrou(attente_registre_ms);
  uint8_t* z = zone_echange_partagee();
  // An empty slot has no instance to ask, so the request is refused.
  if (!verrou || !z || ze::fichier(z, cible).empty()) return false;
  ze::mot(z, cible, static_cast<int16_t>(ze::mot(z, cible) | bits[demande]));
  return true;
}

void active_instance(int cible) {
  // This instance's own slot is served directly, without the registry.
  if (cible == slot) {
    liaisons_session().execute_demande(DEMANDE_PREMIER_PLAN);
    return;
  }
  demande_instance(cible, DEMANDE_PREMIER_PLAN);
}

bool projet_libre_ailleurs(const std::string& fichier, const std::string& dossier) {
  uint8_t* z = zone_echange_partagee();
  // With no exchange block the project counts as free; when the lock cannot be had it counts as
  // taken.
  if (!z) return true;
  verrou_registre verrou(attente_registre_ms);
  if (!verrou) return false;
  recherche_slot r = cherche_slot(z, fichier, dossier);
  // A match in this instance's own slot counts as free.
  return r.issue != issue_recherche::trouve || r.slot == slot;
}

void renomme_slot(const std::string& fichier, const std::string& dossier) {
  uint8_t* z = zone_echange_partagee();
  if (!z || !ze::slot_valide(slot)) return;
  verrou_registre verrou(attente_registre_ms);
  // Nothing is renamed unless the slot still holds this process's pid.
  if (!verrou || ze::processus(z, slot) != pid_propre()) return;
  ze::fichier(z, slot, fichier);
  ze::dossier(z, slot, dossier);
}
