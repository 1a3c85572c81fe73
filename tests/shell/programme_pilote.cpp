// The English program itself (its own body, programme_principal), with a driver
// inside it: once its demo plant runs on its page, the driver types a set point
// there as a user does (a click on the value, the keys, Enter), waits until the
// run has written and forced it, and says "typed" on its standard output. What
// happens next is the test's: it takes the display away, or writes "exit <n>" on
// the standard input, and the program calls exit(n) as a library would.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/bytes.h"
#include "platform/qt/back_buffer.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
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

// One step each time it is called; true once the value has landed.
bool avance() {
  static bool envoyee = false;
  if (projet().etat.load() != etat_run::en_marche || !page() || !page_tracee()) return false;
  if (envoyee) {
    const fiche_variable* consigne = fiche_acces(REEL, usine::CONSIGNE);
    if (!consigne || !consigne->forcage() || platform::bits_float(consigne->courante()) != tapee) return false;
    std::printf("typed\n");
    std::fflush(stdout);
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
  auto* t = new QTimer(QCoreApplication::instance());
  QObject::connect(t, &QTimer::timeout, t, [t] {
    if (avance()) t->stop();
  });
  t->start(50);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installe_pilote)

int main(int argc, char** argv) { return programme_principal(argc, argv); }
