#pragma once
// The main program's body, from its command line to its end: the program's main()
// and nothing else. Returns its exit code.
int programme_principal(int argc, char** argv);
