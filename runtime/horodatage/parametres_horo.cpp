#include "runtime/horodatage/parametres_horo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t longueur_ligne = 255;
constexpr const char* cle_var = "Chrono.Var=";

bool contient(const std::string& ligne, std::string_view cle) {
  auto egal = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(ligne.begin(), ligne.end(), cle.begin(), cle.end(), egal) != ligne.end();
}

// The decimal number `debut` characters from the line start, held in 32 bits.
int32_t nombre_a(const std::string& ligne, size_t debut) {
  if (debut >= ligne.size()) return 0;
  errno = 0;
  const long long v = std::strtoll(ligne.c_str() + debut, nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// "Chrono.Var=" then "symbol scale index": the channel of that symbol shows.
bool lit_voie(const std::string& ligne, std::span<voie_hvs> voies, std::span<const uint32_t> palette) {
  size_t i = std::char_traits<char>::length(cle_var);
  auto blancs = [&] {
    while (i < ligne.size() && std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  };
  blancs();
  const size_t debut = i;
  while (i < ligne.size() && !std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  const std::string symbole = ligne.substr(debut, i - debut);
  // A longer symbol names no channel (a channel's symbol has at most 29 characters).
  if (symbole.empty() || symbole.size() > voie_hvs::taille_symbole - 1) return false;
  blancs();
  char* fin = nullptr;
  double echelle = std::strtod(ligne.c_str() + i, &fin);
  if (fin == ligne.c_str() + i || !std::isfinite(static_cast<float>(echelle))) echelle = 1.0;
  i = static_cast<size_t>(fin - ligne.c_str());
  long indice = std::strtol(ligne.c_str() + i, nullptr, 10);
  if (indice < 0 || indice >= static_cast<long>(palette.size())) indice = 0;
  for (voie_hvs& v : voies)
    if (v.symbole() == symbole) {
      v.visible(1);
      v.echelle(static_cast<float>(echelle));
      v.couleur(palette.empty() ? 0 : palette[static_cast<size_t>(indice)]);
      return true;
    }
  return false;
}

}  // namespace

std::string texte_parametres(const parametres_horo& p, std::span<const voie_hvs> voies,
                             std::span<const uint32_t> palette) {
  std::string t;
  char ligne[96];
  if (p.temps_reel) t += "Chrono.RealTime=1\n";
  if (p.points_seuls) t += "Chrono.DisplayPoint=1\n";
  if (p.gros_stylo) t += "Chrono.LargePen=1\n";
  if (p.moyenne != 0) {
    std::snprintf(ligne, sizeof ligne, "Chrono.MeanValue=%d\n", p.moyenne);
    t += ligne;
  }
  t += p.grille ? "Chrono.Grid=1\n" : "Chrono.Grid=0\n";
  if (p.barre_verticale) t += "Chrono.Bar.Vertical=1\n";
  if (p.barre_horizontale) t += "Chrono.Bar.Horizontal=1\n";
  if (p.inflexions) t += "Chrono.Inflexion=1\n";
  if (p.extremas) t += "Chrono.Extrema=1\n";
  std::snprintf(ligne, sizeof ligne, "Chrono.Threshold.High=%d\n", p.seuil_haut);
  t += ligne;
  std::snprintf(ligne, sizeof ligne, "Chrono.Threshold.Low=%d\n", p.seuil_bas);
  t += ligne;
  for (const voie_hvs& v : voies) {
    if (!v.visible()) continue;
    int indice = 0;
    for (size_t i = 1; i < palette.size() && indice == 0; ++i)
      if (palette[i] == v.couleur()) indice = static_cast<int>(i);
    std::snprintf(ligne, sizeof ligne, " %.3f %d\n", static_cast<double>(v.echelle()), indice);
    t += cle_var + v.symbole() + ligne;
  }
  return t;
}

void lit_parametres(const std::string& texte, parametres_horo& p, std::span<voie_hvs> voies,
                    std::span<const uint32_t> palette, uint32_t bleu) {
  p.temps_reel = p.points_seuls = p.gros_stylo = false;
  p.moyenne = 0;
  p.grille = true;
  p.extremas = p.inflexions = p.barre_verticale = p.barre_horizontale = 0;
  for (voie_hvs& v : voies) v.visible(0);
  bool nommee = false;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, std::min(fin - debut, longueur_ligne));
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (contient(ligne, "Chrono.RealTime=1")) p.temps_reel = true;
    if (contient(ligne, "Chrono.DisplayPoint=1")) p.points_seuls = true;
    if (contient(ligne, "Chrono.LargePen=1")) p.gros_stylo = true;
    if (contient(ligne, "Chrono.MeanValue=")) p.moyenne = std::clamp(nombre_a(ligne, 17), 0, 100);
    if (contient(ligne, "Chrono.Grid=0")) p.grille = false;
    if (contient(ligne, "Chrono.Bar.Vertical=1")) p.barre_verticale = 1;
    if (contient(ligne, "Chrono.Bar.Horizontal=1")) p.barre_horizontale = 1;
    if (contient(ligne, "Chrono.Inflexion=1")) p.inflexions = 1;
    if (contient(ligne, "Chrono.Extrema=1")) p.extremas = 1;
    if (contient(ligne, "Chrono.Threshold.High=")) p.seuil_haut = nombre_a(ligne, 22);
    if (contient(ligne, "Chrono.Threshold.Low=")) p.seuil_bas = nombre_a(ligne, 21);
    if (contient(ligne, cle_var) && lit_voie(ligne, voies, palette)) nommee = true;
  }
  if (!nommee && !voies.empty()) {
    voies[0].visible(1);
    voies[0].echelle(1.0f);
    voies[0].couleur(bleu);
  }
}
