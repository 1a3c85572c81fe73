#pragma once
// What each object type makes of its label, its five variables and its five
// animation colours: the words the properties dialog shows (in English; the
// window translates them) and so the vocabulary of the animation and of the
// run-time commands.
#include <cstdint>

struct sens_proprietes {
  const char* mot;                 // caption word of the type ("" for a type without one)
  const char* libelle;             // what the label holds
  const char* variables[5];        // nullptr: "Not used"
  const char* couleurs[5];         // nullptr: "Not used" (the colour follows the fill colour)
  bool positions_figees = false;   // a group frame keeps its corners

  bool couleur_utilisee(int k) const { return couleurs[k] != nullptr; }
};

// The words read "Not used" where the table gives none.
inline constexpr const char* texte_non_utilise = "Not used";

sens_proprietes sens_objet(int type);
