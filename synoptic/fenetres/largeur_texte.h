#pragma once
// The width of an object's text as the graphics layer measures it in a font:
// the widest of its lines, as a multi-line text measures. Without the graphics
// layer the font's metrics measure it.
#include <string>
#include <string_view>

#include "platform/qt/gdi_font.h"

struct rendu_page;

int largeur_texte(rendu_page& page, const platform::Font& police, std::string_view ansi);

// The UTF-16 text the graphics layer shows for an ANSI text in that font: the
// codes of the Symbol and Monotype Sorts faces become their Unicode characters.
std::u16string texte_police(const platform::Font& police, std::string_view ansi);
