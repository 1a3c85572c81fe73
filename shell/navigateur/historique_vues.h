#pragma once
// Which view comes back when a view window closes: one entry per view kind with
// its age (0 absent, 1 most recent) and the view id it showed.
#include <cstdint>

#include "shell/projet/etat_run.h"

enum genre_historique : int {
  HISTO_CHRONO, HISTO_SCENARIO, HISTO_SYNOPTIQUE, HISTO_PROGRAMME, HISTO_GRAFCET, HISTO_FONCTIONS, nombre_genres_historique
};

struct historique_vues {
  struct entree {
    int32_t age = 0, vue = 0;
  };
  entree entrees[nombre_genres_historique];
  // The last pair pushed; pushing it again changes nothing.
  int32_t dernier_genre = -1, derniere_vue = 0;

  // A new project: every age cleared, and the last pair forgotten so that the
  // first view of the project is recorded.
  void efface();

  // `etat` is the run state: nothing above 1; while running (1) the history keeps
  // one previous view only.
  void empile(int genre, int32_t vue, etat_run etat);

  // A window of that kind closed (-1: a dialog). Returns the view to show again,
  // 0 when none is left (the first root item is then selected), -1 for nothing.
  int32_t ferme(int genre, etat_run etat);
};
