#include "shell/fenetres/enregistre_page_var.h"

#include <atomic>

#include "platform/gui_post.h"
#include "runtime/programmes/etat_programmes.h"
#include "enregistrements/commande.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/navigateur/arbre_navigateur.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/page_var/liaisons_page_var.h"
#include "runtime/run/run_en_cours.h"

namespace {

// Whether the page's current values are refreshed every display period.
std::atomic<bool> rafraichissement_periodique{false};
// The current values shown again: one pending post at most, so a slow GUI thread
// is not flooded.
const platform::CoalescedPost valeurs_montrees([] {
  if (page_var* p = page_var_ouverte()) p->affiche_lignes_var(false);
});

// Run thread, redraw step: a request while the page is the view in front.
void redessin_variables() {
  if (run().cycle_programmes.compteur_cycles == 1) rafraichissement_periodique = false;
  const int32_t genre = genre_page_var_montre.load();
  if (demandes_page_var.load() <= 0 || vue_active.load() != ACTIVE_VARIABLES || genre < 0) return;
  demandes_page_var = 0;
  run().pages_affichees[1] = genre;
  rafraichissement_periodique = true;
  platform::post_to_gui([] {
    if (page_var* p = page_var_ouverte()) p->affiche_lignes_var(true);
  });
}

// Run thread, once per display period.
void periode_variables() {
  if (!rafraichissement_periodique.load() || genre_page_var_montre.load() < 0) return;
  valeurs_montrees.post();
}

}  // namespace

void enregistre_page_var() {
  enregistre_vue(vue_variables, {[](dor32_win& w) -> QWidget* { return new page_var(&w, 0, false); },
                                 [](QWidget* vue, int32_t id, bool) {
                                   auto* p = dynamic_cast<page_var*>(vue);
                                   if (!p) return;
                                   p->valide_cellule_var();
                                   // The kind shown before reopens where it was left.
                                   if (fenetre_principale)
                                     fenetre_principale->premieres_lignes[p->etat().genre] = p->etat().premiere_ligne;
                                   p->reinit_page_var(id - VUE_VARIABLES - 1);
                                 }});
  enregistre_dialogue(DIALOGUE_PAGE_VAR, {[](QWidget* parent, int genre) -> QDialog* {
                                            return new page_var(parent, genre, true);
                                          },
                                          {},
                                          [](QDialog* d, int ligne) {
                                            if (auto* p = dynamic_cast<page_var*>(d)) p->montre_ligne(ligne);
                                          }});
  // Save, and an end the program does not choose, take the cell being typed as
  // leaving it or closing the page does (a refused one keeps nothing).
  enregistre_avant_sauvegarde([] {
    if (page_var* p = page_var_ouverte()) p->valide_cellule_var();
  });
  liaisons_run().redessin_variables = &redessin_variables;
  liaisons_run().periode_variables = &periode_variables;
  liaisons_page_var().poste_valeur = [](const operande& o, int32_t valeur) { return commande_poste(CMD_ECRIT, &o, valeur); };
}
