/*
 * Builds the paths of the open project's file and side files from projet().dossier and
 * projet().fichier.
 */
#include "shell/projet/fichier_projet.h"

#include "platform/files.h"
#include "shell/projet/projet_ouvert.h"

std::string chemin_projet() { return projet().dossier + "/" + projet().fichier; }

std::string base_projet() {
  // A name of four characters or fewer is returned whole.
  return projet().fichier.size() > 4 ? projet().fichier.substr(0, projet().fichier.size() - 4) : projet().fichier;
}

std::string fichier_annexe(const std::string& extension) {
  std::string nom = base_projet() + extension;
  std::string trouve = platform::find_side_file(projet().dossier, nom);
  // When no existing side file matches, the exact name in the project folder is returned.
  return trouve.empty() ? projet().dossier + "/" + nom : trouve;
}
