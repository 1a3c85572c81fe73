/*
 * Sets up, starts and stops a run without any window. Run compiles literal pages
 * (run_pages_programmes), then resets tables and variables (run_prepare), opens the recorder and
 * scenario (run_enregistrements), sets the initial situation, and starts the thread (run_lance).
 * Stop raises the request and waits a bounded time (stop_demande). stop_restaure then undoes
 * links, priorities, sharing, recorder and scenario, and may copy run values into the project.
 */
#include "runtime/run/controle_run.h"

#include <cstring>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/litteral/compile_page.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/info_systeme.h"
#include "runtime/run/liste_surveillee.h"
#include "runtime/run/priorites.h"
#include "runtime/run/registre_run.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/variables_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/run_en_cours.h"

int run_pages_programmes() {
  programmes_prepare_run();
  run().page_grafcet_prog = 0;
  int non_compilee = -1;
  for (int p = 0; p < nombre_programmes; ++p) {
    const char* nom = reinterpret_cast<const char*>(adresse_nom_programme(projet().bloc, p));
    // Records a page whose first taille_nom_page characters equal "Grafcet", while no page has
    // been recorded yet.
    if (run().page_grafcet_prog == 0 && std::strncmp(nom, "Grafcet", taille_nom_page) == 0) run().page_grafcet_prog = p;
    if (run().programmes.types_pages[p] != type_page_litterale) continue;
    // The main program is always compiled again; the others when they must be.
    if (p == 0 || page_litterale_bloc(projet().bloc, p).nombre_compile() == -1) compile_page_litterale(p);
    // Tested after the compile attempt, so a page still at -1 did not compile; only the first such
    // literal page is returned.
    if (non_compilee < 0 && page_litterale_bloc(projet().bloc, p).nombre_compile() == -1) non_compilee = p;
  }
  return non_compilee;
}

// Only the low byte of the header's initialisation field counts: 3 means INIT, every other value
// means no INIT.
bool run_avec_init() { return (entete(projet().bloc).initialisation() & 0xFF) == 3; }

void run_prepare(const std::function<void(const std::string&)>& erreur_touche) {
  // The Grafcet page found by run_pages_programmes is saved and stored back around tables_run_raz.
  const int32_t page_grafcet = run().page_grafcet_prog;
  tables_run_raz();
  run().page_grafcet_prog = page_grafcet;
  run().cycle.sauvegarde_demandee = false;
  liaisons_run().grafcet_index();
  const bool init = run_avec_init();
  if (init) {
    lit_projet(false);
    programmes_raz_compteurs();
  }
  variables_prepare_run(init, erreur_touche);
}

void run_enregistrements() {
  run().ecriture_signalee = false;
  const entete_projet& e = entete(projet().bloc);
  // The recorder needs a positive time-stamp setting and a non-empty watch list; if its start
  // fails, the run goes on without one.
  if (e.horodatage() > 0 && surveillance(projet().bloc).nombre() > 0) {
    reglages_hvs r{projet().dossier, projet().fichier, e.horodatage(), enregistreur_horloge};
    run().enregistreur = std::make_unique<enregistreur_hvs>(r);
    if (!run().enregistreur->horodate_demarre(DEMARRAGE_RUN, liste_surveillee())) run().enregistreur.reset();
  }
  run().mode_scenario = e.scenario();
  if (run().mode_scenario >= SCENARIO_REJOUE) {
    run().scenario = std::make_unique<fichier_scenario>();
    // Created for SCENARIO_ENREGISTRE, opened for reading otherwise; a file that cannot be opened
    // leaves the run without a scenario.
    if (!run().scenario->ouvre(nom_scenario(chemin_projet()), run().mode_scenario == SCENARIO_ENREGISTRE)) run().scenario.reset();
  }
}

void run_situation_initiale() {
  if (!run_avec_init()) return;
  liaisons_run().grafcet_vide();
  liaisons_run().grafcet_init();
}

std::string ligne_options() {
  const entete_projet& e = entete(projet().bloc);
  // Bit 0x08 of the running mode selects the training text; scenario value 6 prints Record, 5
  // Replay, others Without.
  std::string t = (e.mode_marche() & 0x08) ? "Options Training mode : " : "Options Dev. mode : ";
  t += run_avec_init() ? "INIT:Yes  HORO:" : "INIT:No  HORO:";
  t += e.horodatage() > 0 ? "Yes  SCENAR:" : "No  SCENAR:";
  t += e.scenario() == 6 ? "Record" : e.scenario() == 5 ? "Replay" : "Without";
  t += "  PERIOD:" + std::to_string(e.periode()) + "ms   PRIORITY:" + std::to_string(e.priorite());
  return t;
}

bool run_lance() {
  // The thread of an earlier run still owns the tables: nothing is touched.
  if (fil_run_existe()) return false;
  liaisons_run().liens_resout();
  if (!fil_run_lance()) {
    // The system gave no thread: everything Run set up goes back, the block links once.
    stop_restaure();
    return false;
  }
  // Applied after fil_run_lance returns, which waits until the thread has stored its id.
  priorites_regle(entete(projet().bloc).priorite());
  return true;
}

bool stop_demande(const std::function<void()>& fermetures) {
  if (projet().etat.load() != etat_run::en_marche || !fil_run_existe()) return false;
  fil_run_demande_arret();
  message_journal("Stop Order", info_systeme().c_str(), CONFIRMATION);
  // With role_partage at 1, esclaves_arretes runs before the windows close and the wait starts.
  if (run().role_partage.load() == 1) esclaves_arretes();
  if (fermetures) fermetures();
  // The period of the run, not the header's: the thread writes that one as it ends.
  // The session's end waits no longer than its deadline.
  const auto attente = attente_bornee(std::chrono::milliseconds(run().cycle.periode_run + 1000));
  fil_run_attend(static_cast<uint32_t>(attente.count()));
  // True even after a timed-out wait, since the request was made.
  return true;
}

void stop_restaure() {
  liaisons_run().liens_restaure();
  priorites_normales();
  partage_tables_stop();
  run().enregistreur.reset();
  run().scenario.reset();
  run().cycle.derniere_lecture = 0;
  run().origine_temps = 0;
  // Each unforced variable from index nb_systeme[type] up, for every type BIT to REEL, gives its
  // run value to the project's previous and initial values; forced ones keep theirs.
  if (entete(projet().bloc).initialisation() & entete_projet::bit_dat2prj) {
    for (int type = BIT; type <= REEL; ++type)
      for (int i = nb_systeme[type]; i < variables_par_type; ++i) {
        const fiche_variable* f = fiche_acces(type, i);
        if (f->forcage()) continue;
        fiche_variable& p = fiche_projet(type, i);
        p.precedente(f->courante());
        p.initiale(f->courante());
      }
  }
}
