#include "editors/fonctions/fenetres/bode_trace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>

#include "editors/fonctions/fenetres/dessin_bode.h"
#include "editors/fonctions/fenetres/dessin_fonctions.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/outil_bode.h"
#include "platform/qt/message_box.h"
#include "platform/qt/session_end.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/run/fil_run.h"
#include "shell/barre_etat/barre_etat.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"

namespace {

QString tr_bode(const char* t) { return QCoreApplication::translate("bode_trace", t); }

// The share of the event loop a slice of the sweep takes before the windows get theirs.
constexpr int tranche_ms = 15;
constexpr int64_t echantillons_par_essai = 256;

// While the sweep runs nothing but Esc reaches a window: no key, click, shortcut
// or close can reach the blocks, the project or Run; paints, timers and the
// rest go on.
class garde_balayage : public QObject {
 public:
  explicit garde_balayage(balayage_bode& b) : balayage_(b) { qApp->installEventFilter(this); }
  ~garde_balayage() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) balayage_.arrete();
        return true;
      case QEvent::ShortcutOverride:
        e->accept();  // taken as a plain key, which is then dropped
        return true;
      case QEvent::Close:
        e->ignore();
        return true;
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::Drop:
        return true;
      default: return false;
    }
  }

 private:
  balayage_bode& balayage_;
};

void progression(const balayage_bode& b) {
  char t[160];
  std::snprintf(t, sizeof t, tr_bode("Bode %d/%d  W(Rd/s)=%.5f  [Esc] stops").toUtf8().constData(),
                b.frequences_faites() + 1, b.frequences_prevues(), b.omega());
  texte_gadget(gadget_texte, t);
}

// A drawing pass on the diagram of the page's buffer, its origin at the diagram's corner.
template <typename F>
void dessine(page_fonction& page, F&& f) {
  rendu_fonctions& r = page.rendu();
  platform::BackBuffer::Pass passe(*r.tampon, std::chrono::milliseconds(2000));
  if (!passe) return;
  platform::Dc dc(passe.image());
  dc.set_viewport_org(r.diagramme.gauche, r.diagramme.haut);
  f(dc, passe.image());
  r.tampon->invalidate(QRect(0, 0, r.largeur, r.hauteur));
}

// Runs the sweep in slices until it is done, the windows served in between.
void balaye(balayage_bode& b) {
  garde_balayage garde(b);
  QEventLoop boucle;
  QTimer tranches;
  tranches.setInterval(0);
  QObject::connect(&tranches, &QTimer::timeout, &boucle, [&] {
    // The end of the session stops the sweep as Esc does: its close waits for this loop.
    if (platform::session_end_requested()) b.arrete();
    QElapsedTimer temps;
    temps.start();
    while (b.avance(echantillons_par_essai) && temps.elapsed() < tranche_ms) {
    }
    if (b.fini()) boucle.quit();
  });
  tranches.start();
  if (!b.fini()) boucle.exec();
}

}  // namespace

void bode_trace(page_fonction& page, int bloc) {
  if (projet().etat.load() != etat_run::edition || !projet().bloc || fil_run_existe()) return;
  if (page.edition().mode != MODE_BLOCS) return;
  bloc_fonction* table = table_blocs_projet();
  const int nombre = page.edition().nombre_blocs;
  if (bloc < 0 || bloc >= nombre) return;

  const int reponse = platform::message_box(&page, tr_bode("Saturations ?"), tr_bode("Bode Diagram"),
                                            platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (reponse == platform::IDCANCEL) return;
  const int generateur = generateur_bode(table, nombre, bloc);
  if (generateur < 0) {
    signale_refus_bode(refus_bode::connexions);
    return;
  }
  const parametres_bode p = lit_parametres_bode(table[generateur], table[bloc]);
  const plan_bode plan = planifie_bode(p);
  if (plan.refus != refus_bode::aucun) {
    signale_refus_bode(plan.refus);
    return;
  }

  page.edition().mode = MODE_BODE_BALAYAGE;
  dessine(page, [&](platform::Dc& dc, QImage& image) {
    image.fill(platform::to_qcolor(couleur_palette(WHITE)));
    dessine_cadre_bode(dc, plan.axes, p.amplitude);
  });
  {
    balayage_bode b(table, nombre, generateur, bloc, p, plan.axes, reponse == platform::IDNO);
    enregistre_surveillance(b);
    b.sur_mesure = [&](const mesure_bode& m) {
      dessine(page, [&](platform::Dc& dc, QImage&) { dessine_mesure_bode(dc, m); });
      if (b.frequences_faites() < b.frequences_prevues()) progression(b);
    };
    progression(b);
    balaye(b);
  }
  texte_gadget(gadget_texte, "");

  const rectangle_entier& d = page.rendu().diagramme;
  {
    platform::BackBuffer::Pass passe(*page.rendu().tampon, std::chrono::milliseconds(2000));
    if (passe) page.diagramme = passe.image().copy(d.gauche, d.haut, largeur_bode, hauteur_bode);
  }
  page.edition().mode = MODE_BODE_DIAGRAMME;
  page.expose();
}
