/*
 * Builds the shared OK/Cancel row: the buttons are named 1 and 2 so controle_nomme finds them, and
 * a stretch pushes them right of the optional leading widget.
 */
#include "shell/fenetres/controle_nomme.h"

#include <QHBoxLayout>
#include <QPushButton>

boutons_dialogue boutons_ok_annuler(QWidget* dialogue, const QString& ok, const QString& annuler, QWidget* devant) {
  boutons_dialogue b{new QHBoxLayout, nomme(new QPushButton(ok, dialogue), 1), nomme(new QPushButton(annuler, dialogue), 2)};
  b.ok->setDefault(true);
  if (devant) b.rangee->addWidget(devant);
  b.rangee->addStretch();
  b.rangee->addWidget(b.ok);
  b.rangee->addWidget(b.annuler);
  return b;
}
