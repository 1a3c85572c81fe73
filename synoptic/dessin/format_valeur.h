#pragma once
// Value formats: the format text that a value object's label encodes, and the
// text shown for a value in that format. The format text is only ever parsed
// here, never handed to printf, so a label cannot become a format string.
#include <string>
#include <string_view>

#include "platform/clock.h"

struct format_derive {
  std::string texte;   // the format text kept in the working copy's `texte`
  float valeur_2 = 0;  // the display base: 10 or 16 integer, 2 binary, 1 time, <= 0 real
};

// VALUE_T1, VALUE_T2 and the value tables: `reel` when the variable shown is real.
// Returns false when the label encodes no format (texte and valeur_2 stay as they are).
bool format_affichage(std::string_view libelle, bool reel, format_derive& f);
// ANALOG, ANALOGTXT, CURSOR: valeur_2 = 1 asks for the variable's symbol, 0 (label
// ending in '-') hides it.
format_derive format_jauge(std::string_view libelle);

// A format text taken apart: "%[0][width][.precision](d|X|f)" and nothing more.
struct format_printf {
  bool valide = false;
  bool zeros = false;
  int largeur = 0;
  int precision = -1;  // -1 when not given
  char conversion = 0;
};
format_printf analyse_format(std::string_view texte);

// The format text applied to one number: the integer conversions take the
// truncated value, 'f' the real. A text that is no format shows as it stands.
std::string imprime_entier(std::string_view texte, long long v);
std::string imprime_reel(std::string_view texte, double v);

// The text of a value v shown with the format `texte` and display base `valeur_2`;
// `horloge` gives the date fields of a time.
std::string texte_valeur(std::string_view texte, float v, float valeur_2, const platform::SystemTime& horloge);

// The binary digits of v (of its 32-bit pattern when negative) over a zero template:
// at least as many digits as the template, every digit of v when it has more.
std::string texte_binaire(std::string_view modele, int32_t v);
