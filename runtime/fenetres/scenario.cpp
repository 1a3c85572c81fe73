/*
 * Provides the scenario view, a widget with its own menu bar whose commands close the view, edit
 * the project's scenario as text, load a text file into it, or open help. Editing converts the
 * scenario file to a .TXT next to the project, opens it in an editor, and converts it back when
 * editing succeeds. Loading converts a chosen <project>_*.TXT into the scenario after it has been
 * edited. The occupe_ flag, mirrored in the "occupee" property, blocks a second command and blocks
 * closing while one is running. enregistre_scenario registers the menu and the view's create and
 * refresh callbacks with the main window.
 */
#include "runtime/fenetres/scenario.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>

#include "platform/menu_table.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/menu_background.h"
#include "platform/qt/menus.h"
#include "platform/qt/message_box.h"
#include "shell/fenetres/editeur_texte.h"
#include "runtime/run/fichier_scenario.h"
#include "runtime/run/texte_scenario.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/navigateur/historique_vues.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/projet_ouvert.h"

namespace {

constexpr const char* contexte = "scenario";
QString tr_(const char* t) { return QCoreApplication::translate(contexte, t); }

constexpr platform::MenuItem menu_scenar[] = {
    {platform::MenuKind::Command, CM_SCENARIO_FERMER, QT_TRANSLATE_NOOP("scenario", "&Close")},
    {platform::MenuKind::Command, CM_SCENARIO_EDITER, QT_TRANSLATE_NOOP("scenario", "&Edit")},
    {platform::MenuKind::Command, CM_SCENARIO_CHARGER, QT_TRANSLATE_NOOP("scenario", "&Load")},
    {platform::MenuKind::Command, CM_SCENARIO_AIDE, QT_TRANSLATE_NOOP("scenario", "&Help")},
};
constexpr int page_aide = 108;

// The project file name without its last extension: "plant.prj" gives "plant", and a name without
// a dot is returned unchanged.
std::string base_projet() {
  std::string nom = projet().fichier;
  const size_t point = nom.rfind('.');
  if (point != std::string::npos) nom.resize(point);
  return nom;
}

}  // namespace

// Both paths are rebuilt from the open project on every call.
std::string scenario::chemin_scenario() { return nom_scenario(projet().dossier + "/" + projet().fichier); }
std::string scenario::chemin_texte() { return projet().dossier + "/" + base_projet() + ".TXT"; }

scenario::scenario(dor32_win* parent) : QWidget(parent), principale_(parent) {
  // Qt does not delete the widget on close; closeEvent schedules the deletion itself once CanClose
  // agrees.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAutoFillBackground(true);
  barre_ = new QMenuBar(this);
  // A non-native bar keeps the menu inside this widget.
  barre_->setNativeMenuBar(false);
  menu_ = std::make_unique<platform::Menu>("MENU_SCENAR", contexte);
  menu_->on_command([this](int id) { EvCommand(id); });
  menu_->on_enable([this](int id) { return EvCommandEnable(id); });
  menu_->attach(barre_);
  platform::menu_background(barre_, platform::page_menu_colour);
  setFocusPolicy(Qt::StrongFocus);
  // The main window's slot for this view is set to 1 here, to 2 by CanClose, and to 0 on
  // destruction if the window still lists this widget as the view.
  if (principale_) principale_->vues_ouvertes[vue_scenario] = 1;
}

scenario::~scenario() {
  if (principale_ && principale_->vues[vue_scenario] == this) principale_->vues_ouvertes[vue_scenario] = 0;
}

// One table serves both running and enabling. A command is enabled exactly when it maps to an
// action, and an unknown id yields an empty function that does nothing.
std::function<void()> scenario::commande(int id) {
  switch (id) {
    case CM_SCENARIO_FERMER: return [this] { close(); };
    case CM_SCENARIO_EDITER: return [this] { edite_scenario(); };
    case CM_SCENARIO_CHARGER: return [this] { charge_scenario(); };
    case CM_SCENARIO_AIDE:
      return [this] {
        if (principale_) principale_->ouvre_doc_pdf(page_aide);
      };
    default: return {};
  }
}

void scenario::EvCommand(int id) {
  if (auto action = commande(id)) action();
}

bool scenario::EvCommandEnable(int id) { return static_cast<bool>(commande(id)); }

// The text is read back once the user's editing is done: when the editor ends, or
// when the user says so after a terminal or the desktop's opener took the file.
bool scenario::edite_texte(const QString& chemin) {
  return edite_fichier_texte(this, chemin.toStdString(), platform::EditWait::editing);
}

// The text is read back only when editing reports success. A failed export is logged and no editor
// opens. The busy flag is cleared on every path.
void scenario::edite_scenario() {
  if (occupe_) return;
  occupe_ = true;
  setProperty("occupee", true);
  const QString texte = QString::fromStdString(chemin_texte());
  if (!scenario_vers_texte(chemin_scenario(), chemin_texte())) {
    message_journal("Scenario", (chemin_texte() + " cannot be written").c_str(), ERREUR);
  } else if (edite_texte(texte)) {
    texte_vers_scenario(chemin_texte(), chemin_scenario());
  }
  occupe_ = false;
  setProperty("occupee", false);
}

void scenario::charge_scenario() {
  if (occupe_) return;
  occupe_ = true;
  setProperty("occupee", true);
  const QString dossier = QString::fromStdString(projet().dossier);
  // The dialog starts in the project folder with a <base>_*.TXT pattern. The chosen file is opened
  // for editing first and converted only if editing succeeds. On success, the "loaded" line is
  // logged and kept for paintEvent.
  const QString choisi = platform::open_file_dialog(this, tr_("Load TXT file"),
                                                    dossier + "/" + QString::fromStdString(base_projet()) + "_*.TXT",
                                                    QStringLiteral("Fichiers TXT (*.TXT)"));
  if (!choisi.isEmpty() && QFileInfo::exists(choisi) && edite_texte(choisi) &&
      texte_vers_scenario(choisi.toStdString(), chemin_scenario())) {
    ligne_chargee_ = tr_("Scenario %1 loaded").arg(choisi);
    message_journal(ligne_chargee_.toUtf8().constData(), "", AVIS);
    update();
  }
  occupe_ = false;
  setProperty("occupee", false);
}

// The navigator node is selected only when the scenario is the active view, the project is not in
// transition and the navigator is built. Focus is taken in every case.
void scenario::active() {
  if (vue_active.load() == ACTIVE_SCENARIO && !en_transition(projet().etat.load()) && principale_ &&
      principale_->navigateur_construit)
    principale_->selectionne_noeud(VUE_OUTILS, VUE_SCENARIO - VUE_OUTILS);
  setFocus();
}

void scenario::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!ligne_chargee_.isEmpty()) {
    p.setPen(Qt::black);
    // The loaded line's baseline sits one font ascent below a point 5 pixels under the menu bar.
    p.drawText(50, barre_->height() + 5 + p.fontMetrics().ascent(), ligne_chargee_);
  }
}

void scenario::showEvent(QShowEvent*) {
  // The bar is resized to the widget's width each time the view is shown.
  barre_->setGeometry(0, 0, width(), barre_->sizeHint().height());
  montre_devant();
}

void scenario::montre_devant() {
  // The status-bar texts are set only in the edit state.
  if (projet().etat.load() == etat_run::edition) {
    texte_gadget(gadget_etat, tr_("Scenario").toStdString());
    texte_gadget(gadget_texte, "");
  }
  active();
}

void scenario::mousePressEvent(QMouseEvent*) { active(); }

// Refuses to close while a command runs. Otherwise it clears the active view, marks the slot as 2,
// resets the current view to -1 and closes the scenario's history entry.
bool scenario::CanClose() {
  if (occupe_) return false;
  vue_active = ACTIVE_AUCUNE;
  if (principale_) {
    principale_->vues_ouvertes[vue_scenario] = 2;
    principale_->vue_courante = -1;
    principale_->ferme_vue(HISTO_SCENARIO);
  }
  return true;
}

void scenario::closeEvent(QCloseEvent* e) {
  if (!CanClose()) {
    e->ignore();
    return;
  }
  e->accept();
  deleteLater();
}

void enregistre_scenario() {
  platform::register_menu("MENU_SCENAR", menu_scenar);
  // The creator receives the main window as parent. The refresh callback ignores its number and
  // flag and only repaints the scenario, bringing it to the front if it is visible.
  enregistre_vue(vue_scenario, {[](dor32_win& w) -> QWidget* { return new scenario(&w); },
                                [](QWidget* vue, int32_t, bool) {
                                  if (auto* s = dynamic_cast<scenario*>(vue)) {
                                    s->update();
                                    // Shown again from another view, it is the one in front.
                                    if (s->isVisible()) s->montre_devant();
                                  }
                                }});
}
