#include "synoptic/fenetres/service_run_synoptique.h"

#include <mutex>

#include "platform/float_flags_guard.h"
#include "runtime/affichage/tampons_tendance.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/variables_run.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "enregistrements/entete_projet.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/commandes/clics_run.h"
#include "synoptic/commandes/puits_file_run.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/animation_page.h"
#include "synoptic/fenetres/rendu_page.h"
#include "runtime/run/run_en_cours.h"

namespace {

std::mutex garde_page;
std::shared_ptr<rendu_page> page_montree;

service_synoptique& service() {
  static service_synoptique s;
  return s;
}

// The shown page, kept alive for the step that uses it.
std::shared_ptr<rendu_page> page_courante() {
  std::lock_guard<std::mutex> g(garde_page);
  return page_montree;
}

int8_t reglage_animations() { return static_cast<int8_t>(entete(projet().bloc).animations()); }

void redessin_synoptique() {
  const platform::FloatFlagsGuard drapeaux;
  // The first cycle of a run lists what the cycles animate.
  if (run().cycle_programmes.compteur_cycles == 1) {
    service().demarre(projet().bloc, reglage_animations(), zone_videos());
    tendances_depart(projet().bloc);
    // The page window may have made "Page" unfitted (no screen format) at Run.
    if (service().strategie.valeur == STRATEGIE_PAGE_AJUSTEE && mode_animation.load() == STRATEGIE_PAGE)
      service().strategie.valeur = STRATEGIE_PAGE;
    mode_animation = service().strategie.valeur;
  }
  const std::shared_ptr<rendu_page> r = page_courante();
  if (!r) return;
  // The run's counter, or the window's own (raised by its paint and scroll handlers).
  if (run().demandes_redessin[0].load() <= 0 && r->etat.demande_retrace.load() <= 0) return;
  page_animee_ima page(r);
  int32_t vue = -1;
  // The marks and the page shown are the GUI thread's too: both are taken under
  // the drawing lock (the request stays for the next cycle when it is busy).
  if (!page.sous_verrou([&](etat_page& e) {
        for (int32_t& m : e.marques) m = -3;
        vue = e.page;
      }))
    return;
  run().demandes_redessin[0] = 0;
  service().redessin(page, projet().bloc, vue);
  // The first cycle reads the time base after this: its first drawing is not run time.
  if (run().cycle_programmes.compteur_cycles == 1) temps_raz();
  run().pages_affichees[0] = vue;
  fiche_variable& p = fiche_projet(ENTIER, entier_page);
  p.courante(vue);
  p.precedente(vue);
}

void animation_synoptique() {
  const platform::FloatFlagsGuard drapeaux;
  tendances_echantillonne();
  const std::shared_ptr<rendu_page> r = page_courante();
  std::unique_ptr<page_animee_ima> page;
  if (r) page = std::make_unique<page_animee_ima>(r);
  contexte_animation contexte;
  contexte.etat = projet().etat.load();
  lie_contexte_animation(contexte);
  const int32_t vue = r ? run().pages_affichees[0].load() : -1;
  if (service().anime(page.get(), projet().bloc, vue, run().cycle.dt_cycle, contexte, [] { return temps_ms(); },
                     blocs_partages{zone_3d(), zone_videos()})) {
    run().demandes_redessin[0].fetch_add(1);
  }
  if (service().strategie.valeur > 0) mode_animation = service().strategie.valeur;
  contexte_clic clic{puits_run(), maintien_run()};
  service().cycle_clic(clic);
}

void periode_synoptique() {
  const platform::FloatFlagsGuard drapeaux;
  const std::shared_ptr<rendu_page> r = page_courante();
  if (!r) return;
  page_animee_ima page(r);
  contexte_clic clic{puits_run(), maintien_run()};
  service().periode(&page, clic);
}

}  // namespace

void installe_service_synoptique() {
  installe_animation_synoptique();
  liaisons_run().redessins = &redessin_synoptique;
  liaisons_run().animation = &animation_synoptique;
  liaisons_run().affichage_periode = &periode_synoptique;
  liaisons_run().mesure_dessin = [] { service().remesure(reglage_animations()); };
  // Run sets the strategy before the page window is set up; the run thread has not started.
  liaisons_run().strategie_run = [] {
    service().strategie.depart(reglage_animations());
    mode_animation = service().strategie.valeur;
  };
  liaisons_run().fin_strategie = [] {
    service().strategie.page_entiere = false;
    mode_animation = 0;
  };
  // The whole shown page drawn again (the training display toggled, the labels
  // translated): at once while editing, by the run thread's next cycle while running.
  liaisons_run().redessins_synoptique = [] {
    const std::shared_ptr<rendu_page> r = page_courante();
    if (!r) return;
    if (projet().etat.load() == etat_run::edition) retrace_page(*r, true);
    else r->etat.demande_retrace = 2;
  };
}

void page_synoptique_montree(std::shared_ptr<rendu_page> rendu) {
  {
    std::lock_guard<std::mutex> g(garde_page);
    page_montree = std::move(rendu);
    if (!page_montree) run().pages_affichees[0] = -1;
  }
  // A page shown or closed holds nothing any more: a push button still held is
  // released as the mouse would have done (its release never comes to it), so
  // that its variable does not stay forced.
  lache_objet_tenu();
}

void lache_objet_tenu() {
  contexte_clic clic{puits_run(), maintien_run()};
  relache_objet(clic);
}

std::shared_ptr<rendu_page> page_synoptique_courante() { return page_courante(); }

maintien_objet& maintien_run() {
  static maintien_objet m;
  return m;
}
