#pragma once
// The synoptic steps of the run cycle, installed into the cycle's services: the
// redraw request of the shown page, the animation of every page, the trends and
// the held cursor of each display period.
#include <memory>

class maintien_objet;
struct rendu_page;

// Installs the steps (installing twice changes nothing). The redraws of the other
// windows and their display-period refreshes join these steps when they come.
void installe_service_synoptique();

// The page window tells the run side which page it shows (null: closed). The
// run thread draws only through the shared drawing state, never the widget.
void page_synoptique_montree(std::shared_ptr<rendu_page> rendu);
// The page the run side shows (null: none), kept alive for the caller.
std::shared_ptr<rendu_page> page_synoptique_courante();

// The drawing state of the page window shown, kept alive for its caller (null
// while no page window is shown).
std::shared_ptr<rendu_page> page_synoptique_courante();

// The object held by a run-mode click of the page window.
maintien_objet& maintien_run();
// Lets go of the object held, as the mouse button's release does: a push button's
// release goes into the run's ring (into the place the ring kept for it). For a
// page shown or closed, and for Stop before the run thread is asked to end.
void lache_objet_tenu();
