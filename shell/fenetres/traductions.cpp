/*
 * Keeps one translation set at namespace scope; installing removes the previous set first, so at
 * most one is in place.
 */
#include "shell/fenetres/traductions.h"

#include "platform/qt/translations.h"

namespace {
platform::Translations programme;
}  // namespace

bool installe_traductions(const char* ressource) {
  retire_traductions();
  // A null resource returns false after the previous set has already been removed.
  return ressource && programme.install(QString::fromUtf8(ressource));
}

void retire_traductions() { programme.remove(); }
