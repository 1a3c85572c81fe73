/*
 * Creates the main window and its frame and places them on the current monitor, sized from that
 * monitor's entry, before the runtime tables are initialised.
 */
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/grafcet/evolution_grafcet.h"
#include "runtime/litteral/litteral_execute.h"
#include "runtime/run/tables_run.h"
#include "shell/fenetres/dor32_appli.h"

#include "platform/qt/monitors.h"
#include "resources/edition.h"
#include "shell/demarrage/table_ecrans.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "runtime/run/run_en_cours.h"

// Process-wide pointers that other modules read; the destructor clears application and cadre.
dor32_appli* application = nullptr;
dor32_wp* cadre = nullptr;
dor32_win* fenetre_principale = nullptr;

void table_ecrans() { construit_table_ecrans(platform::monitor_table(), platform::logical_dpi_y()); }

dor32_appli::dor32_appli(int& argc, char** argv, options_demarrage options)
    : platform::Application(argc, argv), options_(options) {
  application = this;
  programme().langue_edition = edition.langue_dictionnaire;
}

dor32_appli::~dor32_appli() {
  // The pointer is cleared only if it still points at this object.
  if (application == this) application = nullptr;
  cadre = nullptr;
}

void dor32_appli::init_main_window() {
  fenetre_principale = new dor32_win(options_);
  cadre = new dor32_wp(QString::fromStdString(titre_cadre), fenetre_principale);
  fenetre_principale->zero_taille_vues();
  programme().mode_lancement = lancement::run_formation;
  // The table is rebuilt first because the clamp below reads nombre_ecrans. A saved monitor 3 with
  // two monitors present becomes monitor 1.
  table_ecrans();
  if (programme().ecran_courant > programme().nombre_ecrans - 1) programme().ecran_courant = programme().nombre_ecrans - 1;

  navigateur_cache = false;
  fenetre_peinte = false;
  const zone_ecran& e = programme().ecrans[programme().ecran_courant];
  cadre->place_sur_ecran(programme().ecran_courant);
  fenetre_principale->largeur_client = e.largeur;
  fenetre_principale->hauteur_client = e.hauteur;
  // The navigator takes an eighth of the monitor width: 240 pixels on a 1920-pixel monitor.
  largeur_navigateur = e.largeur / 8;
  ::run().mode_superviseur = false;

  set_main_window(cadre);
  table_fonctions_init();
  grafcet_installe();
  litteral_installe();
  projet().verrou_actif = 0;
  tables_run_raz();
}

void dor32_appli::setup_windows() {
  // Does nothing when init_main_window has not created the window.
  if (fenetre_principale) fenetre_principale->SetupWindow();
}
