#pragma once
// The program search's links that no single editor owns: its questions asked
// with the text entry dialog over the editor in front, a program opened through
// the view dispatcher, and the list editor's Search and Next. Each editor's registration calls it (any number
// of times), then installs the links of its own window.
void installe_recherche_programmes();
