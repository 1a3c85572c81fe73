#pragma once
// A page window being edited, with the valves drawn as plain rectangles in
// their fill colour, and the mouse, keys and wheel as a user sends them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "page_essai.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/liaisons_page_ima.h"

namespace essai_edition {

constexpr uint32_t blanc = 0xFFFFFF, vert = 0x00FF00;

// Draws the frame's corners with whatever pen and brush the dc holds at that moment, so the
// object's look comes from the caller's setup alone.
inline void rectangle_plein(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

inline void souris(page_ima& p, QEvent::Type t, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier,
                   Qt::MouseButton bouton = Qt::LeftButton) {
  // A press reports the chosen button as held, while a release reports no button held.
  const Qt::MouseButtons tenus = t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ? Qt::NoButton : bouton;
  // A move reports no button of its own but the left button held, so every move here reads as a
  // drag. Moves ignore `bouton`.
  QMouseEvent e(t, QPointF(x, y), p.surface()->mapToGlobal(QPointF(x, y)), t == QEvent::MouseMove ? Qt::NoButton : bouton,
                t == QEvent::MouseMove ? Qt::LeftButton : tenus, m);
  QApplication::sendEvent(p.surface(), &e);
}

inline void clic(page_ima& p, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
  souris(p, QEvent::MouseButtonPress, x, y, m);
  souris(p, QEvent::MouseButtonRelease, x, y, m);
}

// Press, two moves, release. The first move goes to the integer midpoint, so glisse(p, 10, 20, 51,
// 60) passes through (30, 40).
inline void glisse(page_ima& p, int x0, int y0, int x1, int y1) {
  souris(p, QEvent::MouseButtonPress, x0, y0);
  souris(p, QEvent::MouseMove, (x0 + x1) / 2, (y0 + y1) / 2);
  souris(p, QEvent::MouseMove, x1, y1);
  souris(p, QEvent::MouseButtonRelease, x1, y1);
}

inline void touche(page_ima& p, int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, cle, m);
  QApplication::sendEvent(&p, &e);
}

// A vertical angle delta of d at client point (5, 5), with no pixel delta.
inline void roulette(page_ima& p, int d, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWheelEvent e(QPointF(5, 5), p.surface()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, d), Qt::NoButton, m,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(p.surface(), &e);
}

// The fixture: valves (104) drawn as rectangles, the window's stand-ins reset after.
struct page_editee : ::testing::Test {
  // Both bounds are 104, so only the valve type gets rectangle_plein.
  void SetUp() override { enregistre_dessin(104, 104, rectangle_plein); }
  void TearDown() override {
    liaisons_page_ima().choix_type = nullptr;
    liaisons_page_ima().proprietes = nullptr;
    liaisons_page_ima().saisie_texte = nullptr;
    liaisons_page_ima().lance_objet3d = nullptr;
  }
  page_essai essai;
  // Object i of the given page, read straight from the project block rather than from the window's
  // working copies.
  objet_graphique& lu(int i, int page = 0) { return objet_bloc(projet().bloc, page, i); }
  // Needs essai.ouvre() first, because fenetre stays null until then.
  etat_page& etat() { return essai.fenetre->rendu().etat; }
  // The text entry answers `reponse` and keeps what it was asked.
  void repond(const char* reponse) {
    // Only the pointer `reponse` is captured, so the string must outlive the test. String literals
    // do.
    liaisons_page_ima().saisie_texte = [this, reponse](QWidget*, const char* titre, char* texte, int n) {
      demande = titre;
      // Records the proposed text before snprintf overwrites it. snprintf writes at most n bytes
      // with the terminator, so a longer answer is cut short.
      propose = texte;
      std::snprintf(texte, n, "%s", reponse);
      return 1;
    };
  }
  std::string demande, propose;
};

}  // namespace essai_edition
