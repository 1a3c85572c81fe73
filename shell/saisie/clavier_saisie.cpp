#include "shell/saisie/clavier_saisie.h"

#include "platform/numbers.h"

std::string ajoute_unite(std::string_view texte, int sens) {
  if (texte.find('.') != std::string_view::npos) {
    return platform::format_g(platform::leading_double(texte) + sens, 9);
  }
  // In 64 bits, so that the largest int32 still moves by one.
  long long v = static_cast<long long>(platform::leading_int(texte)) + sens;
  return std::to_string(v);
}

std::string inverse_signe(std::string_view texte) {
  if (!texte.empty() && texte.front() == '-') return std::string(texte.substr(1));
  return "-" + std::string(texte);
}
