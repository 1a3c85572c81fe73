// Writes the default project into the folder of the programs at build time.
#include <cstdio>

#include "synoptic/projet_defaut/projet_defaut.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.SIM\n", argv[0]);
    return 2;
  }
  if (!ecrit_projet_defaut(argv[1])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
