#pragma once
// The project block: the one in-memory image of an application.
#include <cstddef>

constexpr size_t taille_bloc_projet = 410949;
// The seven variable tables, one after the other (1,408 bytes each).
constexpr size_t offset_tables_variables = 318997;
