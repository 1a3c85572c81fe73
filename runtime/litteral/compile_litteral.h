#pragma once
// The literal compiler: tidies the text of a literal page in its editor and, on
// Validate, turns it into the page's compiled statements.
#include <string>

class tampon_texte;

enum mode_compilation : int { TIDY_CARET = 0, TIDY_TOUT = 1, VALIDATION = 2 };

// Mode 2 Validate (whole text, full compilation), 1 tidy the whole text, 0 tidy
// the caret's line and its neighbours. 1 on success or nothing to do, 0 on a
// failure or refusal (the first fault is journaled and its tokens selected).
int compile_litteral(tampon_texte& t, int mode);

// The first fault of the last Validate of a page (0..15): its journal line and
// the characters it covers in the tidied text. A Run refused for that page shows
// it in the editor. Empty title and range when that Validate passed.
struct faute_litteral {
  std::string titre, texte;
  int debut = 0, fin = 0;
  bool presente() const { return !titre.empty() || fin > debut; }
};
const faute_litteral& derniere_faute_litteral(int page);
