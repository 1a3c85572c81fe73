/*
 * Builds and checks the "Couples" dialog: twelve rows of two edit fields read from and written to
 * the block's port floats. Pair k's first member sits at port k/4, float 1+k%4 (ports 0 to 2,
 * floats 1 to 4) and its second at port 3+k/4, float k%4 (ports 3 to 5, floats 0 to 3); pair 5,
 * for example, uses port 1 float 2 and port 4 float 1. Nothing reaches the block until every field
 * parses.
 */
#include "runtime/fenetres/couple_fct.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstdlib>

#include "runtime/fenetres/textes_horodateur.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

// The same type code as B_CONSIGNES.
constexpr int type_instructions = 106;
constexpr int longueur_champ = 13;

// A real written in full: nothing but a number, and a finite one.
bool reel(const QString& texte, float& v) {
  // Leading and trailing spaces are dropped; text left after the number, as in "1.5x", makes
  // strtod stop early and the field is refused.
  const std::string t = texte.trimmed().toStdString();
  if (t.empty()) return false;
  char* fin = nullptr;
  const double d = std::strtod(t.c_str(), &fin);
  // The finiteness test is on the float, so "1e50", which overflows a float, is refused like "inf"
  // and "nan".
  if (*fin != '\0' || !std::isfinite(static_cast<float>(d))) return false;
  v = static_cast<float>(d);
  return true;
}

// Nine significant digits are enough to write any float so that it reads back to the same value.
QString texte_reel(float v) { return QString::number(static_cast<double>(v), 'g', 9); }

}  // namespace

couple_fct::couple_fct(QWidget* parent, bloc_fonction& bloc) : QDialog(parent), bloc_(bloc) {
  setWindowTitle(tr_horo("Couples"));
  const bool instructions = bloc.type() == type_instructions;
  auto* grille = new QGridLayout(this);
  grille->addWidget(new QLabel(instructions ? tr_horo("Time Ti (end=-1)/ Instruction Vi")
                                            : tr_horo("Degree Ni (end=-1) / Coeff. Ci"),
                               this),
                    0, 0, 1, 4);
  for (int k = 0; k < nombre_couples; ++k) {
    const QString n = QString::number(k + 1);
    grille->addWidget(nomme(new QLabel((instructions ? QStringLiteral("T") : QStringLiteral("N")) + n + "=", this),
                            id_etiquette_premier + k),
                      k + 1, 0);
    premiers_[k] = nomme(new QLineEdit(texte_reel(bloc.port(k / 4, 1 + k % 4)), this), id_premier + k);
    premiers_[k]->setMaxLength(longueur_champ);
    grille->addWidget(premiers_[k], k + 1, 1);
    grille->addWidget(nomme(new QLabel((instructions ? QStringLiteral("V") : QStringLiteral("C")) + n + "=", this),
                            id_etiquette_second + k),
                      k + 1, 2);
    seconds_[k] = nomme(new QLineEdit(texte_reel(bloc.port(3 + k / 4, k % 4)), this), id_second + k);
    seconds_[k]->setMaxLength(longueur_champ);
    grille->addWidget(seconds_[k], k + 1, 3);
  }
}

// All 24 fields are parsed into local arrays first, so a bad field leaves every pair of the block
// unchanged.
bool couple_fct::valide() {
  float premiers[nombre_couples], seconds[nombre_couples];
  for (int k = 0; k < nombre_couples; ++k) {
    if (!reel(premiers_[k]->text(), premiers[k])) {
      premiers_[k]->setFocus();
      return false;
    }
    if (!reel(seconds_[k]->text(), seconds[k])) {
      seconds_[k]->setFocus();
      return false;
    }
  }
  for (int k = 0; k < nombre_couples; ++k) {
    bloc_.port(k / 4, 1 + k % 4, premiers[k]);
    bloc_.port(3 + k / 4, k % 4, seconds[k]);
  }
  return true;
}

// Escape goes through reject: the dialog closes only when the fields are valid, and the block has
// then been written.
void couple_fct::reject() {
  if (valide()) QDialog::reject();
}

void couple_fct::closeEvent(QCloseEvent* e) {
  if (!valide()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
