/*
 * Builds an OK-only dialog that lists the entries of mots_cles_saisie in table order. The list is
 * laid out in columns and has no selection.
 */
#include "editors/ladder/fenetres/operateurs_calcul.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cstring>

#include "shell/codec/mots_cles.h"

operateurs_calcul::operateurs_calcul(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("lad_instr", "OPERATOR"));
  auto* l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QCoreApplication::translate("lad_instr", "Operators and functions of the calculation block:"), this));
  liste_ = new QListWidget(this);
  liste_->setFlow(QListView::TopToBottom);
  liste_->setWrapping(true);
  liste_->setResizeMode(QListView::Adjust);
  liste_->setSelectionMode(QAbstractItemView::NoSelection);
  // The table ends at the "__END__" sentinel. Empty entries are skipped, so a row index differs
  // from its table index after the first empty entry.
  for (int i = 0; std::strcmp(mots_cles_saisie[i], "__END__") != 0; ++i)
    if (mots_cles_saisie[i][0] != 0) liste_->addItem(QString::fromLatin1(mots_cles_saisie[i]));
  l->addWidget(liste_, 1);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  l->addWidget(boutons);
  resize(560, 360);
}
