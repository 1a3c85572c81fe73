#pragma once
// What an edit in the variables page sets off in other windows and in the run,
// installed by them (the page's core never calls up into a window).
#include <cstdint>
#include <string>

#include "shell/liaisons/liaison.h"

struct operande;

struct liaisons_page_var_t {
  static constexpr const char* table = "liaisons_page_var";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: a current value typed while running, queued for the next cycle
  // (command 498); 1 queued.
  liaison<int(const operande& variable, int32_t valeur)> poste_valeur{table, "poste_valeur", fil::graphique,
                                                                      besoin::requise};
  // GUI thread: the text of literal program p changed in the project block; an
  // editor showing it reloads it.
  liaison<void(int programme)> litteral_modifie{table, "litteral_modifie", fil::graphique, besoin::requise};
  // GUI thread: variable (kind, index) renamed; an open object properties dialog
  // naming it shows the new symbol.
  liaison<void(int genre, int indice, const std::string& symbole)> variable_renommee{table, "variable_renommee",
                                                                                     fil::graphique, besoin::requise};
  // GUI thread: a forcing flag changed; the open list of forced variables rebuilds.
  liaison<void()> forcages_modifies{table, "forcages_modifies", fil::graphique, besoin::requise};
};

liaisons_page_var_t& liaisons_page_var();
