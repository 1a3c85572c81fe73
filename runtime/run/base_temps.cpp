/*
 * Gives the run a millisecond time base over an injectable clock. horloge() returns the installed
 * horloge_run, or a machine clock built on the platform's monotonic time and wakeable sleep.
 * Readings and waits are offset by the run's origine_temps, so times count from the last
 * temps_raz.
 */
#include "runtime/run/base_temps.h"

#include "platform/clock.h"
#include "platform/sleep_until.h"
#include "runtime/run/run_en_cours.h"
#include "shell/projet/projet_ouvert.h"

namespace {

class horloge_machine : public horloge_run {
 public:
  uint32_t lecture_ms() override { return platform::monotonic_ms(); }
  void attend_lecture(uint32_t echeance) override { platform::sleep_until_ms(echeance); }
  // Only this wait goes through the wakeable sleep, so reveille() can cut it short; attend_lecture
  // cannot be woken.
  void attend_lecture_ou(uint32_t echeance, bool (*fin)()) override { sommeil_.sleep_until_ms(echeance, fin); }
  void reveille() override { sommeil_.wake(); }

 private:
  platform::WakeableSleep sommeil_;
};

// Any state other than running ends the cycle's sleep; it is passed as the end test of
// attend_lecture_ou.
bool run_quitte() { return projet().etat.load() != etat_run::en_marche; }

// Never destroyed: a run thread still ending as the program exits is woken
// through it.
horloge_machine& machine() {
  static horloge_machine* m = new horloge_machine;
  return *m;
}

// Null: the machine's clock.
std::atomic<horloge_run*> horloge_courante{nullptr};

horloge_run& horloge() {
  horloge_run* h = horloge_courante.load();
  // Loaded on each call, so a newly installed clock takes effect on the next reading or wait.
  return h ? *h : machine();
}

}  // namespace


void installe_horloge(horloge_run* h) { horloge_courante = h; }

// Unsigned subtraction stays right across the 32-bit wrap: a reading of 5 with origin 0xFFFFFFFB
// gives 10.
uint32_t temps_ms() { return horloge().lecture_ms() - run().origine_temps.load(); }

void temps_raz() { run().origine_temps = horloge().lecture_ms(); }

// Adding the origin turns the relative reading back into the clock's raw scale.
void attend_temps(uint32_t lecture) { horloge().attend_lecture(lecture + run().origine_temps.load()); }

// Counts from now: with temps_ms() at 1000 and n 50, it waits until the reading is 1050.
void attente_ms(uint32_t n) { attend_temps(temps_ms() + n); }

void attend_periode(uint32_t lecture) { horloge().attend_lecture_ou(lecture + run().origine_temps.load(), run_quitte); }

void reveille_periode() { horloge().reveille(); }

// The machine's sleeps are accurate to the millisecond already.
int base_temps_init(int) { return 1; }
