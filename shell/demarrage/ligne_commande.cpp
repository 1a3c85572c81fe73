/*
 * Splits the executable path into folder and name, then reads the arguments. The first argument is
 * the project path; each later word is RUNFORM, RUNWIN, a monitor switch M1 to M5, or another
 * piece of the path. A folder in the path, made absolute against dossier_courant, becomes the
 * project folder; otherwise the program folder is kept. A missing file name falls back to
 * projet_par_defaut.
 */
#include "shell/demarrage/ligne_commande.h"

#include "platform/text_codec.h"

ligne_commande analyse_ligne_commande(const std::vector<std::string>& arguments,
                                      const std::string& programme,
                                      const std::string& dossier_courant) {
  ligne_commande l;
  size_t barre = programme.rfind('/');
  if (barre == std::string::npos) {
    l.dossier_programme = dossier_courant;
    l.nom_programme = programme;
  } else {
    l.dossier_programme = programme.substr(0, barre);
    l.nom_programme = programme.substr(barre + 1);
  }
  l.dossier_projet = l.dossier_programme;

  if (!arguments.empty()) {
    std::string chemin = arguments[0];
    for (size_t i = 1; i < arguments.size(); ++i) {
      const std::string& a = arguments[i];
      if (a == "RUNFORM") {
        l.mode_lancement = lancement::run_formation;
      } else if (a == "RUNWIN") {
        l.mode_lancement = lancement::run_fenetre;
      } else if (a.size() == 2 && a[0] == 'M' && a[1] >= '1' && a[1] <= '5') {
        // M1..M5 become screen indexes 0..4, so M3 gives 2; a later switch overrides an earlier
        // one.
        l.ecran_courant = a[1] - '1';
      } else {
        // A path with blanks may arrive in pieces when the caller did not quote it.
        chemin += ' ';
        // Each extra word is joined with one blank, so "My" then "Project.SIM" give "My
        // Project.SIM".
        chemin += a;
      }
    }
    // The last separator, searched down to the second character: a lone leading
    // "/" names no folder.
    size_t sep = chemin.size() > 1 ? chemin.find_last_of('/') : std::string::npos;
    if (sep != std::string::npos && sep >= 1) {
      std::string dossier = chemin.substr(0, sep);
      // A relative folder such as "data" from "data/A.SIM" becomes dossier_courant + "/data".
      if (dossier.front() != '/') dossier = dossier_courant + "/" + dossier;
      l.dossier_projet = dossier;
      l.fichier_projet = chemin.substr(sep + 1);
    } else {
      l.fichier_projet = chemin;
    }
  }
  if (l.fichier_projet.empty()) l.fichier_projet = projet_par_defaut;
  // The name is upper-cased as UTF-8, while fichier_projet keeps the case given.
  l.nom_projet = platform::utf8_upper(l.fichier_projet);
  return l;
}
