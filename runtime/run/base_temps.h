#pragma once
// The millisecond time base of the run: readings since the origin set by temps_raz,
// and waits to an absolute reading. The clock behind it is injectable, so that the
// cycle can be run on a virtual clock.
#include <atomic>
#include <cstdint>

class horloge_run {
 public:
  virtual ~horloge_run() = default;
  // Raw milliseconds, wrapping at 32 bits.
  virtual uint32_t lecture_ms() = 0;
  // Returns once lecture_ms() has reached `echeance` (at once when it is past).
  virtual void attend_lecture(uint32_t echeance) = 0;
  // The cycle's sleep: as attend_lecture, but it also ends once `fin()` holds,
  // tested at its start and at each reveille(). A clock whose waits end at once
  // needs neither.
  virtual void attend_lecture_ou(uint32_t echeance, bool (*)()) { attend_lecture(echeance); }
  virtual void reveille() {}
};

// nullptr: the machine's monotonic clock.
void installe_horloge(horloge_run* horloge);

// Milliseconds since origine_temps.
uint32_t temps_ms();
void temps_raz();
// Waits until temps_ms() has advanced by at least n (sleeping, never spinning).
void attente_ms(uint32_t n);
// Waits until temps_ms() reaches `lecture`.
void attend_temps(uint32_t lecture);
// The cycle's sleep until temps_ms() reaches `lecture`, cut short once the run is
// asked to stop: Stop never waits out a long period.
void attend_periode(uint32_t lecture);
// Called once the run state has left "running": the cycle's sleep ends.
void reveille_periode();

// The timer resolution asked for; the smallest period obtained, in ms.
int base_temps_init(int periode_ms);
