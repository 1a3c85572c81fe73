/*
 * Runs the application's cycle on the run thread. tache_run prepares the state once, then repeats
 * cycle_execute and cycle_rythme while the project stays running. tache_termine then flushes the
 * commands, makes a final program pass and shuts down the recorder, the scenario and the registry
 * entry. Each cycle runs posted commands, replays the scenario and serves redraws. It then
 * advances simulated time by the time factor, counts down pulses, handles init requests, and runs
 * programs, GRAFCET and blocks. Last come page changes, display periods, value changes and the
 * external stop. Pulses are shared with the GUI thread under run().verrou_impulsions.
 */
#include "runtime/run/tache_run.h"

#include <algorithm>
#include <cstdio>

#include "runtime/affichage/tampons_tendance.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/formes_run.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liste_surveillee.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/variables_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/erreur_math.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/run_en_cours.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "platform/tr_text.h"


namespace {

// True only on the thread that ran tache_demarre, until tache_termine or quitte_tache_run clears
// it.
thread_local bool fil_run = false;
// The next scenario record, read ahead of its time. a_rejouer_lu says whether that read succeeded.
enreg_scenario a_rejouer;
bool a_rejouer_lu = false;
// Limits an out-of-range time factor to one journal line until the factor is valid again.
bool coeff_signale = false;

constexpr int timer_arret = 50000, timer_fermeture = 45000, timer_chrono = 55000, timer_sauvegarde = 70000;

void arme(int id, int ms) {
  liaisons_run().arme_timer(id, ms);
}

fiche_variable& systeme(int type, int index) { return fiche_projet(type, index); }

// A failed read (no file, a closed file, no record left) leaves a_rejouer_lu false.
// rejoue_scenario takes that as the end and closes the file.
void lit_scenario() { a_rejouer_lu = run().scenario && run().scenario->ouvert() && run().scenario->lit(a_rejouer); }

// One record of the scenario when its time has come; bad records are skipped.
void rejoue_scenario() {
  if (!run().scenario || !run().scenario->ouvert() || run().mode_scenario != SCENARIO_REJOUE) return;
  if (!a_rejouer_lu) {
    run().scenario->ferme();
    return;
  }
  // Waits until simulated time reaches the record's time. For example, a record at 1500 ms waits
  // while temps_simule is 1480 and is played on the first cycle at 1500 or later. At most one
  // record is played per cycle.
  if (static_cast<uint32_t>(run().cycle.temps_simule.load()) < a_rejouer.temps()) return;
  const enreg_scenario e = a_rejouer;
  char texte[96];
  // Classes below zoom_entre are variable kinds, and such a record sets the value and the forcing.
  // Higher classes drive the function page's zoom.
  if (e.classe() < enreg_scenario::zoom_entre) {
    if (e.classe() >= nombre_types_var || !indice_valide(e.index())) {
      std::snprintf(texte, sizeof texte, "class %d index %d skipped", e.classe(), e.index());
      message_journal("Scenario record error", texte, ERREUR);
    } else {
      fiche_variable* f = fiche_acces(e.classe(), e.index());
      std::snprintf(texte, sizeof texte, "SC:%s(%ums)", fiche_projet(e.classe(), e.index()).symbole().c_str(),
                    e.temps());
      liaisons_run().message_barre(texte, AVIS);
      const uint8_t avant = f->forcage();
      f->courante(e.valeur());
      f->forcage(e.forcage());
      // The project's forcing count follows changes of forced state, not each write: forced to
      // forced leaves it unchanged.
      if (!avant && f->forcage()) projet().nombre_forcages.fetch_add(1);
      if (avant && !f->forcage()) projet().nombre_forcages.fetch_sub(1);
    }
  } else if (liaisons_run().zoom_fonctions(e.classe(), e.index())) {
    if (e.classe() == enreg_scenario::zoom_entre)
      std::snprintf(texte, sizeof texte, "SC:ZoomIn %d(%ums)", e.index(), e.temps());
    else
      std::snprintf(texte, sizeof texte, "SC:ZoomOut(%ums)", e.temps());
    liaisons_run().message_barre(texte, AVIS);
    // Asks view kind 4 for a redraw.
    run().demandes_redessin[4].fetch_add(1);
  }
  // The next record is read in every case, so a bad record is skipped and not retried.
  lit_scenario();
}

void changement_vue() {
  if (!liaisons_run().vue_active) return;
  const int vue = liaisons_run().vue_active();
  // Leaving a view kind 0..5 forgets the page it showed, so the page is drawn afresh on return.
  // This does not happen when the new view is kind 1 or none (-1).
  if (vue != run().cycle.vue_vue && run().cycle.vue_vue >= 0 && run().cycle.vue_vue <= 5 && vue != 1 && vue != -1)
    run().pages_affichees[run().cycle.vue_vue] = -1;
  run().cycle.vue_vue = vue;
}

// The factor is in hundredths: 100 keeps simulated time at real speed. Out-of-range values are
// clamped, negatives to 0 (time stops) and large ones to coeff_temps_max.
int32_t coeff_temps() {
  const int32_t c = systeme(ENTIER, entier_coeff).courante();
  if (c >= 0 && c <= coeff_temps_max) {
    coeff_signale = false;
    return c;
  }
  if (!coeff_signale) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%d", c);
    message_journal("Time factor out of range", texte, ERREUR);
    coeff_signale = true;
  }
  return c < 0 ? 0 : coeff_temps_max;
}

void avance_temps() {
  const uint32_t maintenant = temps_ms();
  uint32_t ecoule;
  // The difference is taken as signed, so a wrap of the unsigned base still reads as a small
  // forward step.
  if (static_cast<int32_t>(maintenant - run().cycle.derniere_lecture) < 0) {
    // The base went backwards: start it again and keep the last cycle's time.
    run().cycle.dt_brut = 1;
    temps_raz();
    run().cycle.cible = temps_ms() + 1;
    ecoule = static_cast<uint32_t>(run().cycle.dt_cycle);
    run().cycle.derniere_lecture = temps_ms();
  } else {
    ecoule = maintenant - run().cycle.derniere_lecture;
    run().cycle.dt_brut = static_cast<int32_t>(ecoule);
    run().cycle.derniere_lecture = maintenant;
  }
  run().cycle.lecture_cycle = run().cycle.derniere_lecture;
  // The display accumulator and dt_max count real elapsed milliseconds, not scaled ones.
  run().cycle.accu_affichage += ecoule;
  run().cycle.dt_max = std::max<int32_t>(run().cycle.dt_max, static_cast<int32_t>(ecoule));
  // The remainder of the division is kept, so a factor below 100 never stalls time.
  const int64_t echelle = static_cast<int64_t>(ecoule) * coeff_temps() + run().cycle.reste_coeff;
  run().cycle.dt_cycle = static_cast<int32_t>(echelle / 100);
  run().cycle.reste_coeff = echelle % 100;
  // Simulated time, the cycle's HVS time and the recorder's time all advance by the same scaled
  // step.
  run().cycle.temps_simule.fetch_add(run().cycle.dt_cycle);
  run().cycle.temps_hvs += run().cycle.dt_cycle;
  if (run().enregistreur) run().enregistreur->temps_hvs += static_cast<uint32_t>(run().cycle.dt_cycle);
}

void variables_systeme_cycle() {
  const uint32_t t = static_cast<uint32_t>(run().cycle.temps_simule.load());
  // Both bits come from simulated time. (t / 50) & 1 flips every 50 ms, a 100 ms period, and (t /
  // 5) & 1 gives a 10 ms period. For example, t = 160 gives 3, so the bit is 1. The tenths counter
  // at t = 1234 is 12.
  systeme(BIT, bit_top_dixieme).courante(static_cast<int32_t>((t / 50) & 1));
  systeme(BIT, bit_top_centieme).courante(static_cast<int32_t>((t / 5) & 1));
  systeme(ENTIER, entier_horloge_dixieme).courante(static_cast<int32_t>(t / 100));
  systeme(ENTIER, entier_cycle).courante(run().cycle.dt_cycle);
}

// Each pulse loses the cycle's scaled step. Once it is at or below zero it posts a click, CMD_CLIC
// if the variable is forced and CMD_CLIC_LIBRE otherwise. It is then removed by moving the last
// entry into its place, which is why i does not advance then and why pulse order is not kept.
void impulsions_decomptees() {
  std::lock_guard<std::mutex> g(run().verrou_impulsions);
  for (int i = 0; i < run().cycle.nb_impulsions;) {
    impulsion& p = run().cycle.impulsions[i];
    p.reste = static_cast<int16_t>(p.reste - run().cycle.dt_cycle);
    if (p.reste > 0) {
      ++i;
      continue;
    }
    const fiche_variable* f = fiche_acces(p.variable.type(), p.variable.valeur());
    const operande v = p.variable;
    commande_poste(f && f->forcage() ? CMD_CLIC : CMD_CLIC_LIBRE, &v, 0);
    --run().cycle.nb_impulsions;
    run().cycle.impulsions[i] = run().cycle.impulsions[run().cycle.nb_impulsions];
  }
}

// The init-appli bit reinitialises variables, blocks, program counters and trends. It also sets
// the GRAFCET-init and forcing-reset bits, which the next two tests act on in this same call.
void demandes_init() {
  if (systeme(BIT, bit_init_appli).courante() != 0) {
    variables_init_appli();
    liaisons_run().blocs_init();
    programmes_raz_compteurs();
    tendances_recommencent();
    systeme(BIT, bit_init_grafcet).courante(1);
    systeme(BIT, bit_raz_forcage).courante(1);
    run().cycle.drapeau_init = true;
  }
  if (systeme(BIT, bit_init_grafcet).courante() != 0) {
    systeme(BIT, bit_init_grafcet).courante(0);
    liaisons_run().grafcet_init();
  }
  if (systeme(BIT, bit_raz_forcage).courante() != 0) {
    systeme(BIT, bit_raz_forcage).courante(0);
    variables_raz_forcages();
    liaisons_run().listes_rafraichies(2, 2, 3);
  }
  if (const int fpu = test_erreur_fpu(); fpu != 0) journal_entier(UI_TEXT("messages", "Internal calc error1"), fpu, 16);
  // drapeau_init keeps the init bit at 1 through the programs, and programmes_cycle clears it
  // afterwards. tache_demarre sets the flag, so the first cycle's programs also see the init bit.
  if (run().cycle.drapeau_init) systeme(BIT, bit_init_appli).courante(1);
}

// Order: program page 0, GRAFCET evolution, the page named Grafcet, then the blocks with the step
// in seconds (20 ms gives 0.02 s).
void programmes_cycle() {
  run().cycle_programmes.dt_cycle = run().cycle.dt_cycle;
  programme_execute(0);
  liaisons_run().grafcet_evolution();
  if (run().page_grafcet_prog != 0) programme_execute(run().page_grafcet_prog);
  liaisons_run().blocs_calcule(run().cycle.nombre_blocs, static_cast<float>(run().cycle.dt_cycle) * 0.001f);
  if (run().cycle.drapeau_init) {
    systeme(BIT, bit_init_appli).courante(0);
    run().cycle.drapeau_init = false;
  }
}

// Acts only when the page integer differs from its previous value, and a negative page becomes 0.
// Empty synoptic pages 0..15 are refused with a journal line, and the previous page is restored.
// Pages 0..15 open synoptic views, 20..27 open GRAFCET views 0..7 (22 gives GRAFCET page 2), and
// 30 opens the main function view. Page 31 forgets synoptic page 0 and arms timer_chrono. Other
// values change the variable and show no view.
void demande_page() {
  fiche_variable& page = systeme(ENTIER, entier_page);
  int32_t n = page.courante();
  const int32_t precedente = page.precedente();
  if (n == precedente) return;
  if (n < 0) n = 0;
  // Without the link every page is taken.
  if (n <= 15 && liaisons_run().page_non_vide && !liaisons_run().page_non_vide(n)) {
    char titre[32];
    std::snprintf(titre, sizeof titre, "Page %d empty !", n);
    message_journal(titre, "", ERREUR);
    n = precedente;
  }
  page.courante(n);
  // Checked again because a refused page leaves nothing to show.
  if (n == precedente) return;
  int vue = 0;
  if (n >= 0 && n <= 15) vue = vue_page_synoptique(n);
  else if (n >= 20 && n <= 27) vue = vue_page_grafcet(n - 20);
  else if (n == 30) vue = VUE_FONCTION_PRINCIPALE;
  else if (n == 31) {
    run().pages_affichees[0] = -1;
    arme(timer_chrono, 0);
  }
  if (vue) liaisons_run().affiche_vue(vue);
}

// Runs when the real-time accumulator reaches the display period. Subtracting the period, not
// zeroing, keeps the excess: period 100 with 130 accumulated leaves 30. The recorder first checks
// for a new day and hands change_jour the current monitored list.
void periode_affichage() {
  if (run().cycle.accu_affichage < static_cast<uint32_t>(run().cycle.periode_affichage)) return;
  if (run().enregistreur && run().enregistreur->ouvert()) {
    const date_heure maintenant = enregistreur_horloge();
    if (run().enregistreur->nouveau_jour(maintenant.jour)) run().enregistreur->change_jour(liste_surveillee());
  }
  liaisons_run().affichage_periode();
  liaisons_run().periode_variables();
  liaisons_run().periode_programmes();
  liaisons_run().periode_listes();
  run().cycle.accu_affichage -= static_cast<uint32_t>(run().cycle.periode_affichage);
}

// For each variable whose value differs from its recorded previous value, the recorder gets a
// timestamped entry when the variable has a channel, and the previous value is updated. fin_cycle
// is then called once per cycle.
void detection_changements() {
  for (int type = 0; type < nombre_types_var; ++type) {
    // System variables are followed even when no variable of the kind is named.
    const int n = std::max<int>(run().nombre_variables[type], nb_systeme[type]);
    for (int i = 0; i < n; ++i) {
      const fiche_variable* f = fiche_acces(type, i);
      fiche_variable& p = fiche_projet(type, i);
      const int32_t v = f->courante();
      if (v == p.precedente()) continue;
      if (run().enregistreur) {
        const uint8_t voie = run().enregistreur->voie_de(type, i);
        if (voie < enregistreur_hvs::sans_voie) run().enregistreur->horodate_enreg(voie, v, f->forcage());
      }
      p.precedente(v);
    }
  }
  if (run().enregistreur) run().enregistreur->fin_cycle();
}

// Handled once per run: it clears the project's verrou_actif, then arms the stop timer at 50 ms
// and the close timer at 250 ms.
void arret_externe() {
  if (run().cycle.arret_externe_vu || !liaisons_run().arret_externe()) return;
  run().cycle.arret_externe_vu = true;
  message_journal("RUNTIME", "External stop", NOTE);
  projet().verrou_actif = 0;
  arme(timer_arret, 50);
  arme(timer_fermeture, 250);
}

}  // namespace

bool dans_tache_run() { return fil_run; }
void quitte_tache_run() { fil_run = false; }

// Takes the pulse lock itself. impulsion_ajoute_tenue is for callers that already hold it. Both
// return false once impulsions_max pulses are pending.
bool impulsion_ajoute(const operande& variable, int16_t duree) {
  std::lock_guard<std::mutex> g(run().verrou_impulsions);
  return impulsion_ajoute_tenue(variable, duree);
}

bool impulsion_ajoute_tenue(const operande& variable, int16_t duree) {
  if (run().cycle.nb_impulsions >= impulsions_max) return false;
  run().cycle.impulsions[run().cycle.nb_impulsions++] = {variable, duree};
  return true;
}

// Runs on the run thread before the first cycle. It marks the thread and zeroes every cycle figure
// and pulse, and reads the run and display periods from the header. It also registers the
// instance, reads the first scenario record, arms the save timer, prepares the program forms and
// resets the time base before setting the project running.
void tache_demarre() {
  fil_run = true;
  run().cycle.nombre_blocs = liaisons_run().nombre_blocs();
  run().cycle.vue_vue = -1;
  run().cycle.drapeau_init = true;
  entete_projet& e = entete(projet().bloc);
  run().cycle.periode_run = e.periode();
  run().cycle.periode_affichage = periode_affichage_de(run().cycle.periode_run);
  file_commandes_vide();
  erreur_execution = 0;
  run().cycle_programmes.compteur_cycles = 0;
  run().cycle.temps_hvs = 0;
  run().cycle.accu_affichage = 0;
  run().cycle.temps_simule = 0;
  run().cycle.dt_max = 0;
  run().cycle.dt_cycle = 0;
  run().cycle.reste_coeff = 0;
  run().cycle.derniere_lecture = 0;
  run().cycle.lecture_cycle = 0;
  run().cycle.retard_cycle = 0;
  {
    std::lock_guard<std::mutex> g(run().verrou_impulsions);
    for (impulsion& p : run().cycle.impulsions) p.reste = 0;
    run().cycle.nb_impulsions = 0;
  }
  coeff_signale = false;
  run().cycle.arret_externe_vu = false;
  run().cycle_programmes.tache_enregistree = true;
  // Without the registry's link the run goes on.
  if (liaisons_run().enregistre_instance && !liaisons_run().enregistre_instance()) arme(timer_arret, 200);
  // Blocks are initialised at start only when the low byte of the header's initialisation setting
  // is 3.
  if ((e.initialisation() & 0xFF) == 3) liaisons_run().blocs_init();
  a_rejouer_lu = false;
  if (run().mode_scenario == SCENARIO_REJOUE) lit_scenario();
  // The save period is in minutes and read as a signed byte: 5 arms the save timer at 300000 ms,
  // while 0 or a negative reading arms nothing.
  if (static_cast<int8_t>(e.periode_sauvegarde()) > 0) arme(timer_sauvegarde, e.periode_sauvegarde() * 60000);
  formes_prepare_pages();
  temps_raz();
  message_journal("RUNTIME", "Running", CONFIRMATION);
  // Taken after temps_raz, so the first target counts from the restarted base.
  run().cycle.cible = temps_ms();
  projet().etat = etat_run::en_marche;
  // The double modulo keeps a negative last page within 0..15: -1 % 16 is -1, plus 16 is 15, and
  // 15 % 16 is 15.
  if (liaisons_run().vue_empilee) liaisons_run().vue_empilee(vue_page_synoptique(((derniere_page_ima.load() % 16) + 16) % 16));
}

// Steps run in a fixed order. Commands and the scenario come before redraws. Time advances before
// system variables and pulses, so they use this cycle's step. Init requests precede the programs,
// and change detection follows every step that writes values. The target moves by one period per
// cycle whatever the lateness, so a late cycle is followed by shorter waits.
void cycle_execute() {
  test_erreur_fpu();
  run().cycle.cible += static_cast<uint32_t>(run().cycle.periode_run);
  ++run().cycle_programmes.compteur_cycles;
  commandes_execute();
  rejoue_scenario();
  changement_vue();
  liaisons_run().redessin_fonctions();
  liaisons_run().redessin_grafcet();
  liaisons_run().redessins();
  liaisons_run().redessin_variables();
  liaisons_run().redessin_programmes();
  avance_temps();
  variables_systeme_cycle();
  impulsions_decomptees();
  demandes_init();
  programmes_cycle();
  demande_page();
  liaisons_run().animation();
  liaisons_run().affiche_bloc();
  periode_affichage();
  detection_changements();
  // exchange reads and clears the request in one step, so a request posted during the save waits
  // for the next cycle.
  if (run().cycle.sauvegarde_demandee.exchange(false)) liaisons_run().sauve_retenues();
  arret_externe();
}

void cycle_rythme() {
  // Example: target 1000 at time 998 gives r = 3, and the wait runs until 1001. At time 1006 r is
  // -5, so the cycle is marked late and there is no wait.
  const int32_t r = static_cast<int32_t>(run().cycle.cible - temps_ms()) + 1;
  run().cycle.retard_cycle = r < -4 ? 1 : 0;
  // Priority 6 asked for a busy wait; an absolute sleep keeps the period as well.
  if (r > 0) attend_periode(run().cycle.cible + 1);
}

// After the loop it runs the remaining commands and sets the cycle integer to -1. It then makes a
// final program pass, closes videos and the run's drawing, waits attente_fin_ms, ends the recorder
// and the scenario, leaves the registry and saves the run period back into the header.
void tache_termine() {
  // What was posted before the stop request (a value Stop took from a field still
  // being typed) has no cycle left to start, and the next run empties the ring.
  // A release kept for a next cycle goes too: the variable is not left held.
  commandes_execute_toutes();
  systeme(ENTIER, entier_cycle).courante(-1);
  // The final pass must run to its end, whatever Stop asked of the interpreters.
  run().cycle_programmes.tache_enregistree = true;
  programme_execute(0);
  liaisons_run().videos_fermees();
  liaisons_run().fin_strategie();
  if (run().attente_fin_ms) attente_ms(run().attente_fin_ms);
  if (run().enregistreur) run().enregistreur->termine();
  if (run().scenario) run().scenario->ferme();
  liaisons_run().retire_instance();
  run().cycle_programmes.tache_enregistree = false;
  entete(projet().bloc).periode(static_cast<int16_t>(run().cycle.periode_run));
  message_journal("RUNTIME", "Exit", AVIS);
  etat_run arret = etat_run::arret_demande;
  // The state becomes tache_finie only if Stop had set arret_demande, and any other state is left
  // untouched.
  projet().etat.compare_exchange_strong(arret, etat_run::tache_finie);
  fil_run = false;
}

// The state is checked once per cycle, after the wait. The loop ends as soon as another thread
// moves the project out of en_marche.
void tache_run() {
  tache_demarre();
  while (projet().etat.load() == etat_run::en_marche) {
    cycle_execute();
    cycle_rythme();
  }
  tache_termine();
}
