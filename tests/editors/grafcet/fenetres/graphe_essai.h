#pragma once
// A new project's block and a GRAFCET window over it, with the text entries
// answered by the test and the journal lines collected.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/grafcet/fenetres/grf_rens.h"
#include "editors/grafcet/fenetres/page_graphe.h"
#include "platform/gui_post.h"
#include "platform/qt/application.h"
#include "platform/qt/back_buffer.h"
#include "platform/qt/dc.h"
#include "runtime/run/run_en_cours.h"
#include "shell/fenetres/myedt.h"
#include "shell/palette.h"
#include "tests/editors/grafcet/grafcet_edition_essai.h"

class GrapheEssai : public GrafcetEdition {
 protected:
  void SetUp() override {
    GrafcetEdition::SetUp();
    platform::install_qt_gui_poster();
    remplit_palette();
    projet().verrou_dessin = &verrou;
    liaisons_page_graphe().saisie_texte = [this](QWidget*, const QString& titre, char* texte, int n) {
      titres_saisie.push_back(titre.toStdString());
      std::strncpy(texte, reponse_saisie.c_str(), static_cast<size_t>(n - 1));
      texte[n - 1] = 0;
    };
  }
  void TearDown() override {
    if (fenetre) {
      fenetre->CanClose();
      delete fenetre;
      fenetre = nullptr;
    }
    desinstalle_table("liaisons_page_graphe");
    platform::set_gui_poster(nullptr);
    GrafcetEdition::TearDown();
  }

  // The window at w x h (the view area: menu bar and client).
  page_graphe& ouvre(int w = 800, int h = 600) {
    fenetre = new page_graphe(nullptr, &verrou);
    fenetre->resize(w, h);
    fenetre->show();
    QApplication::processEvents();
    return *fenetre;
  }

  uint32_t pixel(int x, int y) {
    platform::BackBuffer::Pass passe(*fenetre->rendu().tampon, std::chrono::milliseconds(500));
    if (!passe) return 0xFFFFFFFF;
    return platform::to_colorref(passe.image().pixelColor(x, y));
  }
  QImage image() {
    platform::BackBuffer::Pass passe(*fenetre->rendu().tampon, std::chrono::milliseconds(500));
    return passe ? passe.image().copy() : QImage();
  }

  // Pixel corner and centre of a cell.
  point_grafcet coin(int x, int y) const {
    const geometrie_grafcet& g = fenetre->geometrie();
    return {gauche_colonne(g, x), haut_rangee(g, y)};
  }
  point_grafcet centre(int x, int y) const {
    const point_grafcet c = coin(x, y);
    return {c.x + fenetre->geometrie().cote / 2, c.y + fenetre->geometrie().cote / 2};
  }

  void souris(QEvent::Type genre, point_grafcet p, Qt::MouseButton bouton = Qt::LeftButton) {
    const QPointF q(p.x, p.y);
    QMouseEvent m(genre, q, fenetre->surface()->mapToGlobal(q), bouton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : bouton, Qt::NoModifier);
    QApplication::sendEvent(fenetre->surface(), &m);
  }
  void clic(int x, int y) {
    souris(QEvent::MouseButtonPress, centre(x, y));
    souris(QEvent::MouseButtonRelease, centre(x, y));
  }
  // A drag from a point a pixel before cell (x1, y1) to the far corner of (x2, y2).
  void glisse(int x1, int y1, int x2, int y2) {
    const point_grafcet a = coin(x1, y1), b = coin(x2 + 1, y2 + 1);
    souris(QEvent::MouseButtonPress, {a.x - 1, a.y - 1});
    souris(QEvent::MouseMove, {b.x, b.y});
    souris(QEvent::MouseButtonRelease, {b.x, b.y});
  }
  void touche(int vk, bool ctrl = false, bool shift = false) { fenetre->touche(vk, ctrl, shift); }

  // The cell dialog, when it opens, gets `texte` and OK (or Cancel); what it showed is kept.
  void repond_dialogue(const std::string& texte, bool ok = true) {
    QTimer::singleShot(0, [this, texte, ok] {
      auto* d = dynamic_cast<grf_rens*>(QApplication::activeModalWidget());
      if (!d) return;
      titre_dialogue = d->windowTitle().toStdString();
      texte_dialogue = d->champ()->text().toStdString();
      d->champ()->setText(QString::fromStdString(texte));
      d->CloseWindow(ok ? 1 : 2);
      if (d->isVisible()) d->CloseWindow(2);
    });
  }
  int compte(const std::string& titre, const std::string& texte = "") const {
    int n = 0;
    for (const ligne_vue& l : journal)
      if (l.titre == titre && (texte.empty() || l.texte == texte)) ++n;
    return n;
  }

  std::recursive_timed_mutex verrou;
  page_graphe* fenetre = nullptr;
  std::string reponse_saisie = "0";
  std::vector<std::string> titres_saisie;
  std::string titre_dialogue, texte_dialogue;
};
