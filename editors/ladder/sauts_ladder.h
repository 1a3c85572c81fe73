#pragma once
// The jump resolution the list editor runs when it closes: every list of the
// project is tidied (labels in upper case, END lines named) and each jump gets
// the index of its label's line.
#include <optional>
#include <string>

#include "runtime/programmes/sauts_liste.h"

// Slot by slot, from 0: the first jump whose label no line of its list bears
// stops the resolution there; nothing when every jump found its line.
std::optional<saut_introuvable> resout_sauts(uint8_t* bloc);

// The text of the "UNRESOLVED JUMP" box (8-bit).
std::string texte_saut_introuvable(const uint8_t* bloc, const saut_introuvable& saut);
