#pragma once
// The windows the view dispatcher opens but other subsystems write: each
// registers itself here once; until then its navigator item shows nothing.
#include <QColor>
#include <functional>
#include <optional>
#include <string>

#include "shell/fenetres/dor32_win.h"

class QDialog;

// A view window (vue_fenetre): created once as a child of the main window, then
// told what to show each time its item is chosen.
struct fabrique_vue {
  std::function<QWidget*(dor32_win& parent)> cree;
  // The view id, and for a program whether the language chooser has just made it.
  std::function<void(QWidget* vue, int32_t id, bool nouveau)> montre;
};
void enregistre_vue(vue_fenetre genre, fabrique_vue fabrique);
const fabrique_vue* fabrique_de(vue_fenetre genre);

// The modal dialogs the dispatcher runs as dialogue_courant.
enum dialogue_vue : int {
  DIALOGUE_CNF_APP,        // 101, argument none
  DIALOGUE_CNF_EXCH,       // 102
  DIALOGUE_CHOIX_LANGAGE,  // empty program slot: literal or instruction list
  DIALOGUE_CHOIX_COULEUR,  // palette index, initial index as argument
  DIALOGUE_PAGE_VAR,       // the variables page run modally on a variable kind
  nombre_dialogues_vue
};
struct fabrique_dialogue {
  std::function<QDialog*(QWidget* parent, int argument)> cree;
  // The value chosen, read after OK (the colour chooser's index).
  std::function<int(QDialog* dialogue)> valeur;
  // Before it runs, the place it opens on (the variables page: the row shown
  // and selected).
  std::function<void(QDialog* dialogue, int place)> place{};
};
void enregistre_dialogue(dialogue_vue genre, fabrique_dialogue fabrique);
const fabrique_dialogue* fabrique_de(dialogue_vue genre);

// The report after its dialog: cross-reference file and printing, from
// masque_impression.
void enregistre_rapport(std::function<void(dor32_win&)> rapport);
const std::function<void(dor32_win&)>& execute_rapport();

// What a view prints in a report, once the dispatcher has shown it: the page or
// program it shows, or (the function page) one level of blocks under its path.
struct impression_vue {
  std::function<void(QWidget* vue)> page;
  std::function<void(QWidget* vue, const std::string& chemin, int32_t niveau)> niveau;
};
void enregistre_impression_vue(vue_fenetre genre, impression_vue impression);
const impression_vue& impression_de(vue_fenetre genre);

// Called at the end of every dispatch with the id shown (the chart stops its
// live refresh for another view, the variable lists refresh).
void enregistre_suite_affichage(std::function<void(dor32_win&, int32_t id)> suite);
void suites_affichage(dor32_win& w, int32_t id);

// Called after a preference has been changed (the editors take the new colours,
// font sizes and tab stops).
void enregistre_suite_preferences(std::function<void(dor32_win&)> suite);
void suites_preferences(dor32_win& w);

// Called before the project is saved: a view that holds edits of its own
// stores them into the project first, as its closing would, the view staying
// open. An end the program does not choose calls these too (garde_saisies),
// with the display perhaps gone: they ask nothing and leave any drawing to the
// event loop.
void enregistre_avant_sauvegarde(std::function<void()> avant);
void avant_sauvegarde();

// Called by Stop before it asks the run thread to end: a view with an operator
// entry still open (a value typed in place) hands it to the run, whose thread
// executes it before it ends.
void enregistre_avant_arret(std::function<void()> avant);
void avant_arret();

// Called each time a project's navigator is built: a view module forgets what
// belonged to the previous project (the program editors' search).
void enregistre_oubli_projet(std::function<void()> oubli);
void oublis_projet();

// A Run refused for a literal program that does not compile: its editor shows
// the program, writable, with the first fault selected and told. Without a
// registration the program's view is shown.
void enregistre_faute_run(std::function<void(dor32_win&, int programme)> montre);
void montre_faute_run(dor32_win& w, int programme);

// The system's colour dialog for the custom colours: the colour chosen, nothing
// on Cancel. Installed by default; tests replace it.
using dialogue_couleur_systeme = std::function<std::optional<QColor>(QWidget* parent, QColor initiale)>;
void remplace_dialogue_couleur_systeme(dialogue_couleur_systeme d);
std::optional<QColor> choisit_couleur_systeme(QWidget* parent, QColor initiale);

// Forgets every registration (tests).
void efface_enregistrements_vues();
