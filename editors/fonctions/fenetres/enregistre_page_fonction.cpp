/*
 * Joins the function page to the shell. A factory builds the page on the project's drawing lock,
 * and a show handler brings it up for the main function view. After that it installs the run
 * service, a pre-save hook, the cross-reference refresh, the translator of the page's texts, the
 * block language, the block library and printing. Each hook reads the open page or the project
 * table when it is called, so none of them holds a page.
 */
#include "editors/fonctions/fenetres/enregistre_page_fonction.h"

#include "editors/fonctions/fenetres/bibliotheque_fonctions.h"
#include "editors/fonctions/fenetres/impression_fonctions.h"

#include <QCoreApplication>
#include <string>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/ordre_blocs.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/fenetres/service_run_fonctions.h"
#include "editors/fonctions/textes_fonctions.h"
#include "resources/edition.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/rapport/reference_croisee.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

void enregistre_page_fonction() {
  enregistre_vue(vue_fonctions, {[](dor32_win& w) -> QWidget* { return new page_fonction(&w, projet().verrou_dessin); },
                                 [](QWidget* vue, int32_t id, bool) {
                                   // Only a page_fonction shown under the main function view id is
                                   // brought up; any other widget or id is ignored.
                                   if (auto* page = dynamic_cast<page_fonction*>(vue); page && id == VUE_FONCTION_PRINCIPALE)
                                     page->montre();
                                 }});
  installe_service_fonctions();
  // Save, and an end the program does not choose, keep what closing the page keeps.
  enregistre_avant_sauvegarde([] {
    if (page_fonction* page = page_fonction_ouverte()) page->garde_edition();
  });
  // The cross-reference report reads the blocks in their execution order.
  liaisons_rapport().blocs_a_jour = [] {
    // The table is not reordered while links hold block indexes, because moving blocks would make
    // those indexes point at other blocks; it also needs a shown page and a loaded table.
    if (page_fonctions_courante() && projet().bloc && !run().liens_indices.load())
      blocs_ordonne(table_blocs_projet(), compte_blocs(table_blocs_projet()));
  };
  installe_traducteur_fonctions([](const char* anglais) {
    return QCoreApplication::translate(contexte_page_fonction, anglais).toStdString();
  });
  // Any language other than "fr" gives English block names.
  choisit_langue_blocs(std::string(edition.langue) == "fr" ? langue_blocs::francais : langue_blocs::anglais);
  enregistre_bibliotheque_fonctions();
  installe_impression_fonctions();
}
