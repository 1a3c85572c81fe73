#pragma once
// What the instruction-list editor asks of services built elsewhere, and what it
// offers them. An entry left empty does nothing.
#include <functional>
#include <string>

struct liaisons_ladder_t {
  // The search through the program slots (the editor's Search 652 and Next 665),
  // installed by the program text search: the command, the slot shown and its
  // used-line count; the slot where the text was found, -1 for none.
  std::function<int(int commande, int slot, int lignes)> cherche_programmes;
  // The printing service: title, program name, page kind (400 a list), slot and
  // used-line count.
  std::function<void(const std::string& titre, const std::string& nom, int genre, int slot, int lignes)> imprime_page;

  // Installed by the list editor while it is open. The slot it shows (-1 when
  // closed), the first selected line (-1 none), and a line made the single
  // selection.
  std::function<int()> programme_montre;
  std::function<int()> premiere_selection;
  std::function<void(int ligne)> selectionne_ligne;
};

liaisons_ladder_t& liaisons_ladder();
