#pragma once
// The variables as the run thread leaves them after each animation step. The run
// thread owns the tables while it runs: a test that waits on a value meanwhile
// reads this copy, which that thread hands over, never the table it is writing.
// (Once Stop has returned the thread has ended, and the tables are read as they are.)
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/bytes.h"
#include "runtime/run/liaisons_run.h"
#include "shell/variables/tables_variables.h"

class variables_vues {
 public:
  // From now on, after the animation step the windows installed. A window
  // registered later installs its own: follow again after it.
  void suit() const {
    liaisons_run().animation = [animation = liaisons_run().animation.fonction_installee(), e = etat_] {
      if (animation) animation();
      for (int t = 0; t < nombre_types_var; ++t)
        for (int i = 0; i < variables_par_type; ++i) {
          const fiche_variable* f = fiche_acces(t, i);
          e->courantes[t][i] = f->courante();
          e->forcages[t][i] = f->forcage();
        }
      ++e->pas;
    };
  }
  int32_t courante(int type, int i) const { return etat_->courantes[type][i].load(); }
  float reel(int i) const { return platform::bits_float(courante(REEL, i)); }
  uint8_t forcage(int type, int i) const { return etat_->forcages[type][i].load(); }
  // Animation steps ended: a step comes after its cycle's commands, App Init and
  // programs, so a command taken in a cycle has had its whole effect once the
  // count passes its value of then.
  uint64_t pas() const { return etat_->pas.load(); }

 private:
  struct etat {
    std::atomic<int32_t> courantes[nombre_types_var][variables_par_type] = {};
    std::atomic<uint8_t> forcages[nombre_types_var][variables_par_type] = {};
    std::atomic<uint64_t> pas{0};
  };
  std::shared_ptr<etat> etat_ = std::make_shared<etat>();
};
