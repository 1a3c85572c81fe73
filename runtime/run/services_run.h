#pragma once
// What the cycle and run control ask of subsystems built elsewhere (GRAFCET
// evolution, function blocks, the display service, the instance registry, the
// views). Each subsystem installs its entries at start; an entry left empty does
// nothing, so the cycle runs without them.
#include <cstdint>
#include <functional>
#include <string>

struct services_run {
  // GRAFCET evolution.
  std::function<void()> grafcet_index;
  std::function<void()> grafcet_init;
  std::function<void()> grafcet_vide;
  std::function<void()> grafcet_evolution;
  // Deactivates a step (firing with no transition).
  std::function<void(int etape)> etape_desactive;
  // Function blocks.
  std::function<void()> blocs_init;
  std::function<void(int nombre, float pas_s)> blocs_calcule;
  std::function<int()> nombre_blocs;
  // Block links from cells to indexes just before the run thread starts, and
  // back at Stop (the file always holds cells).
  std::function<void()> liens_resout;
  std::function<void()> liens_restaure;
  // Display service: redraw requests, animation, the refreshes of a display period,
  // a step cell redrawn at once.
  std::function<void()> redessins;
  std::function<void()> animation;
  std::function<void()> affichage_periode;
  // The variables page: its rows redrawn on request, its current values once per
  // display period.
  std::function<void()> redessin_variables;
  std::function<void()> periode_variables;
  std::function<void(int etape)> case_grafcet_dessine;
  // The instruction-list editor: its list refilled on request, its open
  // instruction dialog refreshed once per display period.
  std::function<void()> redessin_programmes;
  std::function<void()> periode_programmes;
  // The GRAFCET window's redraw request and the step cells marked since.
  std::function<void()> redessin_grafcet;
  // The synoptic page window repainted (training display toggled).
  std::function<void()> redessins_synoptique;
  // The drawing strategy measured again (Init Time).
  std::function<void()> mesure_dessin;
  // The view in front (-1 none, 0 synoptic page ... ), and a view shown by id.
  std::function<int()> vue_active;
  std::function<void(int vue)> affiche_vue;
  // Synoptic page p has at least one object.
  std::function<bool(int page)> page_non_vide;
  // The open variable lists get their refresh requests.
  std::function<void(int forces, int surveilles, int programme)> listes_rafraichies;
  // The open variable lists refreshed once per display period.
  std::function<void()> periode_listes;
  // A status-bar text from the run thread (not the journal).
  std::function<void(const std::string& texte, int couleur)> message_barre;
  // Function page sub-pages for scenario replay; false when no function page is shown.
  std::function<bool(int classe, int index)> zoom_fonctions;
  // The function page redrawn on request (before the other pages), and the
  // values of one of its blocks each cycle.
  std::function<void()> redessin_fonctions;
  std::function<void()> affiche_bloc;
  // Instance registry: registration of the running instance (false when the
  // registry could not be had), its removal, and the external-stop bit (taken
  // and cleared under the registry mutex; false when not set or not obtained).
  std::function<bool()> enregistre_instance;
  std::function<void()> retire_instance;
  std::function<bool()> arret_externe;
  std::function<void()> videos_fermees;
  // Main-window timers (from any thread).
  std::function<void(int id, int ms)> arme_timer;
  std::function<void(int id)> tue_timer;
  // The retained values written into NAME.DAT (run thread, on request).
  std::function<void()> sauve_retenues;
};

extern services_run services;
