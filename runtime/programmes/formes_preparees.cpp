/*
 * Locates variable records for the prepared forms and invalidates those forms. Records are reached
 * through a base pointer per kind that is taken when the forms are prepared. Clearing the tables
 * or marking pages not ready makes each page be prepared again before it next runs.
 */
#include "runtime/programmes/formes_preparees.h"

#include "shell/variables/types_donnees.h"

uint8_t* tables_preparees::fiche(int type, int32_t indice) const {
  // Indices below nb_systeme of the kind are read from the project block; the others from the live
  // table, or from the project table when the live pointer was null.
  uint8_t* table = indice < nb_systeme[type] ? projet[type] : acces[type];
  return table + static_cast<size_t>(indice) * fiche_variable::taille;
}

void formes_arme(formes_preparees& f) {
  f.armees = true;
  // The cleared tables have a null bloc, so formes_tables_a_jour sees a mismatch at the next page
  // lookup while a project block exists, and then takes the table pointers again.
  f.tables = {};
  for (auto& p : f.listes) p.prete = false;
  for (auto& p : f.litteraux) p.prete = false;
}

void formes_oublie_litteral(formes_preparees& f, int page) {
  if (page >= 0 && page < nombre_programmes) f.litteraux[page].prete = false;
}

void formes_tables_deplacees(formes_preparees& f) {
  tables_preparees& t = f.tables;
  const projet_ouvert& p = projet();
  t.bloc = p.bloc;
  for (int k = 0; k < nombre_types_var; ++k) {
    t.vives[k] = p.tables_variables[k];
    t.projet[k] = p.bloc + offset_tables_variables + static_cast<size_t>(k) * taille_table_variables;
    // A null live pointer stands for the project block's table.
    t.acces[k] = t.vives[k] ? reinterpret_cast<uint8_t*>(t.vives[k]) : t.projet[k];
  }
  for (auto& l : f.listes) l.prete = false;
  for (auto& l : f.litteraux) l.prete = false;
}
