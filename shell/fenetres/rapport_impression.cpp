/*
 * Prints the report sections chosen in the project's print mask, in one print job and in a fixed
 * order: variables, synoptic pages, programs, GRAFCET pages, then function pages. Each page is
 * brought up through the main window and printed by the page printer registered for its kind of
 * view. The first four sections clear their bit once printed; without a printer the whole mask is
 * cleared and an error is logged. enregistre_rapport_impression installs the function as the view
 * dispatcher's report.
 */
#include "shell/fenetres/rapport_impression.h"

#include "enregistrements/fiche_variable.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/impression/pages_fonctions.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"

namespace {

enum : int32_t {
  RAPPORT_SYNOPTIQUES = 0x01, RAPPORT_VARIABLES = 0x02, RAPPORT_PROGRAMMES = 0x04, RAPPORT_GRAFCET = 0x08,
  RAPPORT_FONCTIONS = 0x10
};

// Kinds 0..4 (inputs to reals) that have at least one named variable.
bool genre_nomme(int genre) {
  for (int i = 0; i < variables_par_type; ++i)
    if (!fiche_projet(genre, i).symbole().empty()) return true;
  return false;
}

// Views `premier` .. `dernier`, each shown then printed by its window.
void imprime_vues(dor32_win& w, int32_t premier, int32_t dernier) {
  // Ids for which no view comes up are skipped.
  for (int32_t id = premier; id <= dernier; ++id) {
    QWidget* vue = w.montre_vue_rapport(id);
    if (!vue) continue;
    // A view is printed only by the kind whose window it is, and only when that kind has a page
    // printer.
    for (vue_fenetre genre : {vue_synoptique, vue_liste, vue_litteral, vue_grafcet})
      if (w.vues[genre] == vue && impression_de(genre).page) impression_de(genre).page(vue);
  }
}

void rapport_impression(dor32_win& w) {
  int32_t& masque = projet().masque_impression;
  // An empty mask prints nothing and does not even open the printer.
  if (masque == 0) return;
  imprimante* service = service_impression();
  if (!service || !service->debut_impression()) {
    message_journal("No printer selected", "Operation aborted", ERREUR);
    masque = 0;
    return;
  }
  if (masque & RAPPORT_VARIABLES) {
    // Kinds with no named variable are left out of the report.
    for (int genre = ENTREE; genre <= REEL; ++genre)
      if (genre_nomme(genre)) imprime_page_variables(genre);
    masque &= ~RAPPORT_VARIABLES;
  }
  if (masque & RAPPORT_SYNOPTIQUES) {
    imprime_vues(w, vue_page_synoptique(0), vue_page_synoptique(nombre_pages_synoptique - 1));
    masque &= ~RAPPORT_SYNOPTIQUES;
  }
  if (masque & RAPPORT_PROGRAMMES) {
    imprime_vues(w, vue_programme(0), vue_programme(nombre_programmes - 1));
    masque &= ~RAPPORT_PROGRAMMES;
  }
  if (masque & RAPPORT_GRAFCET) {
    imprime_vues(w, vue_page_grafcet(0), vue_page_grafcet(nombre_pages_grafcet - 1));
    masque &= ~RAPPORT_GRAFCET;
  }
  if (masque & RAPPORT_FONCTIONS) {
    QWidget* vue = w.montre_vue_rapport(VUE_FONCTION_PRINCIPALE);
    // The function pages are printed level by level, each given its path in the function tree.
    if (const impression_vue& i = impression_de(vue_fonctions); vue && i.niveau)
      for (const page_fonctions& p : pages_fonctions(projet().bloc, nombre_blocs_fonction)) i.niveau(vue, p.chemin, p.niveau);
  }
  service->fin_impression();
}

}  // namespace

void enregistre_rapport_impression() { enregistre_rapport(&rapport_impression); }
