#include "editors/ladder/liaisons_ladder.h"

liaisons_ladder_t& liaisons_ladder() {
  static liaisons_ladder_t l;
  return l;
}
