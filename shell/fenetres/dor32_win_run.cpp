#include "shell/fenetres/dor32_win_run.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "platform/gui_post.h"
#include "platform/keys.h"
#include "platform/qt/message_box.h"
#include "platform/text_codec.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/sauts_liste.h"
#include "runtime/run/clavier_run.h"
#include "runtime/run/controle_run.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/info_systeme.h"
#include "runtime/run/installation_run.h"
#include "runtime/run/priorites.h"
#include "runtime/run/registre_run.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/barre_etat/texte_duree.h"
#include "shell/demarrage/timers_principaux.h"
#include "enregistrements/ligne_programme.h"
#include "shared/zone_echange.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/saisie_valeur.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/dictionnaire/traduction_run.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_dat.h"
#include "shell/projet/fichier_projet.h"
#include "platform/files.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/fichier_sim.h"
#include "shell/projet/liaisons_session.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/sauve_projet.h"
#include "runtime/run/run_en_cours.h"
#include "shell/navigateur/ids_vues.h"
#include "platform/tr_text.h"
#include "platform/qt/tr_text.h"

namespace {

constexpr int timer_statistiques = 30005, timer_lance = 35000, timer_fermeture = 45000, timer_arret = 50000,
              timer_chrono = 55000, timer_sauvegarde = 70000, timer_double = 80000;

int tics_statistiques = 0;
std::string texte_uc = "Uc[0.0%]";

// The closing that Run and Stop share: the project saved, its views and navigator
// closed; its names and version text are put back afterwards.
bool ferme_pour_run() {
  const std::string nom = projet().nom, fichier = projet().fichier;
  const std::string version = entete(projet().bloc).texte_version();
  if (!ferme_projet(false)) return false;
  projet().nom = nom;
  projet().fichier = fichier;
  projet().lu_et_ouvert = true;
  entete(projet().bloc).texte_version(version);
  return true;
}

// The variable lists end with the run: a change typed in one afterwards would
// find no cycle to take it.
void ferme_listes(dor32_win& w) {
  for (int i = 0; i < 3; ++i) {
    if (auto* l = dynamic_cast<var_dyn*>(w.listes[i].data())) {
      l->ferme_var_dyn();
      l->deleteLater();
    }
    w.listes[i] = nullptr;
    w.listes_ouvertes[i] = 0;
  }
}

// The frame's system menu, minimise and maximise boxes, taken away while the
// application is locked (as far as the window manager follows the hints).
void boites_cadre(bool presentes) {
  if (!cadre) return;
  constexpr Qt::WindowFlags boites = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
  const Qt::WindowFlags f = cadre->windowFlags();
  const bool retirees = (f & Qt::CustomizeWindowHint) && !(f & Qt::WindowMinimizeButtonHint);
  if (presentes != retirees) return;
  const bool visible = cadre->isVisible();
  // The frame has the window manager's own decorations otherwise.
  if (presentes) cadre->setWindowFlags(f & ~(Qt::CustomizeWindowHint | Qt::WindowTitleHint | boites));
  else cadre->setWindowFlags((f | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~boites);
  // A change of flags hides the window.
  if (visible) cadre->show();
}

void erreur_touche(dor32_win& w, const std::string& symbole) {
  platform::message_box(&w, QString::fromStdString(symbole), "Function Key Error", platform::MB_OK);
}

void statistiques() {
  if (projet().etat.load() != etat_run::en_marche) {
    charge_cpu();
    return;
  }
  const std::string duree = texte_duree(run().cycle.lecture_cycle.load(), false);
  if (tics_statistiques++ % 5 == 0) {
    charge_cpu();
    char uc[32];
    std::snprintf(uc, sizeof uc, "Uc[%.1f%%]", static_cast<double>(run().charge_uc));
    texte_uc = uc;
  }
  char texte0[96], texte2[96];
  std::snprintf(texte0, sizeof texte0, "%s [F%d] %s", duree.c_str(), projet().nombre_forcages.load(), texte_uc.c_str());
  std::snprintf(texte2, sizeof texte2, "P%d[%d<%dms] C%d[%d<%dms]S%d", run().cycle.retard_cycle.load(), run().cycle.dt_brut.load(),
                run().cycle.dt_max.load(), 0, -1, 0, 0);
  textes_barre_etat(texte0, texte2);
}

}  // namespace

void installe_services_fenetre() {
  run_installe();
  liaisons_run().vue_active = [] { return vue_active.load(); };
  installe_saisie_valeur();
  liaisons_run().arme_timer = [](int id, int ms) { arme_timer_principal(id, ms); };
  liaisons_run().ecriture_refusee = [](const std::string& chemin, const std::string& raison) {
    if (run().ecriture_signalee.exchange(true)) return;
    platform::post_to_gui([chemin, raison] {
      if (!fenetre_principale) return;
      platform::message_box(fenetre_principale,
                            QCoreApplication::translate("dor32_win", "The run cannot write\n%1\n%2\nIt goes on without this file.")
                                .arg(QString::fromStdString(chemin), QString::fromStdString(raison)),
                            QCoreApplication::translate("dor32_win", "Run"), platform::MB_OK | platform::MB_ICONWARNING);
    });
  };
  liaisons_run().sauve_retenues = [] {
    std::string raison;
    if (ecrit_dat(&raison) != 6 && !raison.empty()) liaisons_run().ecriture_refusee(fichier_annexe(".DAT"), raison);
  };
  liaisons_run().message_barre = [](const std::string& texte, int couleur) {
    platform::post_to_gui([texte, couleur] {
      if (barre_etat_existe()) message_gadget(platform::tr_text("messages", texte).toStdString(), couleur);
    });
  };
  // Page requests of the run thread are shown by the GUI thread.
  liaisons_run().affiche_vue = [](int vue) {
    platform::post_to_gui([vue] {
      liaisons_projet().affiche_vue(vue);
    });
  };
  liaisons_run().vue_empilee = [](int vue) {
    platform::post_to_gui([vue] {
      if (fenetre_principale) fenetre_principale->empile_vue(HISTO_SYNOPTIQUE, vue);
    });
  };
  liaisons_systeme().fixe_verrou = [](bool verrouille) {
    platform::post_to_gui([verrouille] {
      if (fenetre_principale && (projet().verrou_actif.load() != 0) != verrouille) verrou_appli(*fenetre_principale);
    });
  };
  installe_services_listes();
}

void affiche(int vue) {
  liaisons_projet().affiche_vue(vue);
}

// The view Stop shows again: the one of before the run, or the first synoptic
// page for a variables page, an empty program or anything below the pages.
int vue_apres_stop(int vue) {
  if (vue <= VUE_GRAPHIQUES || (vue > VUE_VARIABLES && vue <= VUE_PROGRAMMES)) return vue_page_synoptique(0);
  if (vue >= vue_programme(0) && vue <= vue_programme(nombre_programmes - 1) &&
      ligne_bloc(projet().bloc, vue - vue_programme(0), 0).code() == LIGNE_FIN)
    return vue_page_synoptique(0);
  return vue;
}

static void fin_stop(dor32_win& w);
static void suite_stop(dor32_win& w);
static void vues_apres_run(dor32_win& w);
// Stop has asked the thread to end; the tables are put back once it has.
static bool restauration_due = false;

void ordre_run(dor32_win& w) {
  if (projet().etat.load() != etat_run::edition || projet().nom.empty() || !projet().bloc) return;
  if (!zone_echange_partagee() || !zone_echange::slot_valide(slot_instance())) return;
  if (fil_run_existe()) {
    message_journal("Run Order", "refused: the last run has not ended", ERREUR);
    return;
  }
  if (run().analyse_frequence.load()) {
    message_journal("Run Order", "refused: the Bode sweep is running", ERREUR);
    return;
  }
  // Shift held at Run keeps the navigator away while running.
  const bool shift = platform::key_down(platform::VK_SHIFT);
  // Taken before the views close: a closing editor shows the view of before it.
  const int32_t vue_montree = w.vue_courante;
  if (!ferme_vues(true)) return;
  w.vue_avant_run = vue_montree;
  // Every jump must land on its label's line before the thread runs a list.
  if (const auto saut = resout_sauts_listes(projet().bloc)) {
    const std::string nom = platform::get_text(adresse_nom_programme(projet().bloc, saut->programme), taille_nom_page);
    char texte[128];
    std::snprintf(texte, sizeof texte, "Program %s Instruction=%d JUMP#%s", nom.c_str(), saut->ligne, saut->label.c_str());
    message_journal("UNRESOLVED JUMP", platform::cp1252_to_utf8(texte).c_str(), ERREUR);
    return;
  }
  const int non_compilee = run_pages_programmes();
  if (non_compilee >= 0) {
    const std::string nom = platform::get_text(adresse_nom_programme(projet().bloc, non_compilee), taille_nom_page);
    message_journal("Program validation is necessary", nom.c_str(), CONFIRMATION);
    montre_faute_run(w, non_compilee);
    return;
  }
  const entete_projet& e = entete(projet().bloc);
  run().role_partage = e.partage() & 3;
  run().mode_superviseur = (e.mode_marche() & 0x20) != 0;
  switch (role_reserve(run().role_partage)) {
    case issue_role::acceptee: break;
    case issue_role::mutex_absent: message_journal("Mutex not accessible", "(Share Data)", ERREUR); return;
    case issue_role::maitre_unique:
      message_journal("One Unic Master must be started first", "(Share Data)", ERREUR);
      return;
  }
  QThread::msleep(100);
  projet().etat = etat_run::run_accepte;
  message_journal("Run Order", info_systeme().c_str(), AVIS);
  if (!ferme_pour_run()) {
    if (run().role_partage.load() != 0) role_libere();
    projet().etat = etat_run::edition;
    return;
  }
  w.titre_fenetre();
  w.historique_vues.efface();
  run().double_touche = false;
  run_prepare([&w](const std::string& symbole) { erreur_touche(w, symbole); });
  partage_tables_run();
  traduit_pour_run();
  w.titre_fenetre();
  run_enregistrements();
  if (e.mode_marche() & 0x08) {
    run().affichage_formation = true;
    w.navigateur_hors_vue_run = true;
    w.place_vues();
    w.affiche_menu(MENU_RUN_FORM);
  } else {
    run().affichage_formation = false;
    if (!shift) w.construit_navigateur();
    w.place_vues();
    w.affiche_menu(MENU_RUN);
  }
  projet().etat = etat_run::demarrage;
  affiche(VUE_FONCTION_PRINCIPALE);
  affiche(vue_page_grafcet(0));
  run_situation_initiale();
  liaisons_run().strategie_run();
  for (int p = 0; p < nombre_programmes; ++p) affiche(vue_programme(p));
  // The synoptic page last shown (by the operator or a page request) comes back.
  affiche(vue_page_synoptique(((derniere_page_ima.load() % 16) + 16) % 16));
  message_journal(ligne_options().c_str(), "", CONFIRMATION);
  if (!run_lance()) {
    // The run ends before its thread began (run_lance put the tables back): the
    // drawing strategy, the role, the language and the menus of the edit state come
    // back as after a Stop, so that the edited page gets its page-size frame back.
    liaisons_run().fin_strategie();
    if (run().role_partage.load() != 0) role_libere();
    projet().etat = etat_run::tache_finie;
    vues_apres_run(w);
  }
}

void ordre_stop(dor32_win& w) {
  run().cycle.retard_cycle = 0;
  if (projet().verrou_actif.load()) {
    message_journal("Please UnLock Application", "", ERREUR);
    return;
  }
  if (projet().etat.load() == etat_run::tache_finie) {
    // A thread that did not end in time: Stop goes on once it has (timer 50000
    // comes back); the GUI never waits for it without a bound.
    if (fil_run_existe() || dialogue_courant) return;
    if (restauration_due) suite_stop(w);
    else fin_stop(w);
    return;
  }
  if (projet().etat.load() != etat_run::en_marche || dialogue_courant) return;
  const entete_projet& e = entete(projet().bloc);
  if (static_cast<int8_t>(e.periode_sauvegarde()) > 0) {
    tue_timer_principal(timer_sauvegarde);
    run().cycle.sauvegarde_demandee = false;
    liaisons_run().sauve_retenues();
  }
  // The views' open entries go into the ring while the run can still take them;
  // closing the views after the thread has ended would post them into nothing.
  avant_arret();
  if (!stop_demande([&w] { ferme_listes(w); })) return;
  restauration_due = true;
  if (fil_run_existe()) {
    w.timers().arm(timer_arret, 100);
    return;
  }
  suite_stop(w);
}

// Stop once the run thread has ended: the tables put back, then the views.
static void suite_stop(dor32_win& w) {
  restauration_due = false;
  stop_restaure();
  vues_apres_run(w);
}

// The edit state's language, navigator, views and menus once the run is over.
static void vues_apres_run(dor32_win& w) {
  retraduit_apres_run();
  run().affichage_formation = false;
  w.navigateur_hors_vue_run = false;
  fin_stop(w);
}

// Stop's last steps. A view that stays open keeps the run state (2): Stop given
// again then starts from here.
static void fin_stop(dor32_win& w) {
  if (!ferme_pour_run()) return;
  w.titre_fenetre();
  w.place_vues();
  w.construit_navigateur();
  projet().etat = etat_run::edition;
  affiche(vue_apres_stop(w.vue_avant_run));
  w.affiche_menu(MENU_STP);
  // An external stop is over only now: its bit is cleared, and the window closes.
  if (registre_arret_externe()) {
    arret_externe_fait();
    w.timers().arm(timer_fermeture, 250);
  }
}

void verrou_appli(dor32_win& w) {
  const bool verrouille = !projet().verrou_actif.load();
  projet().verrou_actif = verrouille ? 1 : 0;
  message_journal(verrouille ? UI_TEXT("messages", "Application Locked") : UI_TEXT("messages", "Application UnLocked"), "", NOTE);
  if (platform::Menu* m = w.menu(run().affichage_formation ? MENU_RUN_FORM : MENU_RUN))
    m->rename(CM_VERROU, verrouille ? "UnLock" : "Lock");
  boites_cadre(!verrouille);
  if (verrouille && cadre) cadre->showNormal();
}

std::function<void()> commande_controle_run(dor32_win& w, int id) {
  switch (id) {
    case CM_RUN: return [&w] { ordre_run(w); };
    case CM_STOP: return [&w] { ordre_stop(w); };
    case CM_VERROU:
      return [&w] {
        // The copy taken when the project was read.
        if (projet().bloc && entete(projet().bloc).octet_verrou() == copie_verrou_lue()) verrou_appli(w);
      };
    case CM_INIT_TEMPS:
    case CM_INIT_APPLI:
    case CM_INIT_CHRONO:
    case CM_RAZ_FORCAGE:
      return [id] {
        if (!projet().verrou_actif.load()) commande_poste(id, nullptr, 0);
      };
    case CM_LISTE_FORCAGE: return [&w] { liste_dyn_ouvre(w, LISTE_FORCEES); };
    default: return {};
  }
}

bool timer_controle_run(dor32_win& w, int id) {
  switch (id) {
    case timer_statistiques: statistiques(); return true;
    case timer_lance:
      w.timers().kill(id);
      if (projet().etat.load() != etat_run::edition) return true;
      if (!projet().fichier.empty() && platform::file_exists(chemin_projet())) {
        ordre_run(w);
      } else {
        // Never closes the program: Ctrl+F9 without a project only says why.
        platform::message_box(&w, "Indiquer l'application *.SIM en paramètre", "Lancement application",
                              platform::MB_OK | platform::MB_ICONWARNING);
        projet().fichier.clear();
      }
      return true;
    case timer_fermeture:
      w.timers().kill(id);
      if (projet().etat.load() == etat_run::edition && cadre) cadre->close();
      return true;
    case timer_arret:
      w.timers().kill(id);
      // A stop asked while a modal dialog is open waits for the dialog to close.
      if (projet().etat.load() == etat_run::en_marche && dialogue_courant) w.timers().arm(timer_arret, 100);
      else if (projet().etat.load() == etat_run::en_marche) ordre_stop(w);
      // A Stop whose thread is still ending comes back until it has ended.
      else if (projet().etat.load() == etat_run::tache_finie && restauration_due) {
        if (fil_run_existe() || dialogue_courant) w.timers().arm(timer_arret, 100);
        else ordre_stop(w);
      }
      return true;
    case timer_chrono:
      w.timers().kill(id);
      liaisons_projet().affiche_vue(VUE_CHRONO);
      return true;
    case timer_sauvegarde: run().cycle.sauvegarde_demandee = true; return true;
    case timer_double: run().double_touche = false; return true;
    default: return false;
  }
}

// The main window's services whose place was kept until run control came.
void priorites_regle() {
  if (projet().bloc) priorites_regle(entete(projet().bloc).priorite());
}
float charge_uc_actuelle() { return run().charge_uc; }
int nombre_forcages_actuel() { return projet().nombre_forcages.load(); }
bool cycle_en_retard() { return run().cycle.retard_cycle.load() != 0; }
