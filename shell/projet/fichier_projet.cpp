#include "shell/projet/fichier_projet.h"

#include "platform/files.h"
#include "shell/globaux.h"

std::string chemin_projet() { return dossier_projet + "/" + fichier_projet; }

std::string base_projet() {
  return fichier_projet.size() > 4 ? fichier_projet.substr(0, fichier_projet.size() - 4) : fichier_projet;
}

std::string fichier_annexe(const std::string& extension) {
  std::string nom = base_projet() + extension;
  std::string trouve = platform::find_side_file(dossier_projet, nom);
  return trouve.empty() ? dossier_projet + "/" + nom : trouve;
}
