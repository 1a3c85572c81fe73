/*
 * Sets or clears a variable's forcing flag in the live table, then tells the open list of forced
 * variables to rebuild.
 */
#include "shell/page_var/forcage_page_var.h"

#include "shell/page_var/liaisons_page_var.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

void force_variable(int genre, int ligne, bool force, bool en_run) {
  fiche_variable* f = fiche_acces(genre, ligne);
  if (!f) return;
  const uint8_t avant = f->forcage();
  f->forcage(force ? 1 : 0);
  // The count moves only on a real change of state, so forcing a row that is already forced leaves
  // it as it is.
  if (en_run) {
    if (!avant && force) projet().nombre_forcages.fetch_add(1);
    if (avant && !force) projet().nombre_forcages.fetch_sub(1);
  }
  liaisons_page_var().forcages_modifies();
}
