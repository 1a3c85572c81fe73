#pragma once
// Clean: the stored objects of the shown page repaired, each repair reported in
// the journal.
#include <cstdint>
#include <functional>
#include <string>

struct etat_page;
struct contexte_3d;

// The journal's titles in the build's language (the texts after them are the
// same in both builds).
struct textes_nettoyage {
  std::string nettoyage = "Cleaning graphics page", nombre = "Nb Objects";
  std::string supprime = "Wrong object deleted - ", deplace = "Object position/size changed - ";
  std::string animation = "Wrong animation - ";
};

// Asked for each variable whose kind its mask refuses, with the report's text:
// true clears the variable.
using question_variable = std::function<bool(const std::string& texte)>;

// Labels cut at 29 characters; objects of unknown types removed; negative
// coordinates raised to 0 and a size of 0 (but for lines and links) widened,
// the object selected; group frames given their variables' masks; variables
// that the mask refuses reported, their object's label marked "/!\" and, when
// the question says so, cleared. Returns the number of objects removed.
int nettoie_page(etat_page& etat, uint8_t* bloc, const contexte_3d& slots_3d, const textes_nettoyage& textes,
                 const question_variable& question);
