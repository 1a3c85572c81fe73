#pragma once
// The view state other windows and the run thread read, and the road by which
// the run thread asks for a view: a post to the GUI thread, never a direct call.
#include <atomic>
#include <cstdint>

// Kind of the view in front.
enum genre_vue_active : int32_t {
  ACTIVE_AUCUNE = -1, ACTIVE_SYNOPTIQUE = 0, ACTIVE_VARIABLES = 1, ACTIVE_LISTE = 2, ACTIVE_GRAFCET = 3,
  ACTIVE_FONCTIONS = 4, ACTIVE_CHRONO = 5, ACTIVE_SCENARIO = 6, ACTIVE_EDITION_EXTERNE = 10, ACTIVE_LITTERAL = 20
};

extern std::atomic<int32_t> vue_active;
// The synoptic page last shown through the dispatcher.
extern std::atomic<int32_t> derniere_page_ima;

// From any thread: view `id` is shown by the GUI thread when it next runs its
// posted work (liaisons_projet().affiche_vue), if a main window is still there then.
void demande_vue(int32_t id);
