#include "editors/fonctions/fenetres/pid_rens.h"

#include <QCoreApplication>

#include "editors/fonctions/fenetres/controles_blocs.h"
#include "editors/fonctions/parametres_blocs.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/fiche_variable.h"
#include "platform/qt/dialog_units.h"
#include "shell/codec/symboles_recents.h"
#include "shell/codec/texte_operande.h"
#include "shell/fenetres/myedt.h"
#include "shell/palette.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("pid_rens", t); }

constexpr int longueur_champ = 28;

// The stored number of a real variable: its index + 1, 0 for none.
int numero(float v) { return v >= 1 && v <= variables_par_type ? static_cast<int>(v) : 0; }

// An operand of the real variables, on the stored variable when there is one.
operande operande_reel(float stocke) {
  operande o;
  // A stored 3.0 gives n = 3 and an operand on real variable index 2; a stored 0, or a value above
  // variables_par_type, gives n = 0.
  const int n = numero(stocke);
  // With no stored variable the operand is typed K_VIDE at index 0, so the chooser opens on an
  // empty real operand.
  const uint8_t type = n > 0 ? static_cast<uint8_t>(REEL) : static_cast<uint8_t>(K_VIDE);
  init_operande(o, T_FLOAT, type, 0, n > 0 ? n - 1 : 0);
  return o;
}

}  // namespace

pid_rens::pid_rens(QWidget* parent, bloc_fonction& bloc) : QDialog(parent), bloc_(bloc) {
  setObjectName(QString::number(id_dialogue));
  setWindowTitle(tr_("P, I, D Outvalues"));
  const platform::DialogUnits u = platform::dialog_units(font());
  setFixedSize(u.x(150), u.y(62));
  static const char* const noms[] = {"P", "I", "D"};
  for (int k = 0; k < 3; ++k) {
    const int y = 6 + 18 * k;
    auto* l = new legende_bloc(this, [this, k] { clic_legende(k); });
    l->setObjectName(QString::number(id_premiere_legende + k));
    l->setText(QString::fromLatin1(noms[k]));
    l->setGeometry(u.rect(6, y + 1, 20, 10));
    legendes_[static_cast<size_t>(k)] = l;
    auto* e = new myedt(this, id_premier_champ + k, longueur_champ);
    e->setObjectName(QString::number(id_premier_champ + k));
    e->setGeometry(u.rect(30, y, 112, 12));
    e->setAutoFillBackground(true);
    const int n = numero(variable_pid(bloc_, k));
    if (n > 0) e->setText(texte_qt(fiche_projet(REEL, n - 1).symbole()));
    // Losing focus is what commits a field's text to the record.
    e->focus_change = [this, k](myedt* champ, bool gagne) {
      champ->focus = gagne ? 1 : 0;
      if (!gagne) perd_focus(k);
    };
    champs_[static_cast<size_t>(k)] = e;
    colore(k);
  }
}

void pid_rens::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  champs_[0]->setFocus();
  champs_[0]->focus = 1;
}

void pid_rens::colore(int k) {
  fond_palette(champs_[static_cast<size_t>(k)], QPalette::Base, variable_pid(bloc_, k) > 0 ? YELLOW : L_GRAY);
}

void pid_rens::perd_focus(int k) {
  myedt* e = champs_[static_cast<size_t>(k)];
  // The text is cut to the field's 28 characters and written back, so the field shows exactly what
  // is kept.
  std::string texte = texte_8(e->text()).substr(0, longueur_champ);
  e->setText(texte_qt(texte));
  // Only edited text goes to the recent symbols; the flag is then cleared, so an untouched field
  // is not added again on its next focus loss.
  if (e->modifie) symbole_recent(texte);
  e->modifie = 0;
  operande o = operande_reel(0);
  // Text that does not parse leaves the record and colour as they were; parsed text naming
  // anything other than a real variable clears the part to 0.
  if (texte_operande(texte, o) < 0) return;
  variable_pid(bloc_, k, o.type() == REEL ? static_cast<float>(o.valeur() + 1) : 0.0f);
  colore(k);
}

void pid_rens::clic_legende(int k) {
  myedt* e = champs_[static_cast<size_t>(k)];
  e->setFocus();
  // The chooser opens on the current variable. A cancelled pick, or one of another type, clears
  // the part to 0 but leaves the field's text as it was.
  const std::optional<variable_choisie> v = choisit_variable(this, operande_reel(variable_pid(bloc_, k)));
  if (v && v->type == REEL) {
    e->setText(texte_qt(v->symbole));
    variable_pid(bloc_, k, static_cast<float>(v->indice + 1));
    // Marking the field modified makes its next focus loss add the symbol to the recent ones.
    e->modifie = 1;
  } else {
    variable_pid(bloc_, k, 0);
  }
  colore(k);
}

int pid_rens::Execute() { return exec(); }

// The dialog's result is ignored, because the record is written field by field while the dialog is
// open.
void variables_pid(QWidget* parent, bloc_fonction& bloc) {
  pid_rens d(parent, bloc);
  d.Execute();
}
