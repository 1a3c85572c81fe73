#pragma once
// The windows the program registers before its main window is set up; each
// installs the links it serves. The program calls it, and so does the test
// that checks which links are left missing.
void enregistre_fenetres();
