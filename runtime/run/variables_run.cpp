/*
 * Prepares the variable records for a run and serves the run's initialisation and force-reset
 * requests. variables_prepare_run must come first: it sets run().nombre_variables, which bounds
 * variables_init_appli, and it fills the function-key table from "{Fnnm}" symbols.
 */
#include "runtime/run/variables_run.h"

#include <cctype>

#include "runtime/run/tables_run.h"
#include "shell/codec/comparaison_texte.h"
#include "enregistrements/fiche_variable.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/run_en_cours.h"

bool touche_symbole(const std::string& symbole, int& touche, int& colonne) {
  const int p = cherche_texte("{F???", symbole);
  if (p == 0) return false;
  // p is the 1-based position of '{', so p + 1 indexes the first digit. In "{F03S}", p is 1, the
  // digits give key 3 and 'S' gives column 2. Non-digits give key 0, which variables_prepare_run
  // reports as an error.
  const size_t i = static_cast<size_t>(p) + 1;  // first digit, 0-based
  const char d1 = symbole[i], d2 = symbole[i + 1];
  touche = std::isdigit(static_cast<unsigned char>(d1)) && std::isdigit(static_cast<unsigned char>(d2))
               ? (d1 - '0') * 10 + (d2 - '0')
               : 0;
  // Upper case only: "{f03s}" binds F3 without modifier.
  switch (symbole[i + 2]) {
    case 'C': colonne = 1; break;
    case 'S': colonne = 2; break;
    case 'A': colonne = 3; break;
    default: colonne = 0; break;
  }
  return true;
}

void variables_prepare_run(bool init, const std::function<void(const std::string&)>& erreur_touche) {
  projet().nombre_forcages = 0;
  for (int type = 0; type < nombre_types_var; ++type) {
    run().nombre_variables[type] = 0;
    for (int i = 0; i < variables_par_type; ++i) {
      fiche_variable& projet_f = fiche_projet(type, i);
      // System variables are unforced and reset in the project records only, and they take no key
      // binding.
      if (i < nb_systeme[type]) {
        projet_f.forcage(0);
        projet_f.courante(projet_f.initiale());
        projet_f.precedente(projet_f.initiale());
        continue;
      }
      fiche_variable* f = fiche_acces(type, i);
      if (init) {
        f->courante(f->initiale());
        projet_f.precedente(f->initiale());
      }
      if (f->forcage()) projet().nombre_forcages.fetch_add(1);
      const std::string symbole = projet_f.symbole();
      if (symbole.empty()) continue;
      // The count is the highest symbol index plus one, so unnamed variables below that index are
      // counted too.
      run().nombre_variables[type] = i + 1;
      int touche = 0, colonne = 0;
      if (!touche_symbole(symbole, touche, colonne)) continue;
      // Keys above F12 have no place in the table.
      if (touche >= 1 && touche <= nombre_touches_fonction && run().touches_fonction[touche - 1][colonne] == -1)
        run().touches_fonction[touche - 1][colonne] = type * 32 + i;
      else if (erreur_touche)
        erreur_touche(symbole);
    }
  }
}

void variables_init_appli() {
  for (int type = 0; type < nombre_types_var; ++type)
    for (int i = 0; i < run().nombre_variables[type]; ++i) {
      fiche_variable* f = fiche_acces(type, i);
      f->courante(f->initiale());
    }
}

void variables_raz_forcages() {
  projet().nombre_forcages = 0;
  for (int type = 0; type < nombre_types_var; ++type)
    for (int i = 0; i < variables_par_type; ++i) {
      fiche_variable* f = fiche_acces(type, i);
      if (!f->forcage()) continue;
      f->forcage(0);
      // Only non-system variables get -1 as their previous value.
      if (i >= nb_systeme[type]) fiche_projet(type, i).precedente(-1);
    }
}
