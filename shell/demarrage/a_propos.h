#pragma once
// The texts of the frame: the About box and the caption.
#include <string>

// "Oska®-Tandoril©Nexo32 (V12.07A4)"
std::string construit_titre_cadre(const std::string& version);

struct donnees_a_propos {
  std::string code_edition;     // "NEXO_EN" / "NEXO_FR"
  std::string version;          // texte_version
  std::string version_projet;   // header version text, empty before a project is open
  std::string langue_creation;  // header creation language
  std::string info_systeme;
  int resolution_timer = 1;
  // The words of the box, in the program's language.
  std::string objets = "Objects", taille_max = "Max project size", entrees_sorties = "I/O", kilo_octets = "kB";
};

std::string texte_a_propos(const donnees_a_propos& d);

// "%s : %s/%s [%s]" of the frame title, the project folder, the project name and
// the current language.
std::string texte_titre_fenetre(const std::string& titre_cadre);
