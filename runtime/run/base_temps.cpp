#include "runtime/run/base_temps.h"

#include "platform/clock.h"
#include "platform/sleep_until.h"
#include "runtime/run/run_en_cours.h"

namespace {

class horloge_machine : public horloge_run {
 public:
  uint32_t lecture_ms() override { return platform::monotonic_ms(); }
  void attend_lecture(uint32_t echeance) override { platform::sleep_until_ms(echeance); }
};

horloge_machine machine;
std::atomic<horloge_run*> horloge_courante{&machine};

}  // namespace


void installe_horloge(horloge_run* horloge) { horloge_courante = horloge ? horloge : &machine; }

uint32_t temps_ms() { return horloge_courante.load()->lecture_ms() - run().origine_temps.load(); }

void temps_raz() { run().origine_temps = horloge_courante.load()->lecture_ms(); }

void attend_temps(uint32_t lecture) { horloge_courante.load()->attend_lecture(lecture + run().origine_temps.load()); }

void attente_ms(uint32_t n) { attend_temps(temps_ms() + n); }

// The machine's sleeps are accurate to the millisecond already.
int base_temps_init(int) { return 1; }
