/*
 * Compares two files by reading both whole; a read failure counts as equal.
 */
#include "shell/projet/compare_fichiers.h"

#include "platform/files.h"

int compare_fichiers(const std::string& chemin_1, const std::string& chemin_2) {
  auto a = platform::read_file(chemin_1);
  auto b = platform::read_file(chemin_2);
  if (!a || !b) return 1;
  return *a == *b ? 1 : 0;
}
