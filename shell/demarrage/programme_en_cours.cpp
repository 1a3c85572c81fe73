/*
 * The process's single programme_en_cours is a function-local static, created on the first call.
 */
#include "shell/demarrage/programme_en_cours.h"

programme_en_cours& programme() {
  static programme_en_cours p;
  return p;
}
