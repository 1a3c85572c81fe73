#pragma once
// The faceplates of the synoptic page window: opened by a click on a CUSTOM
// object while running and by DialogOpen, closed by their close box, by
// DialogClose and when the shown page changes; at most 10 per window.
class page_ima;
struct objet_ima_dyn;

// Opens (ouvre) the faceplate of object `objet` of the shown page unless it is
// open already, or closes it when it is open. GUI thread.
void ouvre_userbox(page_ima& page, int objet, bool ouvre);
// Every open faceplate of the window closes.
void ferme_boites(page_ima& page);

// Run thread: the open faceplate of the object being animated (a working copy
// of the shown page) follows its values on the GUI thread.
void rafraichit_boite_animation(objet_ima_dyn& copie);

// The page window's faceplate services, the animation's refresh and the
// faceplate built-ins' request, as the program runs them.
void installe_boites();
