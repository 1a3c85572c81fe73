#pragma once
// The editing operations of an instruction list: one program slot of the project
// block, edited in place. A list holds its lines from 0 to its END line (code
// 255); the lines after it have code 0. At most 14 instructions stand before the
// END line, so a list uses at most 15 lines.
#include <array>
#include <cstdint>
#include <vector>

#include "enregistrements/ligne_programme.h"

constexpr int lignes_utilisables = 15;

// Why an operation changed nothing.
enum class refus_liste { aucun, sans_selection, trop_d_instructions, sans_fin };

// The used-line count: the index of the last line of code 255, plus 1 (0 when no
// line has it).
int compte_instructions(const uint8_t* bloc, int slot);

// Lines staged by Copy: the copied lines, then a line of code 0.
struct tampon_ladder {
  std::array<ligne_programme, lignes_par_programme> lignes{};
  int nombre = 0;
};

// `selection`: the selected line indexes, ascending.
//
// n new lines of `code` before the first selected line, n being the number of
// selected lines; the selection keeps its indexes.
refus_liste insere_instructions(uint8_t* bloc, int slot, const std::vector<int>& selection, uint8_t code);
// The selected lines but the END line, in order, into the staging buffer; their
// number.
int copie_instructions(const uint8_t* bloc, int slot, const std::vector<int>& selection, tampon_ladder& tampon);
// Copy, then the selected lines go; the selection keeps its first index. The
// number of lines copied.
int coupe_instructions(uint8_t* bloc, int slot, std::vector<int>& selection, tampon_ladder& tampon);
// Every line of code 0 before the END line is taken out, the lines below moving up.
void compacte_instructions(uint8_t* bloc, int slot);
// The lines before the first selected line (the END line without a selection);
// they become the selection.
refus_liste colle_instructions(uint8_t* bloc, int slot, std::vector<int>& selection,
                               const std::vector<ligne_programme>& lignes);

// The line Previous (-1) or Next (+1) of the instruction dialogs moves to from
// `index`: the nearest line that is not a commentary, above the END line; `index`
// itself when there is none.
int instruction_voisine(const uint8_t* bloc, int slot, int index, int sens);
