#pragma once
// The variables a program uses, for its variable list.
#include <cstdint>
#include <vector>

struct ligne_compil;

// Kind x 32 + index of each variable program p uses, each once, in order of use.
// A literal program is read from its compiled statements (`compilees`, null when
// there are none), an instruction list from its lines.
std::vector<int32_t> variables_programme(uint8_t* bloc, int programme, const ligne_compil* compilees);
