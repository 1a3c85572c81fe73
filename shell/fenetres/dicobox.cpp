/*
 * Builds the dictionary export options dialog and turns its two check boxes into an options mask
 * when OK is pressed.
 */
#include "shell/fenetres/dicobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "shell/dictionnaire/traduction.h"

namespace {
QString tr_(const char* t) { return QCoreApplication::translate("dicobox", t); }
}  // namespace

dicobox::dicobox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr_("Dictionnary Export"));
  auto* l = new QVBoxLayout(this);
  inutilises_ = new QCheckBox(tr_("Export words unused by application"), this);
  inutilises_->setObjectName(QString::number(id_inutilises));
  textes_ = new QCheckBox(tr_("Export only TEXT objects labels"), this);
  textes_->setObjectName(QString::number(id_textes));
  // The text-labels-only option starts checked and the unused-words option starts clear.
  textes_->setChecked(true);
  l->addWidget(inutilises_);
  l->addWidget(textes_);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QObject::connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(boutons);
}

void dicobox::accept() {
  // The mask is built only on OK, so after Cancel options() stays 0. With both boxes checked it is
  // EXPORTE_INUTILISES | EXPORTE_TEXTES.
  options_ = (inutilises_->isChecked() ? EXPORTE_INUTILISES : 0) | (textes_->isChecked() ? EXPORTE_TEXTES : 0);
  QDialog::accept();
}
