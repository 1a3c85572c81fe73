#pragma once
// The literal editor joins the main window: the view dispatcher makes it for
// the literal programs of the views 501..516 and runs the language chooser on
// an empty program; the program search reaches it through its links.
void enregistre_litteral();
