#pragma once
// The string services every subsystem uses: wildcard search and exact equality.
#include <string_view>

// 1-based position of the first occurrence of `motif` in `texte`, 0 when absent.
// Letters A to Z match either case; "?" in the pattern matches any one character.
// An empty pattern is found at 1 in any non-empty text, nowhere in an empty one.
int cherche_texte(std::string_view motif, std::string_view texte);

// The common length when both are equal byte for byte, else 0; two empty texts
// are different, so an unnamed variable never matches anything.
int texte_egal(std::string_view a, std::string_view b);
