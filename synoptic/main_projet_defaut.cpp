// Writes the default project into the folder of the programs at build time. A
// description the program no longer accepts stops the build with its fault and
// the journal lines of the codec and the literal compiler.
#include <cstdio>
#include <string>

#include "runtime/fonctions/table_fonctions.h"
#include "shell/journal/message_journal.h"
#include "synoptic/projet_defaut/projet_defaut.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.SIM\n", argv[0]);
    return 2;
  }
  installe_temoin_journal([](const char* titre, const char* texte, int couleur) {
    if (couleur == ERREUR) std::fprintf(stderr, "%s %s\n", titre, texte);
  });
  table_fonctions_init();
  std::string faute;
  if (!ecrit_projet_defaut(argv[1], &faute)) {
    std::fprintf(stderr, "%s: cannot write %s%s%s\n", argv[0], argv[1], faute.empty() ? "" : ": ", faute.c_str());
    return 1;
  }
  return 0;
}
