#pragma once
// What an edit in the variables page sets off in other windows and in the run,
// installed by them (the page's core never calls up into a window). An unset hook
// does nothing.
#include <cstdint>
#include <functional>
#include <string>

struct operande;

struct crochets_page_var_t {
  // A current value typed while running: command 498 for the next cycle; 1 queued.
  std::function<int(const operande& variable, int32_t valeur)> poste_valeur;
  // The text of literal program p changed in the project block: an editor showing
  // it reloads it.
  std::function<void(int programme)> litteral_modifie;
  // Variable (kind, index) renamed: an open object properties dialog naming it
  // shows the new symbol.
  std::function<void(int genre, int indice, const std::string& symbole)> variable_renommee;
  // A forcing flag changed: the open list of forced variables rebuilds.
  std::function<void()> forcages_modifies;
};

extern crochets_page_var_t crochets_page_var;
