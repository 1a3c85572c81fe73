#pragma once
// This instance's side of the registry: the mutex "Dor32Mutex", the four shared
// blocks, its slot, and what it asks of other instances or answers them.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class NamedMutex;
}

constexpr int attente_registre_ms = 1000;
// How long the registry's lock is waited for: attente_registre_ms, and never past
// the session end's deadline.
std::chrono::milliseconds attente_registre();

// The blocks as this instance has them mapped; null when not mapped.
uint8_t* zone_3d();
uint8_t* zone_boites();
uint8_t* zone_videos();
uint8_t* zone_echange_partagee();
// "Dor32Mutex", null while no project was opened.
platform::NamedMutex* mutex_registre();
// The instance slot 0..2, -1 when none.
int slot_instance();

// "Dor32Mutex" and the journal's "Dor32fileUse" created or opened.
bool ouvre_mutex_instance();
// A project refused before it took a slot: the two mutexes go again, and their
// lock files with them when no instance is registered.
void rend_mutex_instance();
// "Tandoril 3D", "Tandoril Boxes" and "Tandoril Videos": created (and then
// initialised) or opened; a failure is journalled and the project opens without.
// Creating "Tandoril Boxes" calls the session's boites_creees link.
void ouvre_blocs_partages();

enum class issue_inscription { inscrite, deja_ouverte, trop_de_projets, defaut_memoire };
// "Tandoril Exchange" and a slot for the project, with the test of an owner that
// may have crashed. On `inscrite` the slot is this instance's and timer 30005 runs.
issue_inscription inscrit_instance(const std::string& fichier, const std::string& dossier);

// The number of registered instances, under the mutex; -1 without it.
int nombre_instances_registre();
// The slot given back (the registry mutex taken again for it); the last instance
// also closes the mutexes and unmaps the blocks. This instance's videos are told
// to close.
void quitte_registre();

// Timer 30005's part: the answer to another instance's crash test, and the
// requests other instances left in this instance's word.
void reponse_test_plantage();

// The Window menu: the project names of the three slots, when the registry could
// be had within `attente_ms`.
bool noms_instances(int attente_ms, std::vector<std::string>& noms);
// The instance of that slot asked to come to the front.
void active_instance(int slot);
// One instance asks another (by slot) to raise, minimise, hide or close itself.
bool demande_instance(int slot, int demande);

// Save as: false when the target is the project of another instance.
bool projet_libre_ailleurs(const std::string& fichier, const std::string& dossier);
// This instance's slot follows the project's new name.
void renomme_slot(const std::string& fichier, const std::string& dossier);
