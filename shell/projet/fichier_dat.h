#pragma once
#include <string>
// NAME.DAT, the retained values: a copy of NAME.SIM whose bits, integers and
// reals records are rewritten with the live values.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "enregistrements/bloc_dsk.h"

// Where a .DAT (or .SIM) image holds its variable tables, by its own count record.
struct variables_dat {
  size_t offset_bits = 0;  // the bits table; integers and reals follow
  bloc_dsk comptes{};
};
std::optional<variables_dat> localise_variables_dat(const std::vector<uint8_t>& image);

// Offset of the bits table in the file of the last full write; 0 before any.
size_t position_dat();
void note_ecriture_complete(size_t position);

// Command 520: the live bits, integers and reals written into NAME.DAT of the
// open project (the exchange block's while data sharing runs, else the project block's). 6 done, 2 failed (journal "Impossible to save"; NAME.DAT unchanged).
// When the disk refused the write, `raison` gets the system's reason.
int ecrit_dat(std::string* raison = nullptr);
// NAME.DAT made a copy of NAME.SIM (Save with a backup period).
bool cree_dat(const std::string& chemin_sim, const std::string& chemin_dat);

// Stop, the auto-save and Save never write NAME.DAT at the same time.
std::mutex& verrou_dat();
