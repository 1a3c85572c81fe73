/*
 * Turns the viewer's command line into an arguments_video. The first argument chooses between
 * attached, stand-alone and refused, and each later argument is read as a one-letter option.
 * Numbers are read with std::from_chars over the whole text, so a value with trailing characters
 * is dropped and its field keeps its default.
 */
#include "video/arguments_video.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// The whole text must be the number: "12" gives 12, while "12x" and "" give nothing.
template <class T>
std::optional<T> nombre(std::string_view texte) {
  T v{};
  const char* fin = texte.data() + texte.size();
  const auto [p, e] = std::from_chars(texte.data(), fin, v);
  if (e != std::errc() || p != fin || texte.empty()) return std::nullopt;
  return v;
}

void option(arguments_video& a, std::string_view texte) {
  if (texte.empty()) return;
  const std::string_view suite = texte.substr(1);
  if (texte.front() == '%') {
    // The scale is a percentage: "%150" gives 1.5. Zero, negative, infinite or NaN values leave
    // the factor as it is.
    if (const auto v = nombre<double>(suite); v && std::isfinite(*v) && *v > 0) a.echelle = *v / 100.0;
    return;
  }
  int* champ = nullptr;
  switch (texte.front()) {
    case 'X': champ = &a.x; break;
    case 'Y': champ = &a.y; break;
    case 'M': champ = &a.moniteur; break;
    case 'P': champ = &a.mode_position; break;
    default: return;
  }
  if (const auto v = nombre<int>(suite)) *champ = *v;
}

}  // namespace

arguments_video analyse_arguments(const std::vector<std::string>& arguments) {
  arguments_video a;
  if (arguments.empty()) return a;
  const std::string_view premier = arguments.front();
  if (premier.starts_with("ID")) {
    // Only a record of the block names a viewer the simulator started.
    const auto n = premier.starts_with("IDV") ? nombre<int>(premier.substr(3)) : std::nullopt;
    if (!n || *n < -1) {
      a.genre = genre_lancement::refuse;
      return a;
    }
    a.numero = *n;
    if (*n >= 0 && *n <= 9) {
      a.genre = genre_lancement::attache;
    } else {
      // -1 and 10 and above name no record: the viewer plays its first argument on its own.
      a.genre = genre_lancement::autonome;
      a.fichier = premier;
    }
  } else {
    a.genre = genre_lancement::autonome;
    a.fichier = premier;
  }
  for (size_t i = 1; i < arguments.size(); ++i) option(a, arguments[i]);
  return a;
}
