// A user box program as the tests need one: "Dor32Box<n> ID<slot>". It attaches
// with status 5, keeps item 11 at twice item 10 and item 12 at its box id, and
// ends on SIGTERM or when its box id becomes -1, closing its slot first.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "tests/boxlib/bibliotheque_boite.h"

namespace {

volatile sig_atomic_t fin_demandee = 0;

void sur_sigterm(int) { fin_demandee = 1; }

}  // namespace

int main(int argc, char** argv) {
  int slot = -1;
  if (argc < 2 || std::sscanf(argv[1], "ID%d", &slot) != 1) return 3;
  struct sigaction action {};
  action.sa_handler = sur_sigterm;
  ::sigaction(SIGTERM, &action, nullptr);

  bibliotheque_boite boite(DOR32BOX_BIBLIOTHEQUE);
  if (!boite.complete()) return 4;
  if (!boite.init(slot, static_cast<int32_t>(::getpid()), 5)) return 2;
  const pid_t parent = ::getppid();
  // Never outlives a test that went away, nor one stuck for good (a slow test on
  // a loaded machine is neither).
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!fin_demandee && boite.lit(slot, 0) != -1 && ::getppid() == parent &&
         std::chrono::steady_clock::now() < limite) {
    boite.ecrit(slot, 11, 2 * boite.lit(slot, 10));
    boite.ecrit(slot, 12, boite.lit(slot, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  boite.ferme(slot);
  return 0;
}
