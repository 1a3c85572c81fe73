#pragma once
// What a variable write sets off in other subsystems, installed by them at start
// (the access layer never calls up into GRAFCET evolution or windows directly).
#include "shell/liaisons/liaison.h"

struct liaisons_ecriture_t {
  static constexpr const char* table = "liaisons_ecriture";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // Run thread: step s activated; 1 when it became active.
  liaison<int(int etape)> etape_active{table, "etape_active", fil::run, besoin::requise};
  // Run thread: the transitions below an active step enabled (check 0 while running).
  liaison<int(int etape, int controle)> etape_aval{table, "etape_aval", fil::run, besoin::requise};
  // Run thread: step s deactivated; `drapeau` comes back unchanged when the step is forced.
  liaison<int(int etape, int drapeau)> etape_desactive{table, "etape_desactive", fil::run, besoin::requise};
  // Caller's thread: a forced variable was unforced by a write; the open list of
  // forced variables rebuilds itself (posted) and a synoptic push-button holding
  // this variable lets go.
  liaison<void(int type, int indice)> variable_deforcee{table, "variable_deforcee", fil::appelant, besoin::requise};
};

liaisons_ecriture_t& liaisons_ecriture();
