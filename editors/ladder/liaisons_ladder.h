#pragma once
// What the instruction-list editor asks of services built elsewhere, and what it
// offers them. A link not installed does nothing.
#include <string>

#include "shell/liaisons/liaison.h"

struct liaisons_ladder_t {
  static constexpr const char* table = "liaisons_ladder";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GUI thread: the search through the program slots (the editor's Search 652 and
  // Next 665), installed by the program text search: the command, the slot shown
  // and its used-line count; the slot where the text was found, -1 for none.
  liaison<int(int commande, int slot, int lignes)> cherche_programmes{table, "cherche_programmes", fil::graphique,
                                                                     besoin::requise};
  // GUI thread: the printing service: title, program name, page kind (400 a
  // list), slot and used-line count.
  liaison<void(const std::string& titre, const std::string& nom, int genre, int slot, int lignes)> imprime_page{
      table, "imprime_page", fil::graphique, besoin::requise};

  // Run thread: an open instruction dialog closes as Cancel closes it (posted to
  // the GUI thread), before the run redraws a GRAFCET page.
  liaison<void()> ferme_dialogue_instruction{table, "ferme_dialogue_instruction", fil::run, besoin::requise};

  // GUI thread, installed by the list editor while it is open: the slot it shows
  // (-1 when closed), the first selected line (-1 none), and a line made the
  // single selection.
  liaison<int()> programme_montre{table, "programme_montre", fil::graphique, besoin::facultative};
  liaison<int()> premiere_selection{table, "premiere_selection", fil::graphique, besoin::facultative};
  liaison<void(int ligne)> selectionne_ligne{table, "selectionne_ligne", fil::graphique, besoin::facultative};
};

liaisons_ladder_t& liaisons_ladder();
