/*
 * Finds variable records either in the project block or through the live per-kind pointers, and
 * moves those pointers between the project block and a shared area. In the project block the
 * tables of the kinds lie one after another from offset_tables_variables. System variables are
 * always read from the project block.
 */
#include "shell/variables/tables_variables.h"

#include <cstring>

#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/types_donnees.h"


namespace {

fiche_variable* table_projet(int type) {
  // The table of a kind starts type times taille_table_variables bytes past
  // offset_tables_variables.
  return reinterpret_cast<fiche_variable*>(projet().bloc + offset_tables_variables + type * taille_table_variables);
}

}  // namespace

// Does no bounds check, unlike fiche_acces.
fiche_variable& fiche_projet(int type, int indice) { return table_projet(type)[indice]; }

fiche_variable* fiche_acces(int type, int32_t indice) {
  if (type < 0 || type >= nombre_types_var) return nullptr;
  if (!indice_valide(indice)) {
    erreur_execution = erreur_indice;
    return nullptr;
  }
  // A system index, such as integer 3 below nb_systeme 21, resolves to the project block even
  // while sharing; a null live pointer does the same.
  if (indice < nb_systeme[type] || projet().tables_variables[type] == nullptr) return &table_projet(type)[indice];
  return &projet().tables_variables[type][indice];
}

void tables_vers_projet() {
  for (int k = 0; k < nombre_types_var; ++k) projet().tables_variables[k] = table_projet(k);
}

void tables_vers_partage(uint8_t* debut) {
  for (int k = 0; k < nombre_types_var; ++k)
    projet().tables_variables[k] = reinterpret_cast<fiche_variable*>(debut + k * taille_table_variables);
}

void recopie_tables_partagees() {
  for (int k = 0; k < nombre_types_var; ++k) {
    fiche_variable* partagee = projet().tables_variables[k];
    fiche_variable* locale = table_projet(k);
    if (partagee != nullptr && partagee != locale) {
      int premier = nb_systeme[k];
      // Copies from the first non-system record to the end of the table, and skips tables that are
      // already the project block's own.
      std::memcpy(locale + premier, partagee + premier, (variables_par_type - premier) * fiche_variable::taille);
    }
  }
  // The pointers go back to the project block only after every copy, so the loop above still reads
  // the shared tables.
  tables_vers_projet();
}
