#pragma once
// The running instance in the instance registry ("Tandoril Exchange", under
// "Dor32Mutex"): its data-sharing role, its running bit, the external stop, and
// the master's stop of its slaves.
#include <atomic>
#include <cstdint>

enum class issue_role { acceptee, mutex_absent, maitre_unique };
// Run: the role checked and reserved in the same hold of the mutex, so that two
// instances can never both become master. Role 0 needs nothing.
issue_role role_reserve(int role);
// A refused Run gives a reserved role back.
void role_libere();

// The run thread: registered running (false when the registry could not be had),
// and removed again after its loop.
bool registre_enregistre();
void registre_retire();
// The external-stop bit of this instance is set (looked at within 10 ms). It is
// left set until Stop has run: arret_externe_fait clears it.
bool registre_arret_externe();
void arret_externe_fait();
// A master asks every slave to stop and waits for them (at most about 5 s).
void esclaves_arretes(uint32_t pas_ms = 100, int essais = 50);
// Data sharing at Run: the live tables pointed into the exchange block; a master
// first copies the project's tables there. Journal line of what was done.
void partage_tables_run();
// Stop: the shared tables copied back into the project block.
void partage_tables_stop();
// The video viewers this instance owns are told to close.
void videos_fermees();
