#include "shell/configuration/changement_langue.h"

#include "shell/demarrage/programme_en_cours.h"

namespace {
traduction_application traduction_installee;
}  // namespace

void installe_traduction_application(traduction_application t) { traduction_installee = std::move(t); }

bool change_langue_creation(const std::string& code) {
  if (code.empty() || code == programme().langue) return false;
  if (traduction_installee) traduction_installee(programme().langue, code, false);
  programme().langue = code;
  return true;
}
