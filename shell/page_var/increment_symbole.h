#pragma once
// Increment and symbol prefixing of the variables page.
#include <optional>
#include <string>

// The symbol with its trailing number plus one, as many digits as before at least
// ("PUMP_09" -> "PUMP_10"); the first character never counts as a digit. Nothing
// when the symbol does not end with a number.
std::optional<std::string> symbole_incremente(const std::string& symbole);

// Every named row of the kind, reserved rows excepted, whose symbol is shorter
// than 28 characters and does not begin with the kind's letter ("OIBWRXT") gets
// that letter and "_" in front; the renames go into the literal programs and the
// symbol history.
void prefixe_symboles(int genre);
