/*
 * Line classification and splitting for literal programs: classe_lignes carries a "(*" comment
 * across lines, sans_commentaire cuts at "--", and morceaux_ligne splits what remains into pieces.
 */
#include "runtime/litteral/classes_lignes.h"

#include <string>

#include "runtime/litteral/tampon_texte.h"

std::vector<classe_ligne> classe_lignes(const tampon_texte& t) {
  std::vector<classe_ligne> classes(static_cast<size_t>(t.nombre_lignes()), classe_ligne::code);
  bool dans_commentaire = false;
  for (int i = 0; i < t.nombre_lignes(); ++i) {
    const std::string l = t.texte_ligne(i);
    const bool ouvre = l.find("(*") != std::string::npos;
    const bool ferme = l.find("*)") != std::string::npos;
    classe_ligne& c = classes[static_cast<size_t>(i)];
    if (ouvre || ferme || dans_commentaire) {
      c = classe_ligne::commentaire;
      if (ouvre && !ferme) dans_commentaire = true;
      // A closing marker always ends the state, even when an opening one follows it on the same
      // line.
      if (ferme) dans_commentaire = false;
    } else {
      bool vide = true;
      // Spaces, tabs and control bytes count as blank; an empty line is blank.
      for (char ch : l) vide = vide && static_cast<unsigned char>(ch) < '!';
      if (vide) c = classe_ligne::vide;
    }
  }
  return classes;
}

std::string_view sans_commentaire(std::string_view ligne) {
  size_t p = ligne.find("--");
  return p == std::string_view::npos ? ligne : ligne.substr(0, p);
}

std::vector<morceau_ligne> morceaux_ligne(std::string_view ligne) {
  std::vector<morceau_ligne> r;
  ligne = sans_commentaire(ligne);
  size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
    size_t j = i;
    while (j < ligne.size() && ligne[j] != ' ' && ligne[j] != '\t') ++j;
    // E.g. "A  B" gives (0, 1) and (3, 1).
    if (j > i) r.push_back({static_cast<int>(i), static_cast<int>(j - i)});
    i = j;
  }
  return r;
}
