/*
 * Finds the rename history file beside the project and appends one old and new symbol pair per
 * call, each converted from Windows-1252 to UTF-8.
 */
#include "shell/variables/historique_renommages.h"

#include <fstream>

#include "platform/files.h"
#include "platform/text_codec.h"

std::string chemin_historique_symboles(const std::string& dossier, const std::string& fichier) {
  const std::string nom = fichier + "_SYMB-HISTORY.txt";
  // An existing file whose name differs only in case keeps that name; otherwise the path is the
  // folder, a slash and the built name.
  std::string existant = platform::find_side_file(dossier, nom);
  return existant.empty() ? dossier + "/" + nom : existant;
}

bool ajoute_historique_symbole(const std::string& dossier, const std::string& fichier, std::string_view ancien,
                               std::string_view nouveau) {
  // Without a folder or a project file name there is no path, so nothing is written.
  if (dossier.empty() || fichier.empty()) return false;
  std::ofstream f(chemin_historique_symboles(dossier, fichier), std::ios::app | std::ios::binary);
  if (!f) return false;
  f << platform::cp1252_to_utf8(ancien) << '\t' << platform::cp1252_to_utf8(nouveau) << '\n';
  f.flush();
  return static_cast<bool>(f);
}
