#pragma once
// Coefficients of the second-order recurrence y = b1 x1 + b2 x2 - a1 y1 - a2 y2,
// stored in p[4][0], p[4][1], p[5][0], p[5][1] of the block.
#include "enregistrements/bloc_fonction.h"

// Second order of gain P1, time constant P3 and damping P4, sampled at P0.
void coef_ordre2(bloc_fonction& b, const float valeurs[9]);
// Second order with a zero (phase shift not minimal), time constants P3 and P4.
void coef_dephasage(bloc_fonction& b, const float valeurs[9]);
