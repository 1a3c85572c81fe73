#pragma once
// A variable renamed: what follows it by name rather than by kind and index.
#include <string>

// The old symbol becomes the new one, as a whole word (renomme_symboles), in every literal program;
// a program whose text changed must be compiled again, and an editor showing it
// reloads it. A text that would grow past its field keeps its old text.
void renomme_dans_litteraux(const std::string& ancien, const std::string& nouveau);

// The old symbol becomes the new one in every literal program (whole words) and,
// when the variable is monitored, the rename is appended to the symbol history.
void renomme_variable(int genre, int ligne, const std::string& ancien, const std::string& nouveau);

// The variable is in the project's monitored-variable list.
bool variable_surveillee(int genre, int ligne);
