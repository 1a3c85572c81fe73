#include "shell/fenetres/dor32_win.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "platform/tr_text.h"
#include "platform/qt/application.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/printer.h"
#include "platform/qt/session_end.h"
#include "platform/qt/text_editor.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/barre_etat/couleurs_gadgets.h"
#include "shell/fenetres/liaisons_systeme_fenetre.h"
#include "shell/demarrage/a_propos.h"
#include "shell/demarrage/demarrage.h"
#include "shell/demarrage/timers_principaux.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win_bibliotheque.h"
#include "shell/fenetres/dor32_win_dictionnaire.h"
#include "shell/fenetres/dor32_win_run.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/fenetres/icone_programme.h"
#include "shell/fenetres/imprimante.h"
#include "shell/fenetres/mabarre.h"
#include "shell/fenetres/navigateur.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"
#include "shell/liaisons/liaison.h"
#include "shell/menus/commandes.h"
#include "shell/menus/menus_principaux.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/instances/session_instance.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/projet/ouverture_projet.h"
#include "shell/projet/sauvegarde_fin.h"
#include "runtime/run/clavier_run.h"
#include "runtime/run/fil_run.h"
#include "runtime/run/base_temps.h"

bool fenetre_peinte = false;
bool navigateur_cache = false;
int32_t largeur_navigateur = 0;
QPointer<QWidget> dialogue_courant;
std::string titre_cadre;

namespace {
constexpr int timer_run = 35000, timer_projet_demarrage = 40000, timer_message_journal = 12001;
}

dor32_win::dor32_win(options_demarrage options) : options_(options) {
  if (qgetenv("DOR32_SANS_A_PROPOS") == "1") options_.a_propos = false;
  setFocusPolicy(Qt::StrongFocus);
  // No navigator and no dialog yet. The printing service is made even without
  // a printer: it prints to a PDF file then.
  if (programme().mode_lancement != lancement::run_fenetre) {
    if (platform::printer_names().isEmpty()) message_journal("No printing", "No printer found...", AVIS);
    cree_imprimante(this);
  }
  enregistre_menus_principaux();
  for (int m = 0; m < 4; ++m) {
    menus_[m] = std::make_unique<platform::Menu>(noms_menus_principaux[m], contexte_menus);
    platform::Menu* menu = menus_[m].get();
    menu->on_command([this](int id) { EvCommand(id); });
    menu->on_enable([this](int id) { return EvCommandEnable(id); });
    menu->on_popup([menu](int id) {
      if (cadre) cadre->init_menu_popup(*menu, id);
    });
  }
  copie_verrou = 0;
  timers_ = new platform::WindowTimers(this, [this](int id) { timer_principal(id); });
  minuterie_principale = timers_;
  // Views asked for by the run thread come here too.
  liaisons_projet().affiche_vue = [this](int id) { affiche_vue(id); };
  installe_services_fenetre();
  installe_traduction_fenetre(*this);
}

dor32_win::~dor32_win() {
  platform::set_boxes_unattended(false);
  // The views and lists look at this window as they go (their open flags): they
  // go while it is still whole, not after, when the base class deletes its children.
  std::vector<QPointer<QObject>> enfants;
  for (QObject* enfant : children())
    if (enfant->isWidgetType()) enfants.emplace_back(enfant);
  for (const QPointer<QObject>& enfant : enfants) delete enfant.data();
  installe_afficheur_message(nullptr);
  liaisons_projet().affiche_vue = nullptr;
  if (minuterie_principale == timers_) minuterie_principale = nullptr;
  if (fenetre_principale == this) fenetre_principale = nullptr;
}

void dor32_win::SetupWindow() {
  // From here on a session end is heard; until the set-up is over it waits.
  platform::on_session_end([] {
    if (fenetre_principale) fenetre_principale->fin_de_session();
  });
  installe_liaisons_session();
  installe_liaisons_systeme_fenetre(cadre);
  barre_ = new mabarre;
  if (cadre) cadre->insere_barre(barre_);
  base_temps_init(1);
  rafraichit_horloge();
  if (cadre) cadre->setWindowIcon(icone_programme());
  affiche_menu(MENU_INI);
  titre_cadre = construit_titre_cadre(programme().version);
  programme().langue = "??";
  if (cadre) cadre->setWindowTitle(QString::fromUtf8(titre_cadre.c_str()));
  projet().etat = etat_run::edition;
  if (options_.a_propos) a_propos();
  noeud_courant.reset();
  timers_->arm(timer_projet_demarrage, 250);
  setFocus();
  prete_ = true;
  if (fin_demandee_) QTimer::singleShot(0, this, [this] { etape_fin_session(); });
}

void dor32_win::affiche_menu(menu_principal m) {
  menu_affiche_ = m;
  if (cadre) cadre->affiche_menu(menus_[m].get());
}

void dor32_win::place_vues() {
  largeur_client = width();
  hauteur_client = height();
  largeur_navigateur = (navigateur_cache || navigateur_hors_vue_run) ? 1 : largeur_client / 8;
  rect_vues_ = QRect(largeur_navigateur, 0, largeur_client - largeur_navigateur - 1, hauteur_client);
}

QRect dor32_win::rect_vues_ecran() const { return QRect(mapToGlobal(rect_vues_.topLeft()), rect_vues_.size()); }

void dor32_win::deplace_vues() {
  if (navigateur) navigateur->setGeometry(0, 0, largeur_navigateur, rect_vues_.height());
  static const vue_fenetre ordre[] = {vue_chrono, vue_liste, vue_litteral, vue_grafcet, vue_fonctions, vue_synoptique};
  for (vue_fenetre v : ordre) {
    if (vues_ouvertes[v] == 1 && vues[v]) vues[v]->setGeometry(rect_vues_);
  }
  if (navigateur_cache && vues_ouvertes[vue_synoptique] == 1 && vues[vue_synoptique]) vues[vue_synoptique]->raise();
  if (dialogue_courant) dialogue_courant->raise();
}

void dor32_win::resizeEvent(QResizeEvent*) {
  place_vues();
  deplace_vues();
}

void dor32_win::paintEvent(QPaintEvent*) {
  place_vues();
  deplace_vues();
  fenetre_peinte = true;
  if (navigateur_cache) titre_fenetre();
}

void dor32_win::titre_fenetre() {
  if (!cadre) return;
  cadre->stocke_geometrie(cadre->geometry());
  cadre->setWindowTitle(QString::fromUtf8(texte_titre_fenetre(titre_cadre).c_str()));
}

void dor32_win::keyPressEvent(QKeyEvent* e) {
  const int vk = platform::virtual_key(*e);
  const bool systeme = (e->modifiers() & Qt::AltModifier) || vk == platform::vk_function(10);
  if (projet().etat.load() == etat_run::en_marche && clavier_run(vk) != 0) return;
  if (!systeme && vk == platform::vk_function(9) && platform::key_down(platform::VK_CONTROL)) {
    timers_->arm(timer_run, 100);
    return;
  }
  QWidget::keyPressEvent(e);
}

std::function<void()> dor32_win::commande(int id) {
  switch (id) {
    case CM_A_PROPOS: return [this] { a_propos(); };
    case CM_SOMMAIRE_PDF:
      return [this] {
        if (!projet().verrou_actif) ouvre_doc_pdf(1);
      };
    case CM_RESET_MESSAGES: return [this] { reset_messages(); };
    case CM_QUITTER: return [this] { quitter(); };
    case CM_PRIORITE: return [this] { priorite(); };
    case CM_CHOIX_ECRAN: return [this] { choix_ecran(); };
    default: break;
  }
  if (id >= CM_INSTANCE_0 && id < CM_INSTANCE_0 + nombre_instances) return [this, id] { fenetre_instance(id - CM_INSTANCE_0); };
  if (auto action = commande_projet(id)) return action;
  if (auto action = commande_dictionnaire(*this, id)) return action;
  if (auto action = commande_bibliotheque(*this, id)) return action;
  return commande_controle_run(*this, id);
}

void dor32_win::EvCommand(int id) {
  if (auto action = commande(id)) action();
}

// "Select" of the run-time dictionary menu has no command: it is greyed.
bool dor32_win::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

void dor32_win::quitter() {
  if (projet().etat.load() != etat_run::edition || !cadre) return;
  cadre->close();
}

namespace {

// A modal dialog goes as its Cancel takes it (its own reject, so that the code
// that opened it sees a cancel and opens nothing after it); one that stays is hidden.
void ferme_modal(QWidget* modal) {
  if (auto* d = qobject_cast<QDialog*>(modal)) {
    d->reject();
    if (d->isVisible()) d->done(QDialog::Rejected);
  } else {
    modal->close();
  }
}

}  // namespace

void dor32_win::fin_de_session() {
  // Nobody is left to answer a box: one open, or one the closing brings, takes
  // its cautious answer, and a failed save goes to the rescue folder.
  platform::set_boxes_unattended(true);
  // One end at a time: its steps come back by themselves until it is over.
  if (fin_demandee_) return;
  fin_demandee_ = true;
  // The bound counts from the signal, which may have come while this thread was
  // in a wait (Stop's, for the run thread); an end asked otherwise counts from now.
  fixe_echeance_fin(platform::session_end_requested_at().value_or(std::chrono::steady_clock::now()) +
                    attente_fin_session);
  // Before the window is set up the request waits for it; a box of the set-up
  // (About) would keep it waiting, so it goes.
  if (!prete_) {
    if (QWidget* modal = QApplication::activeModalWidget()) ferme_modal(modal);
    return;
  }
  etape_fin_session();
}

void dor32_win::etape_fin_session() {
  // Every wait of the end, this pause between its steps included, takes no more
  // than what is left of its bound (attente_bornee), after which the session ends
  // as it can.
  const auto reprend = [this] {
    QTimer::singleShot(attente_bornee(std::chrono::milliseconds(25)), this, [this] { etape_fin_session(); });
  };
  const bool patience = !echeance_fin_passee();
  if (patience) {
    // Stop and Close wait for the modal dialogs and the open menus (each runs its
    // own loop): they are closed first, the one in front first.
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      return reprend();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ferme_modal(modal);
      return reprend();
    }
    // The waits for an external editor or for the project's script run under the
    // handler that started them (a press on the navigator, a preference, Open):
    // they end first, and the script is left to finish by itself.
    if (platform::editor_waits() > 0 || platform::program_waits() > 0) {
      platform::end_editor_waits();
      platform::end_program_waits();
      return reprend();
    }
    // A closed dialog's loop returns to the code that opened it, which goes on with
    // its windows (and deletes the dialog): nothing closes under it until it, and
    // every loop around it, has returned.
    if (platform::nested_event_loops() > 0) return reprend();
    // A Run that is starting or a Stop under way is let reach a state that Stop
    // and Close know; leaving now would skip the close.
    if (en_transition(projet().etat.load()) && projet().etat.load() != etat_run::tache_finie) return reprend();
  }
  if (!arret_fin_session_) {
    arret_fin_session_ = true;
    message_journal("Session end", "", AVIS);
    projet().session_finissante = true;
    timers_->kill(timer_projet_demarrage);
    timers_->kill(timer_run);
    // The user lock keeps an operator from stopping the run, not the system.
    projet().verrou_actif = 0;
    if (projet().etat.load() == etat_run::en_marche) ordre_stop(*this);
  }
  // A run thread that Stop gave up waiting for (it waits for the registry's lock,
  // say) is waited for: nothing it uses may go before it has ended.
  if (projet().etat.load() == etat_run::tache_finie && !fil_run_existe()) ordre_stop(*this);
  // The start-up project's name is known before it is open: only an open one closes.
  if (slot_instance() < 0) {
    projet().nom.clear();
    projet().fichier.clear();
  }
  // Close gives up when the registry's lock is not had in time: it is tried again.
  if (projet().etat.load() == etat_run::edition && !projet().nom.empty()) ferme_session(true);
  const bool sous_une_boucle = platform::nested_event_loops() > 0;
  if (projet().nom.empty() && !sous_une_boucle) {
    if (cadre) cadre->close();
    else QCoreApplication::quit();
    return;
  }
  // The waits of this step may have reached the bound: the end then comes now.
  if (!echeance_fin_passee()) return reprend();
  fin_session_forcee();
}

void dor32_win::fin_session_forcee() {
  const char* raison = fil_run_existe()                     ? UI_TEXT("messages", "The run did not end")
                       : platform::nested_event_loops() > 0 ? UI_TEXT("messages", "A wait did not end")
                                                            : UI_TEXT("messages", "The registry's lock was not had");
  // The project is saved (or rescued) whatever kept it from closing. The program
  // then ends here and now: the run thread or the code under an open loop still
  // uses the project block and the mutexes, which returning from main would free.
  sauve_avant_fin("Session end", raison);
  // A test drives the events itself (no main loop): a quiet end would pass it.
  if (!platform::main_loop_running()) std::abort();
  platform::end_process_now(0);
}

bool dor32_win::CanClose() {
  if (projet().etat.load() != etat_run::edition) {
    message_journal("RUN mode actif", "---> menu STOP...", ERREUR);
    return false;
  }
  if (!projet().nom.empty()) ferme_session();
  for (int32_t ouverte : vues_ouvertes) {
    if (ouverte) return false;
  }
  if (!projet().nom.empty()) return false;

  // From here on the gadgets paint nothing and core code finds no main window.
  // The menus go with the window: a menu command may be what is closing it.
  installe_afficheur_message(nullptr);
  libere_bloc_projet();
  barre_etat_creee(false);
  minuterie_principale = nullptr;
  fenetre_principale = nullptr;
  return true;
}

void dor32_win::timer_principal(int id) {
  switch (id) {
    case timer_effacement_message:
      // Not killed: it repeats harmlessly until the gadget arms it again.
      message_gadget("", couleur_gadget_initiale);
      return;
    case timer_message_journal:
      timers_->kill(id);
      message_gadget("", couleur_gadget_initiale);
      return;
    case timer_projet_demarrage: {
      timers_->kill(id);
      const bool a_ouvrir = !projet().nom.empty() && platform::file_exists(projet().dossier + "/" + projet().fichier);
      // Windows paints a new window before its first timer fires; a busy desktop
      // may paint it later: the start-up project waits for that paint instead of
      // being dropped, which left the program idle on no project.
      if (a_ouvrir && !fenetre_peinte) {
        timers_->arm(timer_projet_demarrage, 250);
        return;
      }
      if (a_ouvrir && ouvre_projet_demarrage()) {
        timers_->arm(timer_run, 250);
      } else {
        projet().nom.clear();
        projet().fichier.clear();
      }
      // Every window has registered by now, and the start-up project's journal
      // is open: what no window installed is said there.
      journalise_liaisons_manquantes();
      return;
    }
    default:
      if (timer_session(id)) return;
      timer_controle_run(*this, id);
      return;
  }
}
