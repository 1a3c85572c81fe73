/*
 * Finds files of the project folder and reads them with a cap on line length. Characters are taken
 * straight from the stream buffer, so a long line never holds more than the cap plus one
 * character.
 */
#include "runtime/fonctions/lignes_bornees.h"

#include "platform/files.h"
#include "shell/projet/projet_ouvert.h"

std::string chemin_fichier_projet(const std::string& nom) {
  if (projet().dossier.empty()) return nom;
  const std::string trouve = platform::find_side_file(projet().dossier, nom);
  return trouve.empty() ? projet().dossier + "/" + nom : trouve;
}

lignes_bornees::lignes_bornees(const std::string& chemin) : flux_(chemin, std::ios::binary) {}

bool lignes_bornees::suivante(std::string& ligne) {
  ligne.clear();
  if (!flux_.is_open()) return false;
  std::streambuf* tampon = flux_.rdbuf();
  int c = tampon->sbumpc();
  if (c == std::char_traits<char>::eof()) return false;
  while (c != std::char_traits<char>::eof() && c != '\n') {
    // One character beyond the cap is kept so that a trailing '\r' on a line of exactly the cap
    // can still be removed.
    if (ligne.size() < longueur_ligne_max + 1) ligne.push_back(static_cast<char>(c));
    c = tampon->sbumpc();
  }
  // For example, 255 characters followed by "\r" give 255. A 300-character line keeps 256
  // characters here and is cut to 255 below.
  if (!ligne.empty() && ligne.back() == '\r' && ligne.size() <= longueur_ligne_max + 1) ligne.pop_back();
  if (ligne.size() > longueur_ligne_max) ligne.resize(longueur_ligne_max);
  return true;
}
