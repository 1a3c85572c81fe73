#pragma once
// What the run (its control, its cycle and the interpreters) asks of subsystems
// above it and of the windows: GRAFCET evolution, function blocks, the display
// service, the instance registry, the views, the timers. Each installs its links
// at set-up (run_installe, the main window, the page windows); the cycle runs
// without them in core tests.
#include <cstdint>
#include <string>

#include "enregistrements/format_hvs.h"
#include "shell/liaisons/liaison.h"

struct operande;
struct trace_courbe;

struct liaisons_run_t {
  static constexpr const char* table = "liaisons_run";
  using fil = fil_liaison;
  using besoin = besoin_liaison;

  // GRAFCET evolution.
  // GUI thread, at Run: the step index of the GRAFCET pages built.
  liaison<void()> grafcet_index{table, "grafcet_index", fil::graphique, besoin::requise};
  // Caller's thread (Run, then the run thread's Init requests): the initial situation.
  liaison<void()> grafcet_init{table, "grafcet_init", fil::appelant, besoin::requise};
  // GUI thread, at Run: the active step lists emptied.
  liaison<void()> grafcet_vide{table, "grafcet_vide", fil::graphique, besoin::requise};
  // Run thread: one evolution of the charts.
  liaison<void()> grafcet_evolution{table, "grafcet_evolution", fil::run, besoin::requise};
  // Run thread: a step deactivated (firing with no transition).
  liaison<void(int etape)> etape_desactive{table, "etape_desactive", fil::run, besoin::requise};
  // Run thread, at the redraw step: the GRAFCET window's redraw request, and the
  // step cells marked since.
  liaison<void()> redessin_grafcet{table, "redessin_grafcet", fil::run, besoin::requise};
  // Run thread: the GRAFCET window redraws the cell of the step at once.
  liaison<void(int etape)> case_grafcet_dessine{table, "case_grafcet_dessine", fil::run, besoin::requise};
  // Run thread: the GRAFCET window redraws the cell at (page, column, row) when it
  // shows that page; it only posts the redraw.
  liaison<void(int page, int colonne, int rangee)> etape_redessinee{table, "etape_redessinee", fil::run,
                                                                    besoin::requise};

  // Programs and function blocks.
  // Run thread: the literal interpreter runs the current page (PAGE_TERMINEE...).
  liaison<int32_t()> litteral_execute{table, "litteral_execute", fil::run, besoin::requise};
  // Run thread: the project's blocks initialised, computed for one step of `pas_s`
  // seconds, and counted.
  liaison<void()> blocs_init{table, "blocs_init", fil::run, besoin::requise};
  liaison<void(int nombre, float pas_s)> blocs_calcule{table, "blocs_calcule", fil::run, besoin::requise};
  liaison<int()> nombre_blocs{table, "nombre_blocs", fil::run, besoin::requise};
  // GUI thread: block links from cells to indexes just before the run thread
  // starts, and back at Stop (the file always holds cells).
  liaison<void()> liens_resout{table, "liens_resout", fil::graphique, besoin::requise};
  liaison<void()> liens_restaure{table, "liens_restaure", fil::graphique, besoin::requise};
  // Run thread: the function-page window draws the strokes of a Curve block's curve.
  liaison<void(const trace_courbe& trace)> dessine_courbe{table, "dessine_courbe", fil::run, besoin::requise};

  // Display service.
  // Run thread: the synoptic page's redraw requests, its animation and the
  // refreshes of a display period.
  liaison<void()> redessins{table, "redessins", fil::run, besoin::requise};
  liaison<void()> animation{table, "animation", fil::run, besoin::requise};
  liaison<void()> affichage_periode{table, "affichage_periode", fil::run, besoin::requise};
  // Run thread: the drawing strategy measured again (Init Time).
  liaison<void()> mesure_dessin{table, "mesure_dessin", fil::run, besoin::requise};
  // GUI thread, at Run before the synoptic page is shown: the drawing strategy
  // taken from the "Animations" setting (the page fits itself to the screen by it).
  liaison<void()> strategie_run{table, "strategie_run", fil::graphique, besoin::requise};
  // Run thread, as it ends (the GUI thread when Run could not start it): the
  // synoptic pages back to the edit state's drawing.
  liaison<void()> fin_strategie{table, "fin_strategie", fil::run, besoin::requise};
  // GUI thread: the synoptic page window repainted (training display toggled).
  liaison<void()> redessins_synoptique{table, "redessins_synoptique", fil::graphique, besoin::requise};
  // Run thread: the variables page's rows redrawn on request, its current values
  // once per display period.
  liaison<void()> redessin_variables{table, "redessin_variables", fil::run, besoin::requise};
  liaison<void()> periode_variables{table, "periode_variables", fil::run, besoin::requise};
  // Run thread: the instruction-list editor's list refilled on request, and its
  // open instruction dialog refreshed once per display period.
  liaison<void()> redessin_programmes{table, "redessin_programmes", fil::run, besoin::requise};
  liaison<void()> periode_programmes{table, "periode_programmes", fil::run, besoin::requise};
  // Run thread: the open variable lists get their refresh requests, and are
  // refreshed once per display period.
  liaison<void(int forces, int surveilles, int programme)> listes_rafraichies{table, "listes_rafraichies", fil::run,
                                                                             besoin::requise};
  liaison<void()> periode_listes{table, "periode_listes", fil::run, besoin::requise};
  // Run thread: the function page redrawn on request (before the other pages),
  // and the values of one of its blocks shown each cycle.
  liaison<void()> redessin_fonctions{table, "redessin_fonctions", fil::run, besoin::requise};
  liaison<void()> affiche_bloc{table, "affiche_bloc", fil::run, besoin::requise};
  // Run thread: the function page shows sub-page (class, index) for a scenario
  // replay; false when no function page is shown.
  liaison<bool(int classe, int index)> zoom_fonctions{table, "zoom_fonctions", fil::run, besoin::requise};

  // Views and the main window.
  // Run thread: the kind of view in front (-1 none, 0 synoptic page...).
  liaison<int()> vue_active{table, "vue_active", fil::run, besoin::requise};
  // Run thread: a view shown by id.
  liaison<void(int vue)> affiche_vue{table, "affiche_vue", fil::run, besoin::requise};
  // Run thread, once running: the synoptic page view becomes the most recent of
  // the view history (the views Run opened while starting are not in it).
  liaison<void(int vue)> vue_empilee{table, "vue_empilee", fil::run, besoin::requise};
  // Run thread: synoptic page p has at least one object.
  liaison<bool(int page)> page_non_vide{table, "page_non_vide", fil::run, besoin::requise};
  // Run thread: a status-bar text (not the journal).
  liaison<void(const std::string& texte, int couleur)> message_barre{table, "message_barre", fil::run,
                                                                     besoin::requise};
  // Caller's thread: a main-window timer armed (Stop is 50000).
  liaison<void(int id, int ms)> arme_timer{table, "arme_timer", fil::appelant, besoin::requise};
  // GUI thread: the operator types the value of an integer or real click-edit;
  // `valeur` comes in with the current value and goes out with the one typed.
  // False: cancelled or unreadable.
  liaison<bool(const operande& variable, int32_t& valeur)> demande_valeur{table, "demande_valeur", fil::graphique,
                                                                          besoin::requise};

  // Instances, files and companions.
  // Run thread: this instance registered as running (false when the registry
  // could not be had), and removed again.
  liaison<bool()> enregistre_instance{table, "enregistre_instance", fil::run, besoin::requise};
  liaison<void()> retire_instance{table, "retire_instance", fil::run, besoin::requise};
  // Run thread: the external-stop bit, taken and cleared under the registry
  // mutex; false when not set or not obtained.
  liaison<bool()> arret_externe{table, "arret_externe", fil::run, besoin::requise};
  // Run thread: the video viewers closed at the end of the run.
  liaison<void()> videos_fermees{table, "videos_fermees", fil::run, besoin::requise};
  // Any thread: a file of the run (its day file, NAME.DAT) cannot be written
  // (a full disk, a protected folder): the user is told in a box, once a run,
  // which the GUI thread shows; it never waits.
  liaison<void(const std::string& chemin, const std::string& raison)> ecriture_refusee{
      table, "ecriture_refusee", fil::appelant, besoin::requise};
  // Run thread: the retained values written into NAME.DAT.
  liaison<void()> sauve_retenues{table, "sauve_retenues", fil::run, besoin::requise};
  // Caller's thread: the local date and time the recorder dates by; the
  // machine's clock when none is installed (tests install their own).
  liaison<date_heure()> horloge_locale{table, "horloge_locale", fil::appelant, besoin::facultative};
};

liaisons_run_t& liaisons_run();
