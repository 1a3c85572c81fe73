#pragma once
// The literal interpreter: runs the compiled statements of the current page.
#include <cstdint>

// 255 page ended, 268 a call was pushed or the run must stop, 0 run thread gone.
int32_t litteral_execute();


// Hands the interpreter to the program dispatcher.
void litteral_installe();

// Marks every literal page among pages 1 to 15 as needing compilation (page 0
// is compiled by Run at every start): after a project is read and after the
// variables were renamed or moved.
void litteraux_invalide();
