/*
 * Builds the main frame as a QMainWindow whose central widget stacks the client window above any
 * bar added later, and keeps that frame tied to one monitor. Each move runs suit_ecran, which
 * finds the monitor under the frame. When that monitor has changed, suit_ecran stores it in
 * programme().ecran_courant and place_sur_ecran re-places the frame, maximised, on it. geometrie_
 * holds the rectangle the frame returns to: while projet().verrou_actif is set, moves and resizes
 * are undone through retour_si_verrou and the screen is not followed. The instance and language
 * pop-ups are rebuilt each time they open, and a close request must pass the lock, the run state
 * and the main window.
 */
#include "shell/fenetres/dor32_wp.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/menus.h"
#include "shell/demarrage/table_ecrans.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/mabarre.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/menus/commandes.h"
#include "shell/instances/session_instance.h"
#include "shell/dictionnaire/traduction.h"

// The client gets stretch 1 and bars inserted later get stretch 0, so the client takes all the
// height the bars leave; zero margins and spacing keep it flush with the frame.
dor32_wp::dor32_wp(const QString& titre, dor32_win* client) {
  setWindowTitle(titre);
  zone_ = new QWidget(this);
  auto* l = new QVBoxLayout(zone_);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(client, 1);
  setCentralWidget(zone_);
}

// The static_cast relies on zone_ having been given a QVBoxLayout in the constructor; each bar is
// appended below the client and below any earlier bar.
void dor32_wp::insere_barre(mabarre* barre) { static_cast<QVBoxLayout*>(zone_->layout())->addWidget(barre, 0); }

void dor32_wp::affiche_menu(platform::Menu* menu) {
  // A null menu leaves the menu bar as it is.
  if (menu) menu->attach(menuBar());
}

void dor32_wp::init_menu_popup(platform::Menu& menu, int popup_id) {
  if (popup_id == CM_POPUP_FENETRE) {
    // Every instance slot is cleared first, so names from an earlier opening do not stay behind.
    for (int i = 0; i < nombre_instances; ++i) menu.delete_item(CM_INSTANCE_0 + i);
    std::vector<std::string> noms;
    // When noms_instances fails, the pop-up is left with no instance items. An empty name skips
    // its slot, and names beyond nombre_instances are ignored.
    if (noms_instances(50, noms)) {
      for (int i = 0; i < nombre_instances && i < static_cast<int>(noms.size()); ++i) {
        if (!noms[static_cast<size_t>(i)].empty()) {
          menu.insert_item(CM_POPUP_FENETRE, CM_INSTANCE_0 + i, QString::fromStdString(noms[static_cast<size_t>(i)]));
        }
      }
    }
  } else if (popup_id == CM_POPUP_DICO_STP || popup_id == CM_POPUP_DICO_RUN) {
    // Every language id the menu may hold, so a dictionary that lost languages
    // leaves no stale item.
    for (int i = 0; i < 20; ++i) menu.delete_item(CM_LANGUE_0 + i);
    std::vector<std::string> langues = langues_dictionnaire();
    for (size_t i = 0; i < langues.size() && i < 20; ++i) {
      // Item i takes id CM_LANGUE_0 + i, in the order the dictionary lists the languages, and is
      // checked when it equals programme().langue; languages past the twentieth get no item.
      menu.insert_item(popup_id, CM_LANGUE_0 + static_cast<int>(i),
                       QString::fromStdString("[" + langues[i] + "]"), langues[i] == programme().langue);
    }
  }
}

void dor32_wp::place_sur_ecran(int i) {
  // An out-of-range index does nothing, leaving geometrie_ and the window unchanged.
  if (i < 0 || i >= programme().nombre_ecrans) return;
  const zone_ecran& e = programme().ecrans[i];
  geometrie_ = QRect(e.x, e.y, e.largeur, e.hauteur);
  // The maximised flag is dropped before setGeometry and set again after, so the frame ends up
  // maximised on the new screen rather than on the one it left.
  setWindowState(windowState() & ~Qt::WindowMaximized);
  setGeometry(geometrie_);
  setWindowState(windowState() | Qt::WindowMaximized);
  // The gadgets are a third of the frame wide.
  if (fenetre_principale && fenetre_principale->barre()) {
    // Each of the three gadgets recomputes its size hint, because the frame width has just
    // changed.
    for (int g = 0; g < 3; ++g) fenetre_principale->barre()->gadget(g)->updateGeometry();
  }
}

void dor32_wp::suit_ecran() {
  // Nothing is followed before the main window has a view width, or while en_transition holds for
  // the project's current state.
  if (!fenetre_principale || fenetre_principale->largeur_vues() <= 0 || en_transition(projet().etat.load())) return;
  QRect g = frameGeometry();
  int i = ecran_du_cadre(g.x(), g.y(), g.width(), g.height());
  // ecran_courant is updated before place_sur_ecran, so the move that its setGeometry causes finds
  // the same screen and does not re-place the frame again. A negative index is ignored.
  if (i >= 0 && i != programme().ecran_courant) {
    programme().ecran_courant = i;
    place_sur_ecran(i);
  }
  // The main window is repainted after every tracked move, whether or not the screen changed.
  fenetre_principale->update();
}

void dor32_wp::retour_si_verrou() {
  // The window manager moves and sizes the frame itself; while locked the frame
  // goes back to where it was.
  if (!geometrie_.isValid() || geometry() == geometrie_ || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
    return;
  // Queued with zero delay, the restore runs after the window system has finished the current move
  // or resize, and the lock is checked again in case it was lifted in the meantime.
  QTimer::singleShot(0, this, [this] {
    if (projet().verrou_actif) setGeometry(geometrie_);
  });
}

void dor32_wp::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // While locked, a move is undone and the screen is not followed, so a locked frame never changes
  // ecran_courant.
  if (projet().verrou_actif) {
    retour_si_verrou();
    return;
  }
  suit_ecran();
}

void dor32_wp::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // Resizes never call suit_ecran; only a move can change the screen.
  if (projet().verrou_actif) retour_si_verrou();
}

void dor32_wp::closeEvent(QCloseEvent* e) {
  // Closing is refused while locked or running; otherwise the main window decides.
  if (projet().verrou_actif || projet().etat.load() != etat_run::edition || !fenetre_principale || !fenetre_principale->CanClose()) {
    e->ignore();
    return;
  }
  e->accept();
}
