#pragma once
// What a variable write sets off in other subsystems, installed by them at start
// (the access layer never calls up into GRAFCET evolution or windows directly).
// An unset hook does nothing.

struct crochets_variables {
  // Activates step s; 1 when it became active.
  int (*etape_active)(int etape) = nullptr;
  // Enables the transitions below an active step (check 0 while running).
  int (*etape_aval)(int etape, int controle) = nullptr;
  // Deactivates step s; `drapeau` comes back unchanged when the step is forced.
  int (*etape_desactive)(int etape, int drapeau) = nullptr;
  // A forced variable was unforced by a write: the open list of forced variables
  // rebuilds itself and a synoptic push-button holding this variable lets go.
  void (*variable_deforcee)(int type, int indice) = nullptr;
};

extern crochets_variables crochets_ecriture;
