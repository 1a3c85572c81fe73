#pragma once
// Subroutine calls and jump labels of the instruction lists.
#include <string>

// Kind 21..28 (programs 1..8) or 39..45 (programs 9..15) for "CALL#SRn" or
// "CALL#" with a program name, 30 for "JUMP#" with a label of 1 to 4 characters;
// -1 otherwise. A call by name becomes "Call#SRn", a jump "Jump#label".
int code_appel(std::string& texte);

// The kind of a call of program 1..15.
inline int type_appel(int programme) { return programme <= 8 ? 20 + programme : 30 + programme; }
