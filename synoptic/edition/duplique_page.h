#pragma once
// What Duplicate+Increment and Duplicate+Next change in the staged copy of the
// selection before it is pasted.
#include <cstdint>
#include <string>

struct etat_page;

// The label with its trailing number plus one, with as many digits as before at
// least ("V09" -> "V10", "T99" -> "T100", "19" -> "20"); the label unchanged when
// it ends with no digit or would grow past `longueur_max` characters.
std::string libelle_incremente(const std::string& libelle, size_t longueur_max);

struct issue_increment {
  bool increment = false;  // some label or variable could be incremented
  std::string dernier;     // the last label or symbol examined ("No object" when nothing was staged)
};

// The first n staged entries: each label ending with digits gets the next
// number; each variable whose symbol ends with digits moves to the variable of
// its kind named with the next number, when there is one.
issue_increment incremente_copie(etat_page& etat, int n);

// The first n staged entries: each variable above the system variables of its
// kind moves to the next one, when both bear a symbol of two characters or
// more. Returns how many entries, examined before any variable moved, had none
// to move (each reports "No match found").
int suivant_copie(etat_page& etat, int n);
