#pragma once
// A step's activity changed: the GRAFCET window redraws its cell when the cell
// lies on the page it shows (liaisons_run().etape_redessinee).

// The cell of the step, through the step index; nothing for a step without cell.
void redessine_etape(int etape);
