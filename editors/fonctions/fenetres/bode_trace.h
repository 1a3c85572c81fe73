#pragma once
// The Bode tool on the function page: asked on a Bode block (Zoom In, links
// resolved), it sweeps the frequencies while the page shows the diagram growing,
// then leaves the diagram in the page (its mode 2) until the page is closed.
// While it sweeps the program takes no command: the windows repaint, Esc stops
// the sweep, the status bar tells how far it is.
class page_fonction;

void bode_trace(page_fonction& page, int bloc);
