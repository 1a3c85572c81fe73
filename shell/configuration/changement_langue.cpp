#include "shell/configuration/changement_langue.h"

#include "shell/globaux.h"

namespace {
traduction_application traduction_installee;
}  // namespace

void installe_traduction_application(traduction_application t) { traduction_installee = std::move(t); }

bool change_langue_creation(const std::string& code) {
  if (code.empty() || code == langue_courante) return false;
  if (traduction_installee) traduction_installee(langue_courante, code, false);
  langue_courante = code;
  return true;
}
