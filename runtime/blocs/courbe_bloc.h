#pragma once
// The curve of a Curve block, drawn by the function-page window while it shows
// that block's curve. The run thread computes where the pen goes and hands the
// strokes over; it never draws.
#include <atomic>

struct trace_courbe {
  int bloc = 0;
  bool nouvelle_feuille = false;  // background, frame, grid and labels first
  float base = 0;                 // the period, shown as "Base : ... s"
  float pas_grille = 0;           // value step of the horizontal lines
  float pleine_echelle = 0;       // the value drawn 100 pixels from the centre line
  int premier = 0;                // sample number of the sheet's first column
  // One segment per linked input, from the previous point to the new one.
  struct segment {
    bool trace = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  } segments[3];
};
// Handed to the function-page window through liaisons_run().dessine_courbe.
