#include "shell/projet/interface_projet.h"

interface_projet& liaisons_projet() {
  static interface_projet liaisons;
  return liaisons;
}
