#pragma once
// The function page's properties dialog and Bode tool, installed in the page's
// services by the program at start.
void enregistre_outils_fonction();
