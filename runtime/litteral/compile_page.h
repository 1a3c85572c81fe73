#pragma once
// Compiling a literal page straight from its program slot, without its editor
// window: what Run needs for a page that no editor shows.

// Validates the text of page p (0..15) and stores the tidied text back into its
// slot. 1 on success, 0 on a failure (journaled; the page stays at -1, or 0 for
// an empty program). A page that holds no literal program is left alone (0).
int compile_page_litterale(int page);
