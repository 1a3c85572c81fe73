#include "shell/projet/sauvegarde_secours.h"

#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "platform/tr_text.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// The journal lives in the project folder, which may be the one that cannot be
// written: the session's log (standard error) gets the line too.
void dit(const char* titre, const std::string& texte, int couleur) {
  message_journal(titre, texte.c_str(), couleur);
  std::fprintf(stderr, "%s: %s\n", titre, texte.c_str());
}

constexpr int rangs_max = 99;

// `rang` above 1 tells apart two rescues within one second. A long name is cut
// (its beginning kept) so that the whole stays a name a folder can hold.
std::string nom_secours(int rang) {
  const platform::SystemTime t = platform::local_time_now();
  std::string base = projet().fichier;
  std::string extension = ".SIM";
  // A long "extension" (a dot early in the name) stays in the part that may be cut.
  const size_t point = base.find_last_of('.');
  if (point != std::string::npos && point > 0 && base.size() - point <= 8) {
    extension = base.substr(point);
    base.resize(point);
  }
  char date[64];
  std::snprintf(date, sizeof date, "_%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  const std::string suite = std::string(date) + "-" + std::to_string(rangs_max) + extension;
  base = platform::cut_file_name(base, platform::file_name_max - suite.size());
  return base + date + (rang > 1 ? "-" + std::to_string(rang) : std::string()) + extension;
}

}  // namespace

std::string dossier_secours() { return platform::user_data_folder() + "/tandoril/rescue"; }

std::string sauve_secours() {
  if (!projet().bloc || projet().fichier.empty()) return {};
  const std::vector<uint8_t> image = image_projet_ouvert();
  const auto sur_disque = platform::read_file(chemin_projet());
  if (sur_disque && *sur_disque == image) return {};
  // Stop and Close both save at the session's end: one rescue file holds the
  // last state, never two between which the user would have to choose.
  std::string& dernier = projet().fichier_secours;
  if (!dernier.empty() && platform::read_file(dernier) == image) return dernier;
  const std::string dossier = dossier_secours();
  std::string chemin = dernier.empty() ? dossier + "/" + nom_secours(1) : dernier;
  for (int rang = 2; dernier.empty() && platform::path_exists(chemin) && rang <= rangs_max; ++rang)
    chemin = dossier + "/" + nom_secours(rang);
  if (platform::make_directories(dossier) &&
      platform::write_file_atomic(chemin, image.data(), image.size()) == platform::WriteResult::done) {
    dit(UI_TEXT("messages", "Project saved elsewhere"), chemin_projet() + " -> " + chemin, ERREUR);
    dernier = chemin;
    return chemin;
  }
  dit(UI_TEXT("messages", "Project changes lost"), chemin_projet() + ": " + platform::error_text(platform::last_write_error()), ERREUR);
  return {};
}
