/*
 * Connects the literal editor to the main window. It registers the view factory, the language
 * dialog, and hooks that run before a save, after a variable rename, after new preferences and
 * after a run fault. It also registers the search links and the print hook. Each hook finds the
 * editor through litteral_ouvert and acts only when that editor shows the program concerned.
 */
#include "editors/litteral/fenetres/enregistre_litteral.h"

#include "editors/litteral/fenetres/bibliotheque_litteral.h"
#include "editors/litteral/fenetres/choix_lad_litt.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "editors/recherche/fenetres/installe_recherche.h"
#include "editors/recherche/recherche_programmes.h"
#include "enregistrements/page_litterale.h"
#include "runtime/litteral/compile_litteral.h"
#include "runtime/litteral/compile_page.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/listes/liste_var_dyn.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/page_var/liaisons_page_var.h"
#include "shell/projet/projet_ouvert.h"

namespace {

void installe_liaisons_recherche() {
  installe_recherche_programmes();
  liaisons_recherche_t& l = liaisons_recherche();
  // Returns an empty text when no editor is open or none has a program loaded.
  l.texte_litteral = [] {
    litteral* w = litteral_ouvert();
    if (w && w->programme_charge >= 0) return w->editeur()->texte_stocke();
    return std::string{};
  };
  l.fin_selection_litteral = [] {
    int debut = 0, fin = 0;
    if (litteral* w = litteral_ouvert()) w->editeur()->selection(debut, fin);
    // Without an open editor the reported selection end stays 0.
    return fin;
  };
  l.selectionne_litteral = [](int debut, int fin) {
    if (litteral* w = litteral_ouvert()) {
      w->editeur()->selectionne(debut, fin);
      w->editeur()->ensureCursorVisible();
      w->editeur()->position_editeur();
    }
  };
  l.remplace_litteral = [](const std::string& remplacement) {
    litteral* w = litteral_ouvert();
    // Replacing is allowed only in the edit state, in an editor that accepts typing.
    if (!w || projet().etat.load() != etat_run::edition || w->editeur()->isReadOnly()) return false;
    myeditor& e = *w->editeur();
    if (!e.tient(static_cast<int>(remplacement.size()))) {
      message_journal("Replace", "Replace refused: the text would pass 1615 characters", ERREUR);
      return false;
    }
    int debut, fin;
    e.selection(debut, fin);
    // The insertion replaces the current selection. The replacement is then selected and stored.
    e.insere_texte_couleur(remplacement, -1);
    e.selectionne(debut, debut + static_cast<int>(remplacement.size()));
    w->sauve_litteral(true);
    return true;
  };
}

// The program shown is loaded again from its slot.
void recharge(litteral& l) {
  // Setting programme_charge to -1 makes charge_litteral reload even the program already shown.
  // Mode 1 compiles the text in edit state, and -1 only colours it.
  l.programme_charge = -1;
  l.charge_litteral(projet().etat.load() == etat_run::edition ? 1 : -1);
}

}  // namespace

void enregistre_litteral() {
  enregistre_bibliotheque_litteral();
  enregistre_vue(vue_litteral, {[](dor32_win& w) -> QWidget* { return new litteral(&w); },
                                [](QWidget* vue, int32_t id, bool nouveau) {
                                  // View ids follow the slots: VUE_PROGRAMMES + 1 shows slot 0.
                                  if (auto* l = dynamic_cast<litteral*>(vue)) l->montre_programme(id - VUE_PROGRAMMES - 1, nouveau);
                                }});
  enregistre_dialogue(DIALOGUE_CHOIX_LANGAGE,
                      {[](QWidget* parent, int programme) -> QDialog* { return new choix_lad_litt(parent, programme); }, {}});
  enregistre_avant_sauvegarde([] {
    // Unsaved edits reach the slot before the project is written.
    if (litteral* l = litteral_ouvert()) l->sauve_litteral(true);
  });
  // A symbol renamed in the variables page changed the stored text under the editor.
  liaisons_page_var().litteral_modifie = [](int p) {
    if (litteral* l = litteral_ouvert(); l && l->programme_charge == p) recharge(*l);
  };
  // New font size, tab width or colours: the text is shown again with them.
  enregistre_suite_preferences([](dor32_win&) {
    if (litteral* l = litteral_ouvert(); l && l->programme_charge >= 0) {
      // The text is stored first, because recharge reads it back from the slot.
      l->sauve_litteral(true);
      recharge(*l);
    }
  });
  installe_liaisons_recherche();
  // The list of a program's variables reads the text in the editor, stored or
  // not. Compiled for a list, not asked for by the user: no journal line.
  liaisons_listes().compile_programme = [](int p) {
    // Outside the edit state, or without a project, the result is 0 and nothing is compiled.
    if (projet().etat.load() != etat_run::edition || !projet().bloc) return 0;
    litteral* l = litteral_ouvert();
    // The editor's text is used when it shows p, so changes not yet stored still count.
    const std::string texte = l && l->programme_charge == p ? l->editeur()->texte_stocke()
                                                            : page_litterale_bloc(projet().bloc, p).texte();
    // While muet lives, this compile writes no journal line.
    journal_muet muet;
    return compile_texte_litteral(p, texte);
  };
  enregistre_faute_run([](dor32_win& w, int p) {
    w.affiche_vue(vue_programme(p));
    // The fault is selected only if the view just shown really holds program p.
    if (litteral* l = litteral_ouvert(); l && l->programme_charge == p) l->montre_faute(derniere_faute_litteral(p));
  });
  // A report prints the program as it is stored.
  enregistre_impression_vue(vue_litteral, {[](QWidget* vue) {
                                             if (auto* l = dynamic_cast<litteral*>(vue)) {
                                               // Mode 1 reloads the slot's stored text before
                                               // printing it.
                                               l->charge_litteral(1);
                                               l->imprime_litteral();
                                             }
                                           },
                                           {}});
}
