#include "shell/fenetres/liaisons_systeme_fenetre.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <mutex>

#include "platform/gui_post.h"
#include "platform/pointer.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"

namespace {

// The frame and the cursor as the GUI thread last saw them.
struct vu_par_l_interface {
  std::mutex garde;
  placement_cadre cadre;
  int affichage = affichage_normal;
  int32_t x = 0, y = 0;
  bool curseur_connu = false;
  // The synoptic page window's client origin on the screen, while it is shown.
  QPoint origine_synoptique;
  bool synoptique_montre = false;
};

vu_par_l_interface& vu() {
  static vu_par_l_interface v;
  return v;
}

int affichage_de(const QWidget& w) {
  if (!w.isVisible()) return affichage_cache;
  if (w.isMinimized()) return affichage_reduit;
  if (w.isMaximized()) return affichage_agrandi;
  return affichage_normal;
}

void releve_cadre(const QWidget& w) {
  const QRect g = w.frameGeometry();
  std::lock_guard<std::mutex> garde(vu().garde);
  vu().cadre = {g.x(), g.y(), g.width(), g.height()};
  vu().affichage = affichage_de(w);
}

QWidget* vue_synoptique_principale() {
  return fenetre_principale ? fenetre_principale->vues[vue_synoptique].data() : nullptr;
}

void releve_synoptique() {
  QWidget* v = vue_synoptique_principale();
  const bool montre = v && v->isVisible();
  const QPoint o = montre ? v->mapToGlobal(QPoint(0, 0)) : QPoint();
  std::lock_guard<std::mutex> garde(vu().garde);
  vu().synoptique_montre = montre;
  vu().origine_synoptique = o;
}

void releve_curseur(QPoint p) {
  std::lock_guard<std::mutex> garde(vu().garde);
  vu().x = p.x();
  vu().y = p.y();
  vu().curseur_connu = true;
}

// Follows the frame's moves and states, and the mouse anywhere in the program.
class suivi : public QObject {
 public:
  suivi(QWidget* cadre) : QObject(cadre), cadre_(cadre) {
    cadre->installEventFilter(this);
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseMove: releve_curseur(static_cast<QMouseEvent*>(e)->globalPosition().toPoint()); break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowStateChange:
        if (o == cadre_ && cadre_) releve_cadre(*cadre_);
        // The page window moves with the frame and with the view area.
        if ((o == cadre_ && cadre_) || (o->isWidgetType() && o == vue_synoptique_principale())) releve_synoptique();
        break;
      default: break;
    }
    return false;
  }

 private:
  QPointer<QWidget> cadre_;
};

}  // namespace

void installe_liaisons_systeme_fenetre(QWidget* cadre) {
  if (!cadre) return;
  new suivi(cadre);
  releve_cadre(*cadre);
  releve_curseur(QCursor::pos());
  QPointer<QWidget> c(cadre);
  auto& s = liaisons_systeme();
  s.placement = [] {
    std::lock_guard<std::mutex> garde(vu().garde);
    return vu().cadre;
  };
  s.etat_affichage = [] {
    std::lock_guard<std::mutex> garde(vu().garde);
    return vu().affichage;
  };
  s.place_cadre = [c](const placement_cadre& p, int32_t ecran, bool, bool) {
    {
      // The next call of this cycle already sees where the frame goes.
      std::lock_guard<std::mutex> garde(vu().garde);
      vu().cadre = p;
    }
    platform::post_to_gui([c, p, ecran] {
      if (ecran >= 0 && ecran < max_ecrans) programme().ecran_courant = ecran;
      if (!c) return;
      if (c->isMaximized() || c->isMinimized()) c->showNormal();
      // The view area follows the frame's size.
      c->resize(c->size() + QSize(p.largeur, p.hauteur) - c->frameGeometry().size());
      c->move(p.x, p.y);
      c->show();
      releve_cadre(*c);
    });
  };
  s.origine_synoptique = [](int32_t& x, int32_t& y) {
    std::lock_guard<std::mutex> garde(vu().garde);
    x = vu().origine_synoptique.x();
    y = vu().origine_synoptique.y();
    return vu().synoptique_montre;
  };
  // The display server knows the pointer wherever it is; without one, where
  // this program's windows last saw it.
  s.position_curseur = [](int32_t& x, int32_t& y) {
    if (platform::pointer_position(x, y)) return true;
    std::lock_guard<std::mutex> garde(vu().garde);
    x = vu().x;
    y = vu().y;
    return vu().curseur_connu;
  };
  s.deplace_curseur = [](int32_t x, int32_t y) {
    releve_curseur(QPoint(x, y));
    if (platform::move_pointer(x, y)) return;
    platform::post_to_gui([x, y] { QCursor::setPos(x, y); });
  };
}
