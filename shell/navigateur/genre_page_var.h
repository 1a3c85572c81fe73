#pragma once
// The variable kind the variables page opens on for an operand field.
struct operande;

// The operand's own kind when it is a variable (0..6); otherwise the kind its
// allowed types suggest: real, step, integer, then bit. Without any of these
// types a "Strong VarType error" line is journaled and the bits are shown.
int genre_page_var(const operande& o);
