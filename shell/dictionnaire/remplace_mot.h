#pragma once
// Replacing a word in a text: symbol renames patch the literal programs with it.
#include <string>
#include <string_view>

// Every occurrence of `mot` (found case-insensitively, "?" any character) becomes
// `remplacement`. With `entiers`, a match counts only between blanks: a blank, TAB
// or line feed (or the start) before it, a blank, line feed or carriage return (or
// the end) after it. True when one replacement was made; nothing happens when the
// word or the replacement is empty.
bool remplace_mot(std::string& texte, std::string_view mot, std::string_view remplacement, bool entiers);
