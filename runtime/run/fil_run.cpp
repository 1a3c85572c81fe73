#include "runtime/run/fil_run.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <system_error>
#include <thread>

#include "platform/priorities.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/tache_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "runtime/run/run_en_cours.h"

namespace {

// A thread still running when the program ends is stopped and waited for, never
// left to terminate the program.
struct fil_garde {
  std::thread t;
  ~fil_garde() {
    if (!t.joinable()) return;
    run().cycle_programmes.tache_enregistree = false;
    projet().etat = etat_run::arret_demande;
    reveille_periode();
    t.join();
  }
};

fil_garde garde;
std::thread& fil = garde.t;
std::future<void> fin;
std::atomic<int> id_fil{0};
std::atomic<long> marge_fil{0};
std::function<bool()> refus_essai;

}  // namespace

bool fil_run_existe() {
  // A thread that Stop gave up waiting for is joined once it has ended.
  if (fil.joinable() && fin.valid() && fin.wait_for(std::chrono::seconds(0)) == std::future_status::ready) fil.join();
  return fil.joinable();
}

bool fil_run_lance() {
  if (fil.joinable()) return false;
  std::promise<void> promesse;
  fin = promesse.get_future();
  // Run sets the thread's priority as soon as this returns: the thread's id and
  // timer slack must be known by then.
  std::promise<void> parti;
  std::future<void> depart = parti.get_future();
  try {
    if (refus_essai && refus_essai())
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    fil = std::thread([p = std::move(promesse), d = std::move(parti)]() mutable {
      marge_fil = fil_run_regle_marge();
      id_fil = platform::current_thread_id();
      d.set_value();
      tache_run();
      id_fil = 0;
      p.set_value();
    });
  } catch (const std::system_error& e) {
    // The system has no thread to give (out of resources): Run is refused.
    message_journal("Runtime Start Error", e.code().message().c_str(), ERREUR);
    return false;
  }
  depart.wait();
  return true;
}

void fil_run_refus_essai(std::function<bool()> refuse) { refus_essai = std::move(refuse); }

void fil_run_demande_arret() {
  // The flag first: a thread that sees the state leave 1 sets it again for its
  // final pass, and that must come after this store.
  run().cycle_programmes.tache_enregistree = false;
  projet().etat = etat_run::arret_demande;
  // A thread sleeping out its period sees the request now.
  reveille_periode();
}

bool fil_run_attend(uint32_t delai_ms) {
  if (!fil.joinable()) return true;
  bool a_temps = true;
  if (fin.wait_for(std::chrono::milliseconds(delai_ms)) != std::future_status::ready) {
    a_temps = false;
    projet().etat = etat_run::tache_finie;
    message_journal("Runtime Stop Error", "", ERREUR);
    // Never waited for without a bound: the thread is joined once it has ended.
    return false;
  }
  fil.join();
  return a_temps;
}

int fil_run_id() { return id_fil.load(); }

long fil_run_regle_marge() { return platform::set_min_timer_slack(); }

long fil_run_marge_ns() { return marge_fil.load(); }
