#pragma once
// Value formats that the label of a value object encodes, and the text of a
// value shown with them. The formats are built here from lengths only; printing
// reads them back as data and never hands a label to printf, so a label such as
// "%s#" is shown as it stands instead of being taken as a format.
#include <string>
#include <string_view>

struct objet_ima_dyn;

// For the types that show a value (304, 407..409, 701, 705, 1505, 1506) `texte`
// becomes the format and `valeur_2` the display base; 304 also gets
// `valeur_1` = 1. `texte` must hold the ANSI label. True when the type has one.
bool derive_format_valeur(objet_ima_dyn& copie);

// A real (f formats) or an integer (d and X formats) printed with one of the
// formats above; any other text comes back unchanged.
std::string applique_format(std::string_view format, double valeur);
std::string applique_format_entier(std::string_view format, long long valeur);

// The rounding of a value for the integer displays: trunc(v + 0.1), or
// trunc(v - 0.1) below 0.
int arrondi_affichage(double v);

// The text of a value object (VALUE_T1, VALUE_T2): `format` and the display base
// `base` (trunc of `valeur_2`) as the derivation left them.
std::string texte_valeur(std::string_view format, float base, float valeur);

// A time of ms milliseconds with a picture of h, hh, H, HH, m, mm, s, ss, t, tt
// (the picture is the label after "T#").
std::string texte_heure(std::string_view image, int ms);
