/*
 * Shows the Report dialog: six check boxes, the first five under Print and the last under Edit,
 * each named after its dialog id so it can be found by number. On OK the ticked boxes become a bit
 * mask, box i giving bit i, which is stored in projet().masque_impression before the dialog
 * closes.
 */
#include "shell/fenetres/dossier_choix.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "shell/projet/projet_ouvert.h"

namespace {
// The labels are in box order and are translated in the dialog's context.
const char* const libelles[dossier_choix::nombre_cases] = {"Graphics", "Variables", "Program",
                                                           "Grafcet",  "Function",  "Cross Ref"};
QString tr_(const char* t) { return QCoreApplication::translate("dossier_choix", t); }
}  // namespace

dossier_choix::dossier_choix(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr_("Report"));
  auto* l = new QVBoxLayout(this);
  auto* impression = new QGroupBox(tr_("Print"), this);
  auto* li = new QVBoxLayout(impression);
  auto* edition = new QGroupBox(tr_("Edit"), this);
  auto* le = new QVBoxLayout(edition);
  for (int i = 0; i < nombre_cases; ++i) {
    // Boxes 0 to 4 go to Print and box 5 to Edit; box i is named id_premiere_case + i, so box 2 is
    // named 953.
    cases_[i] = new QCheckBox(tr_(libelles[i]), i < 5 ? impression : edition);
    cases_[i]->setObjectName(QString::number(id_premiere_case + i));
    (i < 5 ? li : le)->addWidget(cases_[i]);
  }
  l->addWidget(impression);
  l->addWidget(edition);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QObject::connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  l->addWidget(boutons);
}

// Returns exec()'s result: QDialog::Accepted for OK, Rejected otherwise.
int dossier_choix::Execute() { return exec(); }

void dossier_choix::accept() {
  int32_t masque = 0;
  for (int i = 0; i < nombre_cases; ++i) {
    // For example, Graphics (bit 0) and Grafcet (bit 3) ticked give 1 | 8 = 9; none ticked gives
    // 0.
    if (cases_[i]->isChecked()) masque |= 1 << i;
  }
  // Cancel leaves masque_impression as it was, since only accept writes it.
  projet().masque_impression = masque;
  QDialog::accept();
}
