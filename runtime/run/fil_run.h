#pragma once
// The run thread as run control holds it: started once, asked to stop through the
// flag the cycle and the interpreters test, and waited for.
#include <cstdint>
#include <functional>

// Starts tache_run; false when a thread from an earlier run still exists, or
// when the system refuses a new thread ("Runtime Start Error" in the journal).
bool fil_run_lance();
// Fault injection for tests: when `refuse` answers true, the next starts fail as
// a system out of threads makes them fail. Null (the default) lets them through.
void fil_run_refus_essai(std::function<bool()> refuse);
// True while a run thread exists; one that has ended is joined here.
bool fil_run_existe();
// The stop request: the interpreters leave their page, the loop ends.
void fil_run_demande_arret();
// Waits up to `delai_ms`; when the thread has not ended by then, "Runtime Stop
// Error" goes into the journal, the state becomes 2 and false is returned at once:
// the thread still exists until it ends (fil_run_existe).
bool fil_run_attend(uint32_t delai_ms);
// The system id of the run thread (0 when none), for its priority.
int fil_run_id();
// What the run thread does first: it asks the smallest timer slack, so that a
// 1 ms period wakes on time without a busy wait. Returns the slack obtained (ns).
long fil_run_regle_marge();
// The timer slack the last run thread obtained (ns); 0 before the first.
long fil_run_marge_ns();
