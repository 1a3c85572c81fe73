#pragma once
// The monitor table `ecrans` / `nombre_ecrans` that places the frame and the
// windows, rebuilt from the desktop's monitors.
#include <vector>

#include "platform/monitors.h"

// Vertical logical pixels per inch of the desktop, recorded for font sizes.

// `moniteurs` as the platform lists them (primary first). Entries beyond the
// table's capacity are not kept; one journal line per kept monitor.
void construit_table_ecrans(const std::vector<platform::Monitor>& moniteurs, int dpi_y);

// Index of the monitor that holds a frame at (x, y, largeur, hauteur): the one
// containing its centre, else the one it overlaps most; -1 when none.
int ecran_du_cadre(int x, int y, int largeur, int hauteur);
