#pragma once
// Literal pages in their prepared form: assignments of one value, If and While
// run from items whose operands and built-ins are resolved when the run starts;
// the other statements, and operands with bit fields or arrays, through the
// literal interpreter's own code.
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/formes_preparees.h"

// The prepared form of the first `nombre` compiled statements of `page`.
void prepare_page_litterale(formes_preparees& f, int page, int nombre);

// The page ready to run in its prepared form, prepared first when it must be
// (its compiled-line count is no longer the one it was prepared from); null when
// the run has not prepared its programs or their use is off.
const page_litterale_preparee* litterale_preparee(int page, int nombre);

// Executes a statement whose form is prepared, as the interpreter executes its
// compiled statement. Returns true when nothing it did can have raised a
// floating-point flag.
bool execute_instruction_preparee(const page_litterale_preparee& p, const instruction_preparee& i, etat_programmes& e);
