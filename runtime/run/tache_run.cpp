#include "runtime/run/tache_run.h"

#include <algorithm>
#include <cstdio>

#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/liste_surveillee.h"
#include "runtime/run/services_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/variables_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/erreur_math.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

etat_cycle cycle;
std::mutex verrou_impulsions;
uint32_t attente_fin_ms = 500;

namespace {

thread_local bool fil_run = false;
enreg_scenario a_rejouer;
bool a_rejouer_lu = false;
bool coeff_signale = false;

constexpr int timer_arret = 50000, timer_fermeture = 45000, timer_chrono = 55000, timer_sauvegarde = 70000;

void arme(int id, int ms) {
  if (services.arme_timer) services.arme_timer(id, ms);
}

fiche_variable& systeme(int type, int index) { return fiche_projet(type, index); }

void lit_scenario() { a_rejouer_lu = scenario && scenario->ouvert() && scenario->lit(a_rejouer); }

// One record of the scenario when its time has come; bad records are skipped.
void rejoue_scenario() {
  if (!scenario || !scenario->ouvert() || mode_scenario != SCENARIO_REJOUE) return;
  if (!a_rejouer_lu) {
    scenario->ferme();
    return;
  }
  if (static_cast<uint32_t>(cycle.temps_simule.load()) < a_rejouer.temps()) return;
  const enreg_scenario e = a_rejouer;
  char texte[96];
  if (e.classe() < enreg_scenario::zoom_entre) {
    if (e.classe() >= nombre_types_var || !indice_valide(e.index())) {
      std::snprintf(texte, sizeof texte, "class %d index %d skipped", e.classe(), e.index());
      message_journal("Scenario record error", texte, 12);
    } else {
      fiche_variable* f = fiche_acces(e.classe(), e.index());
      if (services.message_barre) {
        std::snprintf(texte, sizeof texte, "SC:%s(%ums)", fiche_projet(e.classe(), e.index()).symbole().c_str(),
                      e.temps());
        services.message_barre(texte, 14);
      }
      const uint8_t avant = f->forcage();
      f->courante(e.valeur());
      f->forcage(e.forcage());
      if (!avant && f->forcage()) projet().nombre_forcages.fetch_add(1);
      if (avant && !f->forcage()) projet().nombre_forcages.fetch_sub(1);
    }
  } else if (services.zoom_fonctions && services.zoom_fonctions(e.classe(), e.index())) {
    if (services.message_barre) {
      if (e.classe() == enreg_scenario::zoom_entre)
        std::snprintf(texte, sizeof texte, "SC:ZoomIn %d(%ums)", e.index(), e.temps());
      else
        std::snprintf(texte, sizeof texte, "SC:ZoomOut(%ums)", e.temps());
      services.message_barre(texte, 14);
    }
    demandes_redessin[4].fetch_add(1);
  }
  lit_scenario();
}

void changement_vue() {
  if (!services.vue_active) return;
  const int vue = services.vue_active();
  if (vue != cycle.vue_vue && cycle.vue_vue >= 0 && cycle.vue_vue <= 5 && vue != 1 && vue != -1)
    pages_affichees[cycle.vue_vue] = -1;
  cycle.vue_vue = vue;
}

int32_t coeff_temps() {
  const int32_t c = systeme(ENTIER, entier_coeff).courante();
  if (c >= 0 && c <= coeff_temps_max) {
    coeff_signale = false;
    return c;
  }
  if (!coeff_signale) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%d", c);
    message_journal("Time factor out of range", texte, 12);
    coeff_signale = true;
  }
  return c < 0 ? 0 : coeff_temps_max;
}

void avance_temps() {
  const uint32_t maintenant = temps_ms();
  uint32_t ecoule;
  if (static_cast<int32_t>(maintenant - cycle.derniere_lecture) < 0) {
    // The base went backwards: start it again and keep the last cycle's time.
    cycle.dt_brut = 1;
    temps_raz();
    cycle.cible = temps_ms() + 1;
    ecoule = static_cast<uint32_t>(cycle.dt_cycle);
    cycle.derniere_lecture = temps_ms();
  } else {
    ecoule = maintenant - cycle.derniere_lecture;
    cycle.dt_brut = static_cast<int32_t>(ecoule);
    cycle.derniere_lecture = maintenant;
  }
  cycle.lecture_cycle = cycle.derniere_lecture;
  cycle.accu_affichage += ecoule;
  cycle.dt_max = std::max<int32_t>(cycle.dt_max, static_cast<int32_t>(ecoule));
  // The remainder of the division is kept, so a factor below 100 never stalls time.
  const int64_t echelle = static_cast<int64_t>(ecoule) * coeff_temps() + cycle.reste_coeff;
  cycle.dt_cycle = static_cast<int32_t>(echelle / 100);
  cycle.reste_coeff = echelle % 100;
  cycle.temps_simule.fetch_add(cycle.dt_cycle);
  cycle.temps_hvs += cycle.dt_cycle;
  if (enregistreur) enregistreur->temps_hvs += static_cast<uint32_t>(cycle.dt_cycle);
}

void variables_systeme_cycle() {
  const uint32_t t = static_cast<uint32_t>(cycle.temps_simule.load());
  systeme(BIT, bit_top_dixieme).courante(static_cast<int32_t>((t / 50) & 1));
  systeme(BIT, bit_top_centieme).courante(static_cast<int32_t>((t / 5) & 1));
  systeme(ENTIER, entier_horloge_dixieme).courante(static_cast<int32_t>(t / 100));
  systeme(ENTIER, entier_cycle).courante(cycle.dt_cycle);
}

void impulsions_decomptees() {
  std::lock_guard<std::mutex> g(verrou_impulsions);
  for (int i = 0; i < cycle.nb_impulsions;) {
    impulsion& p = cycle.impulsions[i];
    p.reste = static_cast<int16_t>(p.reste - cycle.dt_cycle);
    if (p.reste > 0) {
      ++i;
      continue;
    }
    const fiche_variable* f = fiche_acces(p.variable.type(), p.variable.valeur());
    const operande v = p.variable;
    commande_poste(f && f->forcage() ? CMD_CLIC : CMD_CLIC_LIBRE, &v, 0);
    --cycle.nb_impulsions;
    cycle.impulsions[i] = cycle.impulsions[cycle.nb_impulsions];
  }
}

void demandes_init() {
  if (systeme(BIT, bit_init_appli).courante() != 0) {
    variables_init_appli();
    if (services.blocs_init) services.blocs_init();
    programmes_raz_compteurs();
    systeme(BIT, bit_init_grafcet).courante(1);
    systeme(BIT, bit_raz_forcage).courante(1);
    cycle.drapeau_init = true;
  }
  if (systeme(BIT, bit_init_grafcet).courante() != 0) {
    systeme(BIT, bit_init_grafcet).courante(0);
    if (services.grafcet_init) services.grafcet_init();
  }
  if (systeme(BIT, bit_raz_forcage).courante() != 0) {
    systeme(BIT, bit_raz_forcage).courante(0);
    variables_raz_forcages();
    if (services.listes_rafraichies) services.listes_rafraichies(2, 2, 3);
  }
  if (const int fpu = test_erreur_fpu(); fpu != 0) journal_entier("Internal calc error1", fpu, 16);
  if (cycle.drapeau_init) systeme(BIT, bit_init_appli).courante(1);
}

void programmes_cycle() {
  cycle_programmes.dt_cycle = cycle.dt_cycle;
  programme_execute(0);
  if (services.grafcet_evolution) services.grafcet_evolution();
  if (page_grafcet_prog != 0) programme_execute(page_grafcet_prog);
  if (services.blocs_calcule) services.blocs_calcule(cycle.nombre_blocs, static_cast<float>(cycle.dt_cycle) * 0.001f);
  if (cycle.drapeau_init) {
    systeme(BIT, bit_init_appli).courante(0);
    cycle.drapeau_init = false;
  }
}

void demande_page() {
  fiche_variable& page = systeme(ENTIER, entier_page);
  int32_t n = page.courante();
  const int32_t precedente = page.precedente();
  if (n == precedente) return;
  if (n < 0) n = 0;
  if (n <= 15 && services.page_non_vide && !services.page_non_vide(n)) {
    char titre[32];
    std::snprintf(titre, sizeof titre, "Page %d empty !", n);
    message_journal(titre, "", 12);
    n = precedente;
  }
  page.courante(n);
  if (n == precedente) return;
  int vue = 0;
  if (n >= 0 && n <= 15) vue = 301 + n;
  else if (n >= 20 && n <= 27) vue = 601 + (n - 20);
  else if (n == 30) vue = 701;
  else if (n == 31) {
    pages_affichees[0] = -1;
    arme(timer_chrono, 0);
  }
  if (vue && services.affiche_vue) services.affiche_vue(vue);
}

void periode_affichage() {
  if (cycle.accu_affichage < static_cast<uint32_t>(cycle.periode_affichage)) return;
  if (enregistreur && enregistreur->ouvert()) {
    const date_heure maintenant = enregistreur_horloge();
    if (enregistreur->nouveau_jour(maintenant.jour)) enregistreur->change_jour(liste_surveillee());
  }
  if (services.affichage_periode) services.affichage_periode();
  if (services.periode_variables) services.periode_variables();
  if (services.periode_listes) services.periode_listes();
  cycle.accu_affichage -= static_cast<uint32_t>(cycle.periode_affichage);
}

void detection_changements() {
  for (int type = 0; type < nombre_types_var; ++type) {
    // System variables are followed even when no variable of the kind is named.
    const int n = std::max<int>(nombre_variables[type], nb_systeme[type]);
    for (int i = 0; i < n; ++i) {
      const fiche_variable* f = fiche_acces(type, i);
      fiche_variable& p = fiche_projet(type, i);
      const int32_t v = f->courante();
      if (v == p.precedente()) continue;
      if (enregistreur) {
        const uint8_t voie = enregistreur->voie_de(type, i);
        if (voie < enregistreur_hvs::sans_voie) enregistreur->horodate_enreg(voie, v, f->forcage());
      }
      p.precedente(v);
    }
  }
  if (enregistreur) enregistreur->fin_cycle();
}

void arret_externe() {
  if (cycle.arret_externe_vu || !services.arret_externe || !services.arret_externe()) return;
  cycle.arret_externe_vu = true;
  message_journal("RUNTIME", "External stop", 13);
  projet().verrou_actif = 0;
  arme(timer_arret, 50);
  arme(timer_fermeture, 250);
}

}  // namespace

bool dans_tache_run() { return fil_run; }
void quitte_tache_run() { fil_run = false; }

bool impulsion_ajoute(const operande& variable, int16_t duree) {
  std::lock_guard<std::mutex> g(verrou_impulsions);
  return impulsion_ajoute_tenue(variable, duree);
}

bool impulsion_ajoute_tenue(const operande& variable, int16_t duree) {
  if (cycle.nb_impulsions >= impulsions_max) return false;
  cycle.impulsions[cycle.nb_impulsions++] = {variable, duree};
  return true;
}

void tache_demarre() {
  fil_run = true;
  cycle.nombre_blocs = services.nombre_blocs ? services.nombre_blocs() : 0;
  cycle.vue_vue = -1;
  cycle.drapeau_init = true;
  entete_projet& e = entete(projet().bloc);
  cycle.periode_run = e.periode();
  cycle.periode_affichage = periode_affichage_de(cycle.periode_run);
  file_commandes_vide();
  erreur_execution = 0;
  cycle_programmes.compteur_cycles = 0;
  cycle.temps_hvs = 0;
  cycle.accu_affichage = 0;
  cycle.temps_simule = 0;
  cycle.dt_max = 0;
  cycle.dt_cycle = 0;
  cycle.reste_coeff = 0;
  cycle.derniere_lecture = 0;
  cycle.lecture_cycle = 0;
  cycle.retard_cycle = 0;
  {
    std::lock_guard<std::mutex> g(verrou_impulsions);
    for (impulsion& p : cycle.impulsions) p.reste = 0;
    cycle.nb_impulsions = 0;
  }
  coeff_signale = false;
  cycle.arret_externe_vu = false;
  cycle_programmes.tache_enregistree = true;
  if (services.enregistre_instance && !services.enregistre_instance()) arme(timer_arret, 200);
  if ((e.initialisation() & 0xFF) == 3 && services.blocs_init) services.blocs_init();
  a_rejouer_lu = false;
  if (mode_scenario == SCENARIO_REJOUE) lit_scenario();
  if (static_cast<int8_t>(e.periode_sauvegarde()) > 0) arme(timer_sauvegarde, e.periode_sauvegarde() * 60000);
  temps_raz();
  message_journal("RUNTIME", "Running", 10);
  cycle.cible = temps_ms();
  projet().etat = etat_run::en_marche;
}

void cycle_execute() {
  test_erreur_fpu();
  cycle.cible += static_cast<uint32_t>(cycle.periode_run);
  ++cycle_programmes.compteur_cycles;
  commandes_execute();
  rejoue_scenario();
  changement_vue();
  if (services.redessins) services.redessins();
  if (services.redessin_variables) services.redessin_variables();
  avance_temps();
  variables_systeme_cycle();
  impulsions_decomptees();
  demandes_init();
  programmes_cycle();
  demande_page();
  if (services.animation) services.animation();
  periode_affichage();
  detection_changements();
  if (cycle.sauvegarde_demandee.exchange(false) && services.sauve_retenues) services.sauve_retenues();
  arret_externe();
}

void cycle_rythme() {
  const int32_t r = static_cast<int32_t>(cycle.cible - temps_ms()) + 1;
  cycle.retard_cycle = r < -4 ? 1 : 0;
  // Priority 6 asked for a busy wait; an absolute sleep keeps the period as well.
  if (r > 0) attend_temps(cycle.cible + 1);
}

void tache_termine() {
  systeme(ENTIER, entier_cycle).courante(-1);
  // The final pass must run to its end, whatever Stop asked of the interpreters.
  cycle_programmes.tache_enregistree = true;
  programme_execute(0);
  if (services.videos_fermees) services.videos_fermees();
  if (attente_fin_ms) attente_ms(attente_fin_ms);
  if (enregistreur) enregistreur->termine();
  if (scenario) scenario->ferme();
  if (services.retire_instance) services.retire_instance();
  cycle_programmes.tache_enregistree = false;
  entete(projet().bloc).periode(static_cast<int16_t>(cycle.periode_run));
  message_journal("RUNTIME", "Exit", 14);
  etat_run arret = etat_run::arret_demande;
  projet().etat.compare_exchange_strong(arret, etat_run::tache_finie);
  fil_run = false;
}

void tache_run() {
  tache_demarre();
  while (projet().etat.load() == etat_run::en_marche) {
    cycle_execute();
    cycle_rythme();
  }
  tache_termine();
}
