/*
 * Writes and reads the chart's settings text. texte_parametres writes one line per switch that is
 * on, Grid always, both thresholds, and one Chrono.Var line per visible channel. lit_parametres
 * resets the switches and hides every channel, then tests each line against every key without
 * regard to case; the last line holding a key wins. Chrono.Var lines go to lit_voie, which finds
 * the channel by symbol and sets its visibility, scale and palette colour.
 */
#include "runtime/horodatage/parametres_horo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/numbers.h"

namespace {

// Lines longer than this are cut before any key is searched, so a key beyond it goes unseen.
constexpr size_t longueur_ligne = 255;
constexpr const char* cle_var = "Chrono.Var=";

// Searches for the key anywhere in the line, comparing byte by byte after tolower.
bool contient(const std::string& ligne, std::string_view cle) {
  auto egal = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  return std::search(ligne.begin(), ligne.end(), cle.begin(), cle.end(), egal) != ligne.end();
}

// The decimal number `debut` characters from the line start, held in 32 bits.
int32_t nombre_a(const std::string& ligne, size_t debut) {
  // strtoll stops at the first non-digit and returns 0 when there are no digits. The clamp keeps
  // 32 bits: "Chrono.Threshold.High=99999999999" gives INT32_MAX.
  if (debut >= ligne.size()) return 0;
  errno = 0;
  const long long v = std::strtoll(ligne.c_str() + debut, nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// A channel's scale whatever the locale: "1.500", or "1,500" as a chart under a
// decimal-comma locale wrote it; 1 when it is no number.
double echelle_lue(std::string nombre) {
  // Commas become points only when there is no point: "1,500" gives 1.5, while "1.500,2" stays as
  // it is.
  if (nombre.find('.') == std::string::npos) std::replace(nombre.begin(), nombre.end(), ',', '.');
  size_t k = !nombre.empty() && (nombre[0] == '+' || nombre[0] == '-') ? 1 : 0;
  if (k < nombre.size() && nombre[k] == '.') ++k;
  // A digit must follow an optional sign and an optional point: "-.5" is read, while "" and "abc"
  // give 1.
  if (k >= nombre.size() || !std::isdigit(static_cast<unsigned char>(nombre[k]))) return 1.0;
  const double v = platform::leading_double(nombre);
  // The value must fit a float, because the channel stores one: 1e39 gives 1.
  return std::isfinite(static_cast<float>(v)) ? v : 1.0;
}

// "Chrono.Var=" then "symbol scale index": the channel of that symbol shows.
bool lit_voie(const std::string& ligne, std::span<voie_hvs> voies, std::span<const uint32_t> palette) {
  // Parsing starts at the key's length from the line start, not where contient found the key.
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
  const size_t debut_echelle = i;
  while (i < ligne.size() && !std::isspace(static_cast<unsigned char>(ligne[i]))) ++i;
  const double echelle = echelle_lue(ligne.substr(debut_echelle, i - debut_echelle));
  // The index follows the scale token; one outside the palette becomes 0.
  long indice = platform::leading_int(std::string_view(ligne).substr(i));
  if (indice < 0 || indice >= static_cast<long>(palette.size())) indice = 0;
  // Only the first channel with this symbol is set; later duplicates stay hidden.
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
  // Switches that are off are left out, since reading resets them to off. Grid is always written
  // because reading defaults it to on.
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
    // The first palette entry from 1 that matches the colour; 0 when none matches.
    for (size_t i = 1; i < palette.size() && indice == 0; ++i)
      if (palette[i] == v.couleur()) indice = static_cast<int>(i);
    // The point whatever the locale: the file goes from one desktop to another.
    t += cle_var + v.symbole() + platform::format_c(" %.3f", static_cast<double>(v.echelle())) + " " +
         std::to_string(indice) + "\n";
  }
  return t;
}

void lit_parametres(const std::string& texte, parametres_horo& p, std::span<voie_hvs> voies,
                    std::span<const uint32_t> palette, uint32_t bleu) {
  // The thresholds are not reset, so a text without them keeps the values `p` already holds.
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
    // Keeps at most 255 characters of the line, before the trailing CR is removed.
    std::string ligne = texte.substr(debut, std::min(fin - debut, longueur_ligne));
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (contient(ligne, "Chrono.RealTime=1")) p.temps_reel = true;
    if (contient(ligne, "Chrono.DisplayPoint=1")) p.points_seuls = true;
    if (contient(ligne, "Chrono.LargePen=1")) p.gros_stylo = true;
    // 17 is the length of "Chrono.MeanValue="; "Chrono.MeanValue=250" gives 100.
    if (contient(ligne, "Chrono.MeanValue=")) p.moyenne = std::clamp(nombre_a(ligne, 17), 0, 100);
    if (contient(ligne, "Chrono.Grid=0")) p.grille = false;
    if (contient(ligne, "Chrono.Bar.Vertical=1")) p.barre_verticale = 1;
    if (contient(ligne, "Chrono.Bar.Horizontal=1")) p.barre_horizontale = 1;
    if (contient(ligne, "Chrono.Inflexion=1")) p.inflexions = 1;
    if (contient(ligne, "Chrono.Extrema=1")) p.extremas = 1;
    // 22 and 21 are the lengths of the two threshold keys, so the number is read just after each.
    if (contient(ligne, "Chrono.Threshold.High=")) p.seuil_haut = nombre_a(ligne, 22);
    if (contient(ligne, "Chrono.Threshold.Low=")) p.seuil_bas = nombre_a(ligne, 21);
    // lit_voie runs only on lines holding the key, and a line that names no channel does not
    // count.
    if (contient(ligne, cle_var) && lit_voie(ligne, voies, palette)) nommee = true;
  }
  // With no channel named, channel 0 becomes visible at scale 1 in blue.
  if (!nommee && !voies.empty()) {
    voies[0].visible(1);
    voies[0].echelle(1.0f);
    voies[0].couleur(bleu);
  }
}
