#pragma once
// Printing from the synoptic page window: the page under its header (Print,
// and each page of a report), and while running the curve object under a
// double click.
#include <cstdint>

class page_ima;

// The page shown, as its back buffer holds it; nothing without a printing
// service or on a page with no object.
void imprime_page_ima(page_ima& page);
// Run state only (false in the edit state, whose double click edits): the
// topmost object under the client point, when it is a trend curve, is printed
// from a copy of its part of the back buffer. The drawing lock is held only
// for the copy and the print is posted, so neither the run thread nor the
// mouse handler waits for the print dialog.
bool double_clic_run(page_ima& page, int32_t x, int32_t y);

// Print (568), the double click and the report's pages, installed with the
// page window's registration.
void installe_impression_page();
