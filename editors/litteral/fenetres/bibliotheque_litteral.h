#pragma once
// The literal editor's piece of an object library: Export takes the selected
// text, Import inserts the library's text at the caret of the chosen literal
// program.
void enregistre_bibliotheque_litteral();
