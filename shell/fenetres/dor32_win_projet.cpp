// The main window's side of the project session: New, Open, Close, Save, Save as,
// what opening and closing ask of the window, and the timers of the session.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cctype>

#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/session_end.h"
#include "platform/qt/tr_text.h"
#include "platform/tr_text.h"
#include "shell/projet/fichier_sim.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/fenetres/dor32_wp.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/instances/session_instance.h"
#include "shell/journal/horloge.h"
#include "shell/journal/message_journal.h"
#include "shell/menus/commandes.h"
#include "shell/projet/fermeture_projet.h"
#include "shell/projet/liaisons_session.h"
#include "shell/projet/ouverture_projet.h"
#include "shell/projet/sauvegarde_instance.h"

namespace {

// Timer ids that timer_session handles. The run control code uses 30005 for its statistics timer
// and 45000 for its closing timer too. That is why timer_seconde returns false below: the id is
// passed on to the run-time handler.
constexpr int timer_seconde = 30005, timer_fermeture = 45000, timer_message_journal = 12001;
// Only marked here. tr_ translates the filter each time a dialog opens, so it follows the language
// in use at that moment.
const char* const filtre_projets = UI_TEXT("dor32_win", "TANDORIL Project (*.SIM)");

// The order in which Close visits the views.
constexpr vue_fenetre ordre_fermeture[] = {vue_chrono, vue_variables, vue_synoptique, vue_liste,
                                           vue_litteral, vue_grafcet, vue_fonctions, vue_scenario};

// A modal dialog that belongs to the view (opened from it) is open, or the view is
// busy with a long task of its own (its "occupee" property).
bool dialogue_de(QWidget* vue) {
  // A view that sets the "occupee" property counts as busy even with no dialog open. A view
  // without the property reads as false.
  if (vue->property("occupee").toBool()) return true;
  // The walk starts at the modal's parent, not at the modal itself. For a dialog whose parent
  // chain is dialog, view, main window, it meets the view and returns true. With no modal widget
  // open, the loop does not run.
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* w = modal ? modal->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (w == vue) return true;
  }
  return false;
}

// A cancelled dialog returns an empty string, which gives accepte false and an empty path.
choix_fichier choix(const QString& chemin) {
  choix_fichier c;
  c.accepte = !chemin.isEmpty();
  // The bytes of the name on disk, whatever its encoding.
  c.chemin = QFile::encodeName(chemin).toStdString();
  return c;
}

// Translates a text in the "dor32_win" context, the same context that UI_TEXT marks for
// filtre_projets.
QString tr_(const char* t) { return platform::tr_text("dor32_win", t); }

// Why Open refused a file, in the user's words.
QString texte_refus(const std::string& chemin, const refus_lecture& r) {
  // decodeName undoes the encodeName of choix, so the name is shown as it is on disk.
  const QString fichier = QFile::decodeName(QByteArray::fromStdString(chemin));
  switch (r.genre) {
    case refus_lecture::absent: return tr_("%1\ndoes not exist.").arg(fichier);
    case refus_lecture::illisible: return tr_("%1\ncannot be read.").arg(fichier);
    // arg(fichier, name) fills %1 and %2 in one call. The two following arg calls then fill %3 and
    // %4.
    case refus_lecture::section:
      return tr_("%1\nis damaged or is not a project: its section %2 (%3 records of %4 bytes) is cut short or out "
                 "of range.")
          .arg(fichier, QString::fromStdString(r.nom_section))
          .arg(r.nombre)
          .arg(static_cast<qulonglong>(r.taille_enregistrement));
    case refus_lecture::longueur:
      return tr_("%1\nis damaged: the file holds %2 bytes, but its sections end at %3 bytes.")
          .arg(fichier)
          .arg(static_cast<qulonglong>(r.taille_fichier))
          .arg(static_cast<qulonglong>(r.fin_sections));
    // No reason given: the switch falls through and only the file name is shown.
    case refus_lecture::aucun: break;
  }
  return fichier;
}

}  // namespace

// Two passes. The first pass refuses if any view except the variables view has a dialog or task of
// its own, so nothing closes unless every view can. With fermer false, only that check is made.
// The second pass closes only views that are flagged open and still exist, in ordre_fermeture
// order.
bool dor32_win::ferme_vues_fenetres(bool fermer) {
  for (vue_fenetre v : ordre_fermeture) {
    if (v != vue_variables && vues[v] && dialogue_de(vues[v])) return false;
  }
  if (!fermer) return true;
  for (vue_fenetre v : ordre_fermeture) {
    if (vues_ouvertes[v] && vues[v]) vues[v]->close();
  }
  return true;
}

// Each view is deleted at once, not through deleteLater, and its open flag is cleared. The
// navigator goes last.
void dor32_win::detruit_vues() {
  for (int v = 0; v < nombre_vues; ++v) {
    if (vues[v]) delete vues[v].data();
    vues_ouvertes[v] = 0;
  }
  detruit_navigateur();
}

namespace {

// A journal title in the program's language; a title that ends in a number
// (an index, a count) is translated without it.
// "5.5 (Bool/Int)", the typed text and the allowed types of a refused entry:
// each type name in the program's language.
std::string traduit_types(const std::string& t) {
  // Example "5.5 (Bool/Int)": ouvre is 3, liste is "Bool/Int", each name is translated, and the
  // result is "5.5 (" plus the translated Bool, "/", the translated Int and ")". A text without "
  // (" or without a final ')' comes back unchanged.
  const size_t ouvre = t.rfind(" (");
  if (ouvre == std::string::npos || t.back() != ')') return t;
  std::string liste = t.substr(ouvre + 2, t.size() - ouvre - 3), sortie;
  size_t debut = 0;
  while (true) {
    const size_t barre = liste.find('/', debut);
    // On the last name barre is npos, so the count is huge and substr takes the rest of liste.
    sortie += platform::tr_text("messages", liste.substr(debut, barre - debut)).toStdString();
    if (barre == std::string::npos) break;
    sortie += "/";
    debut = barre + 1;
  }
  return t.substr(0, ouvre + 2) + sortie + ")";
}

// Tries three forms in order: the whole text, then the type list of a refused entry, then the text
// without its last word when that word is a number. Example "Program 12": espace is 7, "12" is all
// hexadecimal digits, so "Program" is translated and " 12" is appended. A leading '-' is allowed,
// as in "Offset -3".
std::string traduit_message(const std::string& t) {
  if (t.empty()) return t;
  const std::string entier = platform::tr_text("messages", t).toStdString();
  if (entier != t) return entier;
  if (const std::string types = traduit_types(t); types != t) return types;
  const size_t espace = t.find_last_of(' ');
  // No last word, a trailing space or a leading space: the untranslated text is returned, because
  // entier equals t at this point.
  if (espace == std::string::npos || espace + 1 == t.size() || espace == 0) return entier;
  for (size_t i = espace + 1; i < t.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(t[i])) && !(i == espace + 1 && t[i] == '-')) return entier;
  return platform::tr_text("messages", t.substr(0, espace)).toStdString() + t.substr(espace);
}

}  // namespace

void dor32_win::installe_liaisons_session() {
  installe_traducteur_message(&traduit_message);
  installe_afficheur_message([this](const std::string& texte, int couleur, bool effacement) {
    message_gadget(texte, couleur);
    // A message that must be cleared arms the message timer for 2000 ms.
    if (effacement) timers_->arm(timer_message_journal, 2000);
  });

  liaisons_projet_t& p = liaisons_projet();
  // Reports the window's current size through the two out-parameters.
  p.taille_fenetre = [this](int& largeur, int& hauteur) {
    largeur = width();
    hauteur = height();
  };
  // Returns false without closing anything when a view is busy (see ferme_vues_fenetres).
  p.ferme_vues = [this] { return ferme_vues_fenetres(true); };
  // The widgets belong to the GUI thread; an end from another thread saves what the block holds.
  p.garde_saisies = [] {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) avant_sauvegarde();
  };
  // The first argument is not used. The current path is the dialog's starting name.
  p.dialogue_sauvegarde = [this](const std::string&, const std::string& chemin) {
    return choix(platform::save_file_dialog(this, QCoreApplication::translate("dor32_win", "Save as..."),
                                            QString::fromStdString(chemin), tr_(filtre_projets), "SIM"));
  };
  // The title is rebuilt after each save, so it shows the name the project was saved under.
  p.apres_sauvegarde = [this] { titre_fenetre(); };
  p.affiche_vue = [this](int id) { affiche_vue(id); };
  // The core's fixed texts are translated; a title that names a file is shown as it is.
  p.boite_message = [this](const std::string& texte, const std::string& titre, int style) {
    return platform::message_box(this, platform::tr_text("messages", texte), platform::tr_text("messages", titre),
                                 static_cast<unsigned>(style));
  };
  // The warning text comes from texte_refus, according to the kind of refusal.
  p.lecture_refusee = [this](const std::string& chemin, const refus_lecture& refus) {
    platform::message_box(this, texte_refus(chemin, refus), tr_("Open project"),
                          platform::MB_OK | platform::MB_ICONWARNING);
  };
  // The folder is decoded from its on-disk bytes, as in texte_refus.
  p.verrous_indisponibles = [this](const std::string& dossier, const std::string& raison) {
    platform::message_box(this,
                          tr_("No project can be opened: the folder of the program's locks\n%1\ncannot be used (%2).")
                              .arg(QFile::decodeName(QByteArray::fromStdString(dossier)), QString::fromStdString(raison)),
                          tr_("Open project"), platform::MB_OK | platform::MB_ICONERROR);
  };
  p.sauvegarde_echouee = [this](const std::string& cible, const std::string& raison) {
    platform::message_box(this,
                          tr_("The project cannot be saved as\n%1\n%2")
                              .arg(QFile::decodeName(QByteArray::fromStdString(cible)), QString::fromStdString(raison)),
                          tr_("Save"), platform::MB_OK | platform::MB_ICONWARNING);
  };

  liaisons_session_t& s = liaisons_session();
  // The dialog opens in the given folder. Cancelling gives accepte false through choix.
  s.dialogue_ouverture = [this](const std::string& dossier) {
    return choix(platform::open_file_dialog(this, QCoreApplication::translate("dor32_win", "Open project"),
                                            QString::fromStdString(dossier), tr_(filtre_projets)));
  };
  // Paints and timers go on; no command can start while Open waits.
  s.pompe = platform::pump_events;
  // Builds the tree, selects the graphics group, then shows its first child. Without a navigator
  // it shows VUE_GRAPHIQUES + 1. If premier_enfant returns 0, nothing is shown.
  s.construit_navigateur = [this] {
    construit_navigateur();
    selectionne_noeud(VUE_GRAPHIQUES, 0);
    if (const int32_t premiere = navigateur ? navigateur->premier_enfant(VUE_GRAPHIQUES) : VUE_GRAPHIQUES + 1)
      affiche_vue(premiere);
  };
  // MENU_ARRET maps to the stop menu and every other value to MENU_INI. The title follows the menu
  // change.
  s.installe_menu = [this](int m) {
    affiche_menu(m == MENU_ARRET ? MENU_STP : MENU_INI);
    titre_fenetre();
  };
  // Uses the check-only pass, so asking whether views are busy never closes one.
  s.vues_occupees = [this] { return !ferme_vues_fenetres(false); };
  s.detruit_vues = [this] { detruit_vues(); };
  s.titre_sans_projet = [] {
    // The title shown while no project is open.
    if (cadre) cadre->setWindowTitle(QString::fromUtf8("Oska®-Tandoril©Nexo32"));
  };
  s.execute_demande = [](demande_fenetre d) {
    // Requests are dropped while no frame exists.
    if (!cadre) return;
    switch (d) {
      case DEMANDE_PREMIER_PLAN:
        // A minimised or hidden frame is restored first, otherwise raise and activate would leave
        // it out of sight.
        if (cadre->isMinimized() || cadre->isHidden()) cadre->showNormal();
        cadre->raise();
        cadre->activateWindow();
        break;
      case DEMANDE_REDUCTION: cadre->showMinimized(); break;
      case DEMANDE_MASQUAGE: cadre->hide(); break;
      case DEMANDE_AGRANDISSEMENT: cadre->showMaximized(); break;
      case DEMANDE_FERMETURE: cadre->close(); break;
    }
  };
}

// Each action tests the state when it runs, not when it is built. New and Open need edition mode
// and no project name; Close and Save need edition mode and a name. An unknown id gives an empty
// function.
std::function<void()> dor32_win::commande_projet(int id) {
  switch (id) {
    case CM_NOUVEAU:
      return [this] {
        if (projet().etat.load() == etat_run::edition && projet().nom.empty()) commande_nouveau();
      };
    case CM_OUVRIR:
      return [this] {
        if (projet().etat.load() == etat_run::edition && projet().nom.empty()) ouvre_projet();
      };
    case CM_FERMER:
      return [this] {
        if (projet().etat.load() == etat_run::edition && !projet().nom.empty()) ferme_session();
      };
    case CM_ENREGISTRER:
    case CM_ENREGISTRER_SOUS:
      return [this, id] {
        if (projet().etat.load() == etat_run::edition && !projet().nom.empty()) {
          // Runs before the save, as garde_saisies does on the GUI thread.
          avant_sauvegarde();
          commande_enregistrer(id);
        }
      };
    default: return {};
  }
}

// Returns true when the timer is fully handled here. Returns false for other ids, and for
// timer_seconde, so the caller can pass them on.
bool dor32_win::timer_session(int id) {
  switch (id) {
    case timer_seconde:
      rafraichit_horloge();
      reponse_test_plantage();
      return false;  // the run-time part of the timer goes on
    case timer_fermeture:
      // Killed first, so the close happens only once.
      timers_->kill(id);
      // The frame closes only when the project is back in edition mode. In any other state, the
      // timer just stops.
      if (projet().etat.load() == etat_run::edition && cadre) cadre->close();
      return true;
    default: return false;
  }
}
