/*
 * Builds the frame's texts: the title from a version text, the About box from a donnees_a_propos,
 * and the caption from the open project's folder and name and the program's current language.
 */
#include "shell/demarrage/a_propos.h"

#include <cstdio>

#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {
constexpr int entrees_sorties = 64;
constexpr long taille_projet_max_ko = 1573;
}  // namespace

std::string construit_titre_cadre(const std::string& version) {
  return "Oska®-Tandoril©Nexo32 (" + version + ")";
}

std::string texte_a_propos(const donnees_a_propos& d) {
  char texte[1024];
  // snprintf truncates anything longer than the 1,024-byte buffer. The objects-per-page count, the
  // I/O count and the size limit come from constants, not from the data passed in.
  std::snprintf(texte, sizeof texte,
                "%s %s\nSIM %s [%s]\n%d %s - %d %s\n%s: %ld %s\n%s\nTimerRes=%dms",
                d.code_edition.c_str(), d.version.c_str(), d.version_projet.c_str(), d.langue_creation.c_str(),
                objets_par_page, d.objets.c_str(), entrees_sorties, d.entrees_sorties.c_str(), d.taille_max.c_str(),
                taille_projet_max_ko, d.kilo_octets.c_str(),
                d.info_systeme.c_str(),
                d.resolution_timer);
  return texte;
}

std::string texte_titre_fenetre(const std::string& titre_cadre) {
  return titre_cadre + " : " + projet().dossier + "/" + projet().nom + " [" + programme().langue + "]";
}
