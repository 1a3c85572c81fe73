/*
 * Builds where a project's day files go and what they are called: the folder narrows from the
 * project folder to its chrono folder and then to the year's folder, each only when found as a
 * directory, and the name joins the project's base name, an optional _BODE part and the date. It
 * also lists why a project block would record nothing.
 */
#include "runtime/horodatage/chemin_hvs.h"

#include <cstdio>

#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "platform/directory.h"
#include "platform/tr_text.h"
#include "platform/text_codec.h"

std::string dossier_horodatage(const std::string& dossier_projet, int annee) {
  std::string chrono = platform::find_entry(dossier_projet, "chrono");
  if (chrono.empty() || !platform::is_directory(dossier_projet + "/" + chrono)) return dossier_projet;
  std::string dossier = dossier_projet + "/" + chrono;
  char an[16];
  // The year is padded to four digits, so year 987 looks for "0987".
  std::snprintf(an, sizeof an, "%04d", annee);
  std::string sous = platform::find_entry(dossier, an);
  if (!sous.empty() && platform::is_directory(dossier + "/" + sous)) dossier += "/" + sous;
  return dossier;
}

std::string base_projet(const std::string& fichier_projet) {
  size_t n = fichier_projet.size();
  if (n >= 4 && platform::cp1252_upper(std::string_view(fichier_projet).substr(n - 4)) == ".SIM") return fichier_projet.substr(0, n - 4);
  return fichier_projet;
}

std::string chemin_fichier_hvs(const std::string& dossier, const std::string& fichier_projet, const date_heure& date,
                               bool reponse_frequence) {
  char jour[32];
  // Example: 5 March 2024 for project "Four.sim" gives "Four_2024-03-05.HVS", or
  // "Four_BODE_2024-03-05.HVS" for the frequency-response tool.
  std::snprintf(jour, sizeof jour, "_%04d-%02d-%02d.HVS", date.annee, date.mois, date.jour);
  return dossier + "/" + base_projet(fichier_projet) + (reponse_frequence ? "_BODE" : "") + jour;
}

std::vector<const char*> raisons_sans_horodatage(uint8_t* bloc) {
  std::vector<const char*> raisons;
  if (bloc == nullptr) return raisons;
  if (entete(bloc).horodatage() <= 0)
    raisons.push_back(UI_TEXT("horodateur",
                              "Time stamping is off: set it in Configuration > Application, then run the application."));
  if (surveillance(bloc).nombre() == 0)
    raisons.push_back(UI_TEXT("horodateur",
                              "No variable is monitored: add them with List Manage in this window, then run the application."));
  return raisons;
}
