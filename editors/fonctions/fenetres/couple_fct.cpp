/*
 * Lays out nombre_couples rows of two line edits and fills them from the block's first and second
 * members, printed as real constants. The values go back into the block only through valide, which
 * the close box, Esc (reject) and the close event all reach. valide ends the dialog with done(1)
 * when every edit parses as a real. Otherwise the dialog stays open with the focus on the first
 * edit that fails.
 */
#include "editors/fonctions/fenetres/couple_fct.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "editors/fonctions/fenetres/controles_blocs.h"
#include "editors/fonctions/parametres_blocs.h"
#include "enregistrements/bloc_fonction.h"
#include "platform/bytes.h"
#include "platform/qt/dialog_units.h"
#include "runtime/blocs/travail_bloc.h"
#include "shell/codec/constantes.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("couple_fct", t); }

constexpr int longueur_membre = 13;
constexpr int format_reel = 3;

}  // namespace

couple_fct::couple_fct(QWidget* parent, bloc_fonction& bloc) : QDialog(parent), bloc_(bloc) {
  setObjectName(QString::number(id_dialogue));
  const bool consignes = bloc_.type() == B_CONSIGNES;
  setWindowTitle(consignes ? tr_("Time Ti (end=-1)/ Instruction Vi") : tr_("Degree Ni (end=-1) / Coeff. Ci"));
  // T/V labels for an Instructions block, N/C otherwise; %1 is the 1-based row, so row 0 shows T1=
  // or N1=.
  const char* premier = consignes ? "T%1=" : "N%1=";
  const char* second = consignes ? "V%1=" : "C%1=";
  const platform::DialogUnits u = platform::dialog_units(font());
  // Sizes are in dialog units: 14 per row plus 8, with row i's controls at y = 5 + 14*i.
  setFixedSize(u.x(190), u.y(8 + 14 * nombre_couples));
  for (int i = 0; i < nombre_couples; ++i) {
    const int y = 5 + 14 * i;
    const float membres[] = {premier_membre(bloc_, i), second_membre(bloc_, i)};
    for (int m = 0; m < 2; ++m) {
      auto* l = new QLabel(QString::fromLatin1(m == 0 ? premier : second).arg(i + 1), this);
      l->setObjectName(QString::number((m == 0 ? id_legende_premier : id_legende_second) + i));
      l->setGeometry(u.rect(6 + 92 * m, y + 1, 22, 10));
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::number((m == 0 ? id_premier_membre : id_second_membre) + i));
      e->setMaxLength(longueur_membre);
      e->setGeometry(u.rect(28 + 92 * m, y, 62, 12));
      e->setText(texte_qt(constante_texte(T_FLOAT, format_reel, platform::float_bits(membres[m]))));
      // The first column is stored first: edit m of row i sits at m*nombre_couples + i, so row i's
      // second member is at nombre_couples + i.
      edits_[static_cast<size_t>(m * nombre_couples + i)] = e;
    }
  }
}

QLineEdit* couple_fct::edit(int id) const {
  // One range covers both columns, so id_premier_membre + k maps straight to edits_[k].
  if (id >= id_premier_membre && id < id_premier_membre + 2 * nombre_couples)
    return edits_[static_cast<size_t>(id - id_premier_membre)];
  return nullptr;
}

bool couple_fct::valide() {
  for (int k = 0; k < 2 * nombre_couples; ++k) {
    QLineEdit* e = edits_[static_cast<size_t>(k)];
    // The text is cut to longueur_membre characters, the edit's own maximum, before it is parsed.
    std::string texte = texte_8(e->text()).substr(0, longueur_membre);
    int32_t valeur = 0;
    if (texte_constante(texte, T_FLOAT, valeur) != K_CONST_REEL) {
      e->setFocus();
      return false;
    }
    // k runs down the first column and then the second, so k % nombre_couples is the row.
    const int i = k % nombre_couples;
    // Values before an edit that fails are already written into the block when false is returned.
    if (k < nombre_couples) premier_membre(bloc_, i, platform::bits_float(valeur));
    else second_membre(bloc_, i, platform::bits_float(valeur));
  }
  done(1);
  return true;
}

void couple_fct::closeEvent(QCloseEvent* e) {
  // A dialog already finished with 1 closes without parsing again; otherwise it closes only once
  // valide succeeds.
  if (result() == 1 || valide()) e->accept();
  else e->ignore();
}

int couple_fct::Execute() { return exec(); }

void couples_bloc(QWidget* parent, bloc_fonction& bloc) {
  couple_fct d(parent, bloc);
  d.Execute();
}
