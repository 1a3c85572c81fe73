#pragma once
// Symbols renamed in a literal program's text: a symbol is a whole word there
// when what stands on each side of it cannot be part of a symbol (a blank, an
// operator, a bracket, ";", ":", the start or end of the text), so that
// "B := LEVEL;" follows a rename of LEVEL as well as "IF LEVEL THEN".
#include <string>
#include <string_view>
#include <vector>

struct renommage {
  std::string ancien, nouveau;
};

// Every whole-word occurrence (any case) of an old symbol becomes its new
// symbol, all renames in one pass: "A to B, B to C" turns A into B and B into C,
// never A into C. Renames with an empty old or new symbol are left out. True
// when the text changed.
bool renomme_symboles(std::string& texte, const std::vector<renommage>& renommages);
