#pragma once
// Storing the editor's text into its program slot: the text (CR LF line ends,
// Windows-1252) and the header fields saved with it.
#include <string>
#include <string_view>

#include "platform/tr_text.h"

struct page_litterale;

struct texte_edite {
  std::string texte;
  int nombre_lignes = 1;
  int debut_selection = 0, fin_selection = 0;
  int premiere_ligne = 0;
};

// Writes the text (at most 1,615 characters) and the header: line count, text
// length, selection, first visible line; the code becomes 2 when the text has
// more than one line or one non-empty line, else 255. A modified text marks the
// page for compilation (-1). Returns the text the slot held before: the
// editor's new backup for Cancel.
std::string stocke_texte(page_litterale& page, const texte_edite& t, bool modifie);

// "Line=3/7 (120 car)": the caret line counted from 1, the line count and the
// text length (CR LF counted as two characters), put into %1, %2 and %3 of the
// pattern (the window passes it translated).
inline constexpr const char* modele_position = UI_TEXT("litteral", "Line=%1/%2 (%3 car)");
std::string texte_position(int ligne_caret, int nombre_lignes, int longueur,
                           std::string_view modele = modele_position);
