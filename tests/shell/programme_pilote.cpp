// The English program itself (its own body, programme_principal), with a driver
// inside it that acts as a user does and says on its standard output when it is
// done; what happens next is the test's: it takes the display away, or writes
// "exit <n>" on the standard input, and the program calls exit(n) as a library
// would. DOR32_PILOTE chooses what the driver does:
// - unset: once its demo plant runs on its page, a set point typed there (a
//   click on the value, the keys, Enter), "typed" once the run has written and
//   forced it;
// - "about": "about" while the About box is up, before any project is open;
// - "literal": the run stopped (menu Stop), the plant model's literal program
//   opened and a line typed at its end, not validated, then "typed";
// - "none": nothing.
// With DOR32_PILOTE_AVERTIT=1, the window's thread is busy when the display goes
// (as with a save or a compilation), and another thread gives a warning as soon
// as the display's connection has broken, as the run thread's drawing may; the
// window's thread goes back to its events once that warning is under way.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/bytes.h"
#include "platform/qt/back_buffer.h"
#include "platform/qt/display_loss.h"
#include "shell/fenetres/dor32_appli.h"
#include "editors/litteral/fenetres/litteral.h"
#include "editors/litteral/fenetres/myeditor.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/menus/commandes.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/main_programme.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/projet_defaut/projet_defaut.h"

namespace {

constexpr float tapee = 45.5f;

page_ima* page() {
  return fenetre_principale ? dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data()) : nullptr;
}

bool page_tracee() {
  platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::milliseconds(500));
  return passe && page()->rendu().page_tracee == usine::PAGE_USINE;
}

// A press and a release in the middle of the set point, while the drawing is held
// (the page drops a press that cannot see what lies under it).
void clique_consigne() {
  const objet_ima_dyn& c = page()->rendu().etat.copies[usine::OBJET_CONSIGNE];
  const float e = page()->rendu().geometrie.echelle;
  const QPointF p((c.zone(0) + c.zone(2)) / 2 / e, (c.zone(1) + c.zone(3)) / 2 / e);
  platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::seconds(60));
  for (QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent m(genre, p, page()->surface()->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page()->surface(), &m);
  }
}

// The field opens on the value shown, selected: what is typed replaces it.
void tape(QLineEdit* champ) {
  for (QChar c : QString::number(static_cast<double>(tapee), 'f', 1)) {
    QKeyEvent touche(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(champ, &touche);
  }
  QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(champ, &entree);
}

void dit(const char* texte) {
  std::printf("%s\n", texte);
  std::fflush(stdout);
}

std::atomic<bool> avertissement{false};

void avertit_a_la_perte() {
  std::thread([] {
    while (!platform::display_connection_broken()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    avertissement = true;
    qWarning("a warning from another thread once the display is gone");
  }).detach();
}

// The bound only keeps a broken run from hanging.
void occupe_jusqu_a_l_avertissement() {
  if (qgetenv("DOR32_PILOTE_AVERTIT") != "1") return;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!avertissement.load() && std::chrono::steady_clock::now() < fin)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// One step each time it is called; true once the value has landed.
bool avance() {
  static bool envoyee = false;
  if (projet().etat.load() != etat_run::en_marche || !page() || !page_tracee()) return false;
  if (envoyee) {
    const fiche_variable* consigne = fiche_acces(REEL, usine::CONSIGNE);
    if (!consigne || !consigne->forcage() || platform::bits_float(consigne->courante()) != tapee) return false;
    dit("typed");
    occupe_jusqu_a_l_avertissement();
    return true;
  }
  if (auto* champ = qobject_cast<QLineEdit*>(page()->saisie_en_cours.data())) {
    tape(champ);
    envoyee = true;
  } else {
    clique_consigne();
  }
  return false;
}

bool a_propos_montre() {
  if (QApplication::activeModalWidget() == nullptr || projet().lu_et_ouvert.load()) return false;
  dit("about");
  return true;
}

constexpr const char* ligne_tapee = "(* typed, not validated *)";

bool litteral_tape() {
  static bool arret_demande = false;
  if (!fenetre_principale || !projet().lu_et_ouvert.load()) return false;
  if (!arret_demande) {
    if (projet().etat.load() != etat_run::en_marche) return false;
    fenetre_principale->EvCommand(CM_STOP);
    arret_demande = true;
    return false;
  }
  if (projet().etat.load() != etat_run::edition) return false;
  litteral* l = litteral_ouvert();
  if (!l || l->programme_charge != usine::PROGRAMME_MODELE) {
    fenetre_principale->affiche_vue(vue_programme(usine::PROGRAMME_MODELE));
    return false;
  }
  myeditor* e = l->editeur();
  QKeyEvent fin(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QCoreApplication::sendEvent(e, &fin);
  QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(e, &entree);
  for (QChar c : QString::fromLatin1(ligne_tapee)) {
    QKeyEvent touche(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(e, &touche);
  }
  dit("typed");
  return true;
}

void ecoute_ordres() {
  auto* n = new QSocketNotifier(0, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(n, &QSocketNotifier::activated, n, [n] {
    static std::string recu;
    char c[64];
    const ssize_t lu = ::read(0, c, sizeof c);
    if (lu <= 0) {
      n->setEnabled(false);
      return;
    }
    recu.append(c, static_cast<size_t>(lu));
    if (recu.rfind("exit ", 0) == 0 && recu.find('\n') != std::string::npos) std::exit(std::atoi(recu.c_str() + 5));
  });
}

void installe_pilote() {
  ecoute_ordres();
  if (qgetenv("DOR32_PILOTE_AVERTIT") == "1") avertit_a_la_perte();
  const QByteArray mode = qgetenv("DOR32_PILOTE");
  if (mode == "none") return;
  bool (*etape)() = mode == "about" ? a_propos_montre : mode == "literal" ? litteral_tape : avance;
  auto* t = new QTimer(QCoreApplication::instance());
  QObject::connect(t, &QTimer::timeout, t, [t, etape] {
    if (etape()) t->stop();
  });
  t->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installe_pilote)

int main(int argc, char** argv) { return programme_principal(argc, argv); }
