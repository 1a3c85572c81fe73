#pragma once
// The dictionary's exchange file: UTF-16 little-endian with its byte-order mark,
// a header line of language codes, then one line per row, fields split by TABs,
// lines ended by CR LF, and the mark written again at the very end.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/dictionnaire/dictionnaire.h"

// The file's bytes for the rows whose flag is set (every row when `rangs` is empty).
std::vector<uint8_t> texte_dictionnaire(const dictionnaire& d, const std::vector<bool>& rangs);

// One journal line the import writes: title and text.
using ligne_import = std::pair<std::string, std::string>;

// Reads the file into `d` (emptied first, editor name kept) and lists the journal
// lines of the import. False for a file it must not take: no byte-order mark, an
// odd length, more than 20 languages or more than 1000 rows; `d` is then untouched.
bool lit_texte_dictionnaire(const std::vector<uint8_t>& octets, dictionnaire& d, std::vector<ligne_import>& lignes);
