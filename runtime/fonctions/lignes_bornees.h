#pragma once
// Text files of the project folder read one line at a time, each line cut to a
// fixed length (the rest of a longer line is dropped, never read into memory
// beyond that), whatever the file holds.
#include <fstream>
#include <string>

constexpr size_t longueur_ligne_max = 255;

// The file `nom` of the project folder (any case), or of the current folder
// without a project.
std::string chemin_fichier_projet(const std::string& nom);

class lignes_bornees {
 public:
  explicit lignes_bornees(const std::string& chemin);
  bool ouvert() const { return flux_.is_open(); }
  // The next line without its line break ("\n" or "\r\n"); false at the end of
  // the file. A file ending with a line break has no empty last line.
  bool suivante(std::string& ligne);

 private:
  std::ifstream flux_;
};
