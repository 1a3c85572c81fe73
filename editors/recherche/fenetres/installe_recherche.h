#pragma once
// The program search's links that no single editor owns: its questions asked
// with the text entry dialog over the editor in front, and a program opened
// through the view dispatcher. Each editor's registration calls it (any number
// of times), then installs the links of its own window.
void installe_recherche_programmes();
