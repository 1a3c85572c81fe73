#pragma once
// Compiling a literal page without its editor window: from its program slot,
// what Run needs for a page that no editor shows; or from a text an editor holds.
#include <string_view>

// Validates the text of page p (0..15) and stores the tidied text back into its
// slot. 1 on success, 0 on a failure (journaled; the page stays at -1, or 0 for
// an empty program). A page that holds no literal program is left alone (0).
int compile_page_litterale(int page);

// Validates `texte` as the program of page p without storing it anywhere: the
// page's compiled statements and count follow that text (the text an editor
// holds, not stored yet). 1 on success, 0 on a failure or when the page holds
// no literal program.
int compile_texte_litteral(int page, std::string_view texte);
