// The navigator's build and the view dispatcher of the main window: every view
// window is opened here from a view id.
#include <QDialog>
#include <QTreeWidgetItem>

#include "enregistrements/ligne_programme.h"
#include "runtime/litteral/couleurs_litteral.h"
#include "shell/codec/symboles.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dossier_choix.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/rapport_xref.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/genre_page_var.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/navigateur/slot_programme.h"
#include "shell/preferences/fichier_preferences.h"
#include "shell/preferences/preferences.h"
#include "shell/variables/tables_variables.h"

namespace {

// Used as the record index in fiche_projet(3, …) below, which holds the page shown.
constexpr int32_t indice_page_affichee = 2;  // SYS_PAGE_TANDORIL, integer 2

// Maps a vue_fenetre index to its ACTIVE_ value. genre must be between 0 and nombre_vues - 1,
// because it indexes the table directly.
int32_t genre_actif(int genre) {
  static const int32_t actifs[nombre_vues] = {ACTIVE_SYNOPTIQUE, ACTIVE_VARIABLES, ACTIVE_LISTE,    ACTIVE_GRAFCET,
                                              ACTIVE_FONCTIONS,  ACTIVE_CHRONO,    ACTIVE_SCENARIO, ACTIVE_LITTERAL};
  return actifs[genre];
}

// Both bounds are included.
bool dans(int32_t id, int32_t premier, int32_t dernier) { return id >= premier && id <= dernier; }

// A modal dialog of a later subsystem run as dialogue_courant; its result, 0
// when nothing is registered.
int execute_dialogue(dialogue_vue genre, QWidget* parent, int argument, int* valeur = nullptr) {
  // With no factory or no dialog made, the result is 0, which callers treat as not accepted.
  const fabrique_dialogue* f = fabrique_de(genre);
  if (!f) return 0;
  QDialog* d = f->cree(parent, argument);
  if (!d) return 0;
  // Set for the whole exec, so other code (configuration, report, Stop) can see that a modal
  // dialog is open.
  dialogue_courant = d;
  const int r = d->exec();
  dialogue_courant = nullptr;
  // The value is read before the dialog is deleted, and only when the dialog was accepted.
  if (r == QDialog::Accepted && valeur && f->valeur) *valeur = f->valeur(d);
  delete d;
  return r;
}

}  // namespace

// Does nothing without a project block. Otherwise it rebuilds arbre from the block, replaces the
// navigator widget and resets the window's selection, search, history and list state.
void dor32_win::construit_navigateur() {
  if (!projet().bloc) return;
  arbre = construit_liste_navigateur(projet().bloc);
  titre_fenetre();
  if (navigateur) {
    // The old tree may be the one whose signal led here.
    navigateur->hide();
    navigateur->deleteLater();
  }
  navigateur = new ::navigateur(*this, arbre);
  // The tree has the navigator's width and the height of the views' area.
  navigateur->setGeometry(0, 0, largeur_navigateur, rect_vues_.height());
  navigateur->show();

  // The root is expanded and scrolled to the top. The graphics and programs groups are expanded
  // below it.
  if (QTreeWidgetItem* racine = navigateur->item_de(VUE_PROJET)) {
    racine->setExpanded(true);
    navigateur->scrollToItem(racine, QAbstractItemView::PositionAtTop);
  }
  for (int32_t groupe : {VUE_GRAPHIQUES, VUE_PROGRAMMES})
    if (QTreeWidgetItem* g = navigateur->item_de(groupe)) g->setExpanded(true);

  // The search, current node, list flags and view history start again for the new tree.
  dernier_symbole = symbole_trouve{};
  texte_recherche.clear();
  oublis_projet();
  noeud_courant.reset();
  for (int32_t& l : listes_ouvertes) l = 0;
  // Only the flags: a view window already made (the page that the save of New
  // shows) stays known, so that it is shown again and closed with the project.
  for (int32_t& o : vues_ouvertes) o = 0;
  vue_courante = 0;
  historique_vues.efface();
  vue_active = ACTIVE_AUCUNE;

  // If reading the preferences fails, it is called again with lecture false.
  if (!preferences_ini(true)) preferences_ini(false);
  // Set last: selectionne_noeud does nothing until the build is complete.
  navigateur_construit = true;
}

void dor32_win::detruit_navigateur() {
  // Cleared first, so selection calls made while the tree is torn down return at once.
  navigateur_construit = false;
  if (navigateur) {
    navigateur->hide();
    navigateur->deleteLater();
    navigateur = nullptr;
  }
  noeud_courant.reset();
}

bool dor32_win::preferences_ini(bool lecture) {
  // Works on the new arbre, so the caller must build the tree before calling this.
  const bool r = ::preferences_ini(lecture, arbre);
  // The literal colouring keeps its own copy of the colours.
  couleurs_litteral = {programme().preferences.couleur_commentaires, programme().preferences.couleur_fonctions, programme().preferences.couleur_mots_cles,
                       programme().preferences.couleur_operateurs,   programme().preferences.couleur_symboles,  programme().preferences.couleur_valeurs};
  if (lecture && navigateur) {
    // For each of these node ids, the item text is refreshed from the tree entry read with the
    // preferences. Ids missing from arbre or from the widget are skipped.
    for (int32_t id : {2302, 2303, 2305, 2306, 2307}) {
      const int i = cherche_noeud(arbre, id);
      if (QTreeWidgetItem* item = navigateur->item_de(id); item && i >= 0)
        item->setText(0, QString::fromUtf8(arbre[static_cast<size_t>(i)].texte.c_str()));
    }
  }
  return r;
}

// Searches only two levels: the root's child whose id is base, then, when index is above 0, that
// group's child whose id is base + index. With index 0 the group item itself is selected.
// vue_courante is set even when no item is found.
void dor32_win::selectionne_noeud(int32_t base, int32_t index) {
  const int32_t id = base + index;
  if (!navigateur_construit || !navigateur || id == 0 || selection_en_cours_) return;
  if (navigateur::id_de(navigateur->currentItem()) == id) return;
  vue_courante = id;
  // setCurrentItem can emit the tree's current-item signals; this flag makes any nested call
  // return at once.
  selection_en_cours_ = true;
  QTreeWidgetItem* projet_racine = navigateur->topLevelItem(0);
  QTreeWidgetItem* cible = nullptr;
  for (int i = 0; projet_racine && i < projet_racine->childCount() && !cible; ++i)
    if (navigateur::id_de(projet_racine->child(i)) == base) cible = projet_racine->child(i);
  if (cible && index > 0) {
    QTreeWidgetItem* groupe = cible;
    cible = nullptr;
    for (int i = 0; i < groupe->childCount() && !cible; ++i)
      if (navigateur::id_de(groupe->child(i)) == id) cible = groupe->child(i);
  }
  if (cible) navigateur->setCurrentItem(cible);
  selection_en_cours_ = false;
}

// The run state is stored with each entry, so the history can tell edit entries from run entries.
void dor32_win::empile_vue(int genre, int32_t id) { historique_vues.empile(genre, id, projet().etat.load()); }

void dor32_win::ferme_vue(int genre) {
  // A negative result means there is no view to show after this one.
  const int32_t vue = historique_vues.ferme(genre, projet().etat.load());
  if (vue < 0) return;
  // Inside a dispatch the view could not be shown; it is once the dispatch ends.
  if (affichage_en_cours_) {
    // Kept in vue_a_rendre_ until the end of the current affiche_vue, which then shows it.
    vue_a_rendre_ = vue;
    return;
  }
  rend_vue(vue);
}

// An id above 0 is shown as a view. Otherwise the navigator's root item is selected.
void dor32_win::rend_vue(int32_t id) {
  if (id > 0) {
    affiche_vue(id);
  } else if (navigateur && navigateur->topLevelItemCount() > 0) {
    navigateur->setCurrentItem(navigateur->topLevelItem(0));
  }
}

// Makes the view window through its factory the first time it is needed, and reuses it afterwards.
// A view that was already in front is resized to the views' area; any other existing view is
// raised.
void dor32_win::montre_vue(int genre, int32_t id, bool nouveau) {
  const fabrique_vue* f = fabrique_de(static_cast<vue_fenetre>(genre));
  if (!f) return;
  QWidget* vue = vues[genre];
  const bool nouvelle = !vue;
  if (nouvelle) {
    vue = f->cree(*this);
    if (!vue) return;
    // A view in front hides the views behind it: it paints its whole area.
    vue->setAutoFillBackground(true);
    vues[genre] = vue;
  }
  // Worked out before vue_active changes below, so it reflects the view that was in front before
  // this call.
  const bool devant = !nouvelle && vue_active.load() == genre_actif(genre);
  // The view is the one in front before it shows its page: its showing writes
  // the status texts and selects its navigator item only when it is.
  vue_active = genre_actif(genre);
  f->montre(vue, id, nouveau);
  if (nouvelle) {
    vue->setGeometry(rect_vues_);
    vue->show();
    // Set to 1 only from 0, so any other non-zero value is kept.
    if (vues_ouvertes[genre] == 0) vues_ouvertes[genre] = 1;
    return;
  }
  // No repaint while masque_impression is non-zero.
  if (projet().masque_impression == 0) vue->update();
  if (devant) vue->setGeometry(rect_vues_);
  else vue->raise();
}

bool dor32_win::affiche_programme(int32_t id) {
  // VUE_PROGRAMMES + 1 is program 0.
  const int p = id - VUE_PROGRAMMES - 1;
  bool nouveau = false;
  if (projet().etat.load() == etat_run::edition && programme_vide(projet().bloc, p)) {
    // An empty program is not opened while bit 0x04 of the print mask is set.
    if (projet().masque_impression & 0x04) return false;
    // Without the page-kind chooser an empty slot becomes an instruction list.
    if (!fabrique_de(DIALOGUE_CHOIX_LANGAGE)) prepare_liste(projet().bloc, p);
    else if (execute_dialogue(DIALOGUE_CHOIX_LANGAGE, this, p) != QDialog::Accepted) return false;
    nouveau = true;
  }
  // A literal program goes to the literal view, any other to the list view. nouveau tells the view
  // that the program has just been made.
  montre_vue(programme_litteral(projet().bloc, p) ? vue_litteral : vue_liste, id, nouveau);
  return true;
}

void dor32_win::dialogue_configuration(int32_t id) {
  // Ignored while another dialog is open.
  if (dialogue_courant) return;
  vue_courante = id;
  execute_dialogue(id == VUE_APPLICATION ? DIALOGUE_CNF_APP : DIALOGUE_CNF_EXCH, this, 0);
  // -1 leaves no view marked as current once the dialog closes.
  vue_courante = -1;
  vue_active = ACTIVE_AUCUNE;
}

void dor32_win::rapport() {
  vue_courante = VUE_RAPPORT;
  dossier_choix d(this);
  dialogue_courant = &d;
  const int r = d.Execute();
  dialogue_courant = nullptr;
  vue_active = ACTIVE_AUCUNE;
  // affiche_vue checks for -2 and then closes the report entry through ferme_vue(-1).
  vue_courante = -2;
  if (r == QDialog::Accepted && (projet().masque_impression & masque_rapport_xref)) rapport_xref(this);
  // The report runs only when the dialog was accepted, a mask is set and a report runner exists.
  // In every other case the mask is cleared.
  if (r == QDialog::Accepted && projet().masque_impression != 0 && execute_rapport()) {
    execute_rapport()(*this);
  } else {
    projet().masque_impression = 0;
  }
}

// Refused while the run is ending or stopping, inside another dispatch, or without a block. The
// flag is held around the dispatch and its follow-ups, so a ferme_vue called meanwhile only
// records its view. That view is shown after the flag drops, through rend_vue.
void dor32_win::affiche_vue(int32_t id) {
  const etat_run etat = projet().etat.load();
  if (etat == etat_run::tache_finie || etat == etat_run::arret_demande || affichage_en_cours_ || !projet().bloc) return;
  affichage_en_cours_ = true;
  dispatche_vue(id, etat);
  suites_affichage(*this, id);
  listes_rafraichies(*this);
  if (vue_courante == -2) ferme_vue(-1);
  affichage_en_cours_ = false;
  if (vue_a_rendre_ >= 0) {
    const int32_t vue = vue_a_rendre_;
    vue_a_rendre_ = -1;
    rend_vue(vue);
  }
}

// Dispatches the view without affiche_vue's guards and follow-ups, then returns the window that
// now holds it. An empty program or an id of another kind gives null.
QWidget* dor32_win::montre_vue_rapport(int32_t id) {
  const etat_run etat = projet().etat.load();
  if (!projet().bloc) return nullptr;
  if (dans(id, VUE_PROGRAMMES + 1, dernier_id_groupe(VUE_PROGRAMMES)) &&
      programme_vide(projet().bloc, id - VUE_PROGRAMMES - 1))
    return nullptr;
  dispatche_vue(id, etat);
  if (dans(id, VUE_GRAPHIQUES + 1, dernier_id_groupe(VUE_GRAPHIQUES))) return vues[vue_synoptique];
  if (dans(id, VUE_GRAFCET + 1, dernier_id_groupe(VUE_GRAFCET))) return vues[vue_grafcet];
  if (id == VUE_FONCTION_PRINCIPALE) return vues[vue_fonctions];
  if (dans(id, VUE_PROGRAMMES + 1, dernier_id_groupe(VUE_PROGRAMMES)))
    return vues[programme_litteral(projet().bloc, id - VUE_PROGRAMMES - 1) ? vue_litteral : vue_liste];
  return nullptr;
}

// Checked in order, and the first match wins. Report, scenario, messages and preferences are
// handled only in edition mode. Messages and preferences are skipped when they are already the
// current view.
void dor32_win::dispatche_vue(int32_t id, etat_run etat) {
  if (etat == etat_run::edition && id == VUE_RAPPORT) {
    if (!dialogue_courant) rapport();
  } else if (etat == etat_run::edition && id == VUE_SCENARIO) {
    empile_vue(HISTO_SCENARIO, id);
    vue_courante = id;
    montre_vue(vue_scenario, id, false);
  } else if (id == VUE_APPLICATION || id == VUE_ECHANGES) {
    dialogue_configuration(id);
  } else if (id == VUE_CHRONO) {
    empile_vue(HISTO_CHRONO, id);
    vue_courante = id;
    montre_vue(vue_chrono, id, false);
  } else if (dans(id, VUE_GRAPHIQUES + 1, dernier_id_groupe(VUE_GRAPHIQUES))) {
    empile_vue(HISTO_SYNOPTIQUE, id);
    vue_courante = id;
    // The page index within the graphics group: VUE_GRAPHIQUES + 1 gives page 0.
    derniere_page_ima = id - VUE_GRAPHIQUES - 1;
    // While the run cycles, the run thread owns the page number: it sets it when
    // it draws the page shown, so this thread never writes the live table under it.
    if (etat != etat_run::en_marche) fiche_projet(3, indice_page_affichee).courante(id - VUE_GRAPHIQUES - 1);
    montre_vue(vue_synoptique, id, false);
  } else if (dans(id, VUE_VARIABLES + 1, VUE_VARIABLES + 7)) {
    vue_courante = id;
    montre_vue(vue_variables, id, false);
  } else if (dans(id, VUE_PROGRAMMES + 1, dernier_id_groupe(VUE_PROGRAMMES))) {
    empile_vue(HISTO_PROGRAMME, id);
    vue_courante = id;
    if (affiche_programme(id)) liste_programme_suit(*this, id - VUE_PROGRAMMES - 1);
  } else if (dans(id, VUE_GRAFCET + 1, dernier_id_groupe(VUE_GRAFCET))) {
    empile_vue(HISTO_GRAFCET, id);
    vue_courante = id;
    montre_vue(vue_grafcet, id, false);
  } else if (id == VUE_FONCTION_PRINCIPALE) {
    empile_vue(HISTO_FONCTIONS, id);
    vue_courante = id;
    montre_vue(vue_fonctions, id, false);
  } else if (etat == etat_run::edition && id == VUE_MESSAGES && vue_courante != VUE_MESSAGES) {
    vue_courante = id;
    vue_active = ACTIVE_EDITION_EXTERNE;
    edite_journal();
  } else if (etat == etat_run::edition && dans(id, VUE_PREMIERE_PREFERENCE, VUE_DERNIERE_PREFERENCE) && vue_courante != id) {
    vue_courante = id;
    vue_active = ACTIVE_EDITION_EXTERNE;
    edite_preference(id);
  }
}

void dor32_win::ouvre_page_var(QWidget* parent, const operande& o, int ligne) {
  const int genre = genre_page_var(o);
  const fabrique_dialogue* f = fabrique_de(DIALOGUE_PAGE_VAR);
  if (!f) return;
  // The previous variables window is closed and deleted later, so the new page replaces it.
  if (vues[vue_variables]) {
    vues[vue_variables]->close();
    vues[vue_variables]->deleteLater();
  }
  QDialog* page = f->cree(parent ? parent : this, genre);
  if (!page) return;
  vues[vue_variables] = page;
  // The page is placed on a line only when ligne is 0 or more and the factory offers a placer.
  if (ligne >= 0 && f->place) f->place(page, ligne);
  // The modal page blocks this call until it closes.
  page->exec();
}
