#pragma once
// Process and thread priorities from the application's priority setting 1..6.

// Sets them (the run thread's only when it exists) and writes one journal line
// with what was obtained. Any other setting changes nothing.
void priorites_regle(int priorite);
// Stop: the process and the GUI thread back to normal.
void priorites_normales();
// The GUI thread's id, taken once at start-up.
void priorites_note_fil_gui();
