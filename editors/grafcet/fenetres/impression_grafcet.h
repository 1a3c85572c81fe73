#pragma once
// Printing the GRAFCET page window's page: its cells drawn into the printer's
// context by the window's own cell drawing, over the window's client area
// stretched across the page.

// Installs the window's printing (its Print command and the report's pages).
void installe_impression_grafcet();
