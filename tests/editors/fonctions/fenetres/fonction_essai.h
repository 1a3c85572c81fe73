/*
 * Fixture for function page window tests. Each test gets a new project block in edit state, with
 * journal lines and message boxes captured into vectors instead of shown. Tests build blocks with
 * ajoute and lie, open the page with ouvre, drive it through Qt events sent directly to its
 * widgets and read pixels from the back buffer. TearDown removes every hook and resets the run and
 * the project, so the next test starts blank.
 */
#pragma once
// A project block and a function page window of 700 x 510 over it (cells of
// 100 x 100 from (50, 50) of the client area), with the mouse and keys sent as
// Qt events and the pixels read in the back buffer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/fenetres/service_run_fonctions.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/bloc_projet.h"
#include "platform/gui_post.h"
#include "platform/qt/application.h"
#include "platform/qt/back_buffer.h"
#include "platform/qt/message_box.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/liaisons_run.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
// Declared here: shell/palette.h and the object bitmaps name their colours alike.
void remplit_palette();

// One captured journal line or message box.
struct ligne_journal_vue {
  std::string titre, texte;
};

class FonctionEssai : public ::testing::Test {
 public:
  void SetUp() override {
    platform::install_qt_gui_poster();
    remplit_palette();
    // The fixture owns the block, and the project only points at it, so tables_vers_projet runs
    // after the block and its state are in place.
    bloc.reset(alloue_bloc_projet());
    projet().bloc = bloc.get();
    projet().etat = etat_run::edition;
    projet().verrou_dessin = &verrou;
    tables_vers_projet();
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.push_back({t, x}); });
    // Every message box answers OK at once, so a modal box never blocks the test; its caption and
    // text are kept in boites.
    platform::set_message_box_hook([this](const QString& texte, const QString& titre, unsigned) {
      boites.push_back({titre.toStdString(), texte.toStdString()});
      return platform::IDOK;
    });
  }
  void TearDown() override {
    // The page is asked to close before it is deleted, and the hooks and tables are removed before
    // the run and the project are reset. The GUI poster is removed last.
    if (page) {
      page->CanClose();
      delete page;
    }
    installe_temoin_journal(nullptr);
    platform::set_message_box_hook({});
    desinstalle_table("liaisons_page_fonction");
    desinstalle_table("liaisons_run");
    projet().etat = etat_run::edition;
    run_neuf();
    projet_neuf();
    platform::set_gui_poster(nullptr);
  }

  // The project's function block table, from entry 0.
  static bloc_fonction* table() { return &bloc_fonction_bloc(projet().bloc, 0); }
  static bloc_fonction& B(int i) { return table()[i]; }
  static int nombre() { return compte_blocs(table()); }
  // The table index of the block at that cell on that page, searched among the counted blocks.
  static int en(int cellule, int32_t page = 0) { return cherche_bloc_niveau(table(), nombre(), page, cellule); }

  bloc_fonction& ajoute(int16_t type, int cellule, int32_t page = 0, const char* libelle = nullptr) {
    // The new block takes the first free entry, as counted by compte_blocs; its label defaults to
    // "B<cell>".
    bloc_fonction& b = B(nombre());
    b.type(type);
    init_bloc_fonction(b, static_cast<int16_t>(page), static_cast<uint8_t>(cellule));
    b.libelle(libelle ? libelle : "B" + std::to_string(cellule));
    return b;
  }
  bloc_fonction& ajoute_sous_page(int cellule, int32_t page = 0, const char* libelle = nullptr) {
    const int i = nombre();
    ajoute(bloc_fonction::type_sous_page, cellule, page, libelle);
    // cree_sous_page gets a copy of the index, and the block is fetched again by i, so the
    // reference returned is the sub-page block.
    int n = i;
    cree_sous_page(table(), n, page);
    return B(i);
  }
  // Both ends are written: a's output records b's cell and input port, and b's input records a's
  // cell and output port.
  static void lie(bloc_fonction& a, int sortie, bloc_fonction& b, int entree) {
    a.lien(sortie, b.cellule());
    a.port_lie(sortie, static_cast<uint8_t>(entree));
    b.lien(entree, a.cellule());
    b.port_lie(entree, static_cast<uint8_t>(sortie));
  }

  page_fonction& ouvre() {
    page = new page_fonction(nullptr, &verrou);
    page->resize(700, 510);
    page->show();
    // Events are processed once so that the page is laid out and painted before the test sends its
    // own events.
    QApplication::processEvents();
    return *page;
  }
  uint32_t pixel(int x, int y) {
    // Waits up to 500 ms for the back buffer; the sentinel 0xFFFFFFFF comes back when the pass is
    // not obtained.
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    if (!passe) return 0xFFFFFFFF;
    return platform::to_colorref(passe.image().pixelColor(x, y));
  }
  void souris(QEvent::Type genre, int x, int y, Qt::MouseButton bouton = Qt::LeftButton,
              Qt::KeyboardModifiers touches = Qt::NoModifier) {
    const QPointF p(x, y);
    // The held buttons are the button itself on a press, the button on a move (a drag) and none on
    // a release; a move's own button is NoButton.
    const Qt::MouseButtons boutons = genre == QEvent::MouseButtonRelease || genre == QEvent::MouseMove
                                         ? Qt::MouseButtons(genre == QEvent::MouseMove ? bouton : Qt::NoButton)
                                         : Qt::MouseButtons(bouton);
    QMouseEvent m(genre, p, page->surface()->mapToGlobal(p), genre == QEvent::MouseMove ? Qt::NoButton : bouton,
                  boutons, touches);
    // Sent synchronously, so the page has handled the event by the time souris returns.
    QApplication::sendEvent(page->surface(), &m);
  }
  // A press, a move and a release of the left button.
  void glisse(int x1, int y1, int x2, int y2) {
    souris(QEvent::MouseButtonPress, x1, y1);
    // Passes through the midpoint, so (0, 0) to (100, 50) moves by (50, 25) first.
    souris(QEvent::MouseMove, (x1 + x2) / 2, (y1 + y2) / 2);
    souris(QEvent::MouseMove, x2, y2);
    souris(QEvent::MouseButtonRelease, x2, y2);
  }
  void clic(int x, int y) {
    souris(QEvent::MouseButtonPress, x, y);
    souris(QEvent::MouseButtonRelease, x, y);
  }
  void touche(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    // Keys go to the page itself, not to its drawing surface.
    QApplication::sendEvent(page, &e);
  }
  bool journal_a(const std::string& titre) const {
    // Compares titles only, exactly.
    for (const ligne_journal_vue& l : journal)
      if (l.titre == titre) return true;
    return false;
  }

  std::unique_ptr<uint8_t[]> bloc;
  // The project's drawing lock, also given to the page.
  std::recursive_timed_mutex verrou;
  page_fonction* page = nullptr;
  std::vector<ligne_journal_vue> journal;
  std::vector<ligne_journal_vue> boites;  // caption, text
};
