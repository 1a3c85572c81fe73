/*
 * Builds the text of a chart export: a header that names the averaging, one TAB-separated row per
 * record with date, time, milliseconds, symbol, value with a decimal comma and a forcing mark, and
 * the export file's path derived from the day file's path.
 */
#include "runtime/horodatage/export_horo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/barre_etat/texte_duree.h"

std::string entete_export(int moyenne) {
  return "Year\tMonth\tDay\tTime\tMs\tSymbol\tValue(" + std::to_string(moyenne) + ")\tFor\xC3\xA7" "age\n";
}

std::string valeur_export(double valeur, bool reel) {
  char texte[64];
  // An integral value on an integer channel, below 1e15, prints exactly. A real is first narrowed
  // to float, so its 9 significant digits give that float back: 0.1 prints as 0.100000001.
  if (!reel && std::isfinite(valeur) && valeur == std::trunc(valeur) && std::fabs(valeur) < 1e15) {
    std::snprintf(texte, sizeof texte, "%.0f", valeur);
  } else {
    std::snprintf(texte, sizeof texte, "%.9g", reel ? static_cast<double>(static_cast<float>(valeur)) : valeur);
  }
  std::string t = texte;
  const size_t point = t.find('.');
  if (point != std::string::npos) {
    t[point] = ',';
  } else if (t.find_first_not_of("-0123456789") == std::string::npos) {
    t += ",0";
  }
  return t;
}

std::string ligne_export(const date_horo& jour, int64_t temps, const std::string& symbole, double valeur, bool reel,
                         bool force) {
  // Negative times are clamped to 0 so that the milliseconds field and the duration never go
  // negative.
  temps = std::max<int64_t>(temps, 0);
  char debut[48];
  std::snprintf(debut, sizeof debut, "%04d\t%02d\t%02d\t", jour.annee, jour.mois, jour.jour);
  char ms[8];
  std::snprintf(ms, sizeof ms, "%03d", static_cast<int>(temps % 1000));
  return std::string(debut) + texte_duree(temps, false) + "\t" + ms + "\t" + symbole + "\t" +
         valeur_export(valeur, reel) + "\t" + (force ? "FORC" : "") + "\n";
}

std::string chemin_export(const std::string& chemin_jour, etape_export etat) {
  // Cuts the last 4, 7 or 10 characters. A day path NAME_YYYY-MM-DD with a 4-character extension
  // then ends as NAME_YYYY-MM-DD, NAME_YYYY-MM or NAME_YYYY. A path no longer than the cut leaves
  // only ".TXT".
  const size_t coupe = etat == EXPORT_ANNEE ? 10 : etat == EXPORT_MOIS ? 7 : 4;
  return chemin_jour.substr(0, chemin_jour.size() > coupe ? chemin_jour.size() - coupe : 0) + ".TXT";
}
