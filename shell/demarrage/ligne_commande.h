#pragma once
// The main program's command line: project path, "RUNFORM", "RUNWIN", "M1".."M5".
#include <cstdint>
#include <string>
#include <vector>

#include "shell/demarrage/programme_en_cours.h"

struct ligne_commande {
  std::string dossier_programme;
  std::string nom_programme;
  std::string dossier_projet;
  std::string nom_projet;      // upper case
  std::string fichier_projet;  // as given, case kept
  lancement mode_lancement = lancement::normal;
  int32_t ecran_courant = 0;
};

inline constexpr const char* projet_par_defaut = "EV0_APPELS.SIM";

// `arguments` excludes the program path. `programme` is the executable's absolute
// path; `dossier_courant` resolves a relative project path that names a folder
// (a bare file name is looked for in the program folder).
ligne_commande analyse_ligne_commande(const std::vector<std::string>& arguments,
                                      const std::string& programme,
                                      const std::string& dossier_courant);
