#pragma once
// Instruction lists in their prepared form: equations and calculation blocks run
// from operands resolved when the run starts; counters and timers, and whatever
// an operand needs beyond a plain access, through the list interpreter's own code.
#include "runtime/programmes/formes_preparees.h"

// The prepared form of the current lines of `page`.
void prepare_page_liste(formes_preparees& f, int page);

// The page ready to run in its prepared form, prepared first when it must be;
// null when the run has not prepared its programs (or their use is off): the
// page then runs from its stored lines.
const page_liste_preparee* liste_preparee(int page);

// Executes one prepared line as the interpreter executes its stored line; false
// when the line ends the list.
bool execute_ligne_preparee(const ligne_preparee& l, const tables_preparees& t);
