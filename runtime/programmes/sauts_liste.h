#pragma once
// Jumps of the instruction lists: a jump output (kind 30) names a label of its
// own page; its line's working word holds the index of the line bearing it.
#include <cstdint>
#include <optional>
#include <string>

#include "enregistrements/ligne_programme.h"

// The label a jump operand names (its four bytes, up to a NUL).
std::string label_saut(const operande& saut);

// Line 0 is a literal program's header (code 2, or the "LITTERAL" mark of an
// empty one): the page holds no list.
bool page_litterale_marquee(const uint8_t* bloc, int page);

// The index of the END line of a list page: the first line of code 255, the last
// line when none has it.
int ligne_fin(const uint8_t* bloc, int page);

// The first line from 0 up to the END line whose label is exactly `label`; -1
// when none (an empty label matches nothing).
int ligne_du_label(const uint8_t* bloc, int page, const std::string& label);

// The jump of a line: operand 9 of an equation or a calculation block, kind 30.
bool ligne_avec_saut(const ligne_programme& ligne);

struct saut_introuvable {
  int programme = 0;
  int ligne = 0;
  std::string label;
};

// Each jump of the list page gets the index of its label's line in its working
// word, in line order; the first label found nowhere stops it there.
std::optional<saut_introuvable> resout_sauts_page(uint8_t* bloc, int page);

// The same for every list page, in page order: the first jump that resolves to no
// line, or nothing when every jump has its line.
std::optional<saut_introuvable> resout_sauts_listes(uint8_t* bloc);

// The working word of a jump line of `page` points at a line bearing the jump's
// label.
bool saut_valide(const uint8_t* bloc, int page, const operande& saut, int16_t mot_travail);
