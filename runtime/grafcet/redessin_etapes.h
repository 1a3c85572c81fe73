#pragma once
// A step's activity changed: the GRAFCET window redraws its cell when the cell
// lies on the page it shows. The window installs the hook; it is called on the
// run thread and must only post the redraw, never draw or wait.
using redessin_etape = void (*)(int page, int colonne, int rangee);
extern redessin_etape etape_redessinee;

// The cell of the step, through the step index; nothing for a step without cell.
void redessine_etape(int etape);
