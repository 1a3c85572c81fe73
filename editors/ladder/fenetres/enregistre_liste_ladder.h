#pragma once
// The instruction-list editor as the view dispatcher opens it (views 501..516 for
// a list slot), and its refreshes while running: the run thread only raises
// requests; the list and the open instruction dialog are refreshed by posts to
// the GUI thread.
void enregistre_liste_ladder();
