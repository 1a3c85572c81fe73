/*
 * Builds the properties dialog of a function block on a work record. It shows a commentary field,
 * then one clickable label and one edit field per operand, and OK, Cancel and Vi buttons. Leaving
 * a field parses its text into the record's operand and recolours the field and its label.
 * Clicking a label fills the field from the variable chooser; the field is parsed when it loses
 * focus or on OK. On OK all fields and the commentary go to valide_proprietes together. Success
 * ends the dialog with 1; a failure reports the parameter number and keeps the dialog open. Vi
 * opens the couples or PID variables dialog for block types that have one.
 */
#include "editors/fonctions/fenetres/renseigne_fct.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/fenetres/controles_blocs.h"
#include "editors/fonctions/fenetres/couple_fct.h"
#include "editors/fonctions/fenetres/pid_rens.h"
#include "editors/fonctions/parametres_blocs.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/message_box.h"
#include "shell/codec/symboles_recents.h"
#include "shell/codec/texte_operande.h"
#include "shell/fenetres/myedt.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("renseigne_fct", t); }

constexpr int longueur_libelle = 18, longueur_champ = 28;

// Field colours: a variable yellow, a constant white, anything else (empty) grey.
int couleur_champ(const operande& o) {
  // Relies on the order of operand types: every type up to TRANSITION is a variable, and the types
  // from K_CONST_BIN to K_CONST_REEL are constants.
  if (o.type() <= TRANSITION) return YELLOW;
  if (o.type() >= K_CONST_BIN && o.type() <= K_CONST_REEL) return WHITE;
  return L_GRAY;
}

}  // namespace

renseigne_fct::renseigne_fct(QWidget* parent, bloc_fonction& travail) : QDialog(parent), travail_(travail) {
  setObjectName(QString::number(id_dialogue));
  const int type = travail_.type();
  setWindowTitle(tr_("Function Properties") + " " + QString::fromUtf8(titre_bloc(type)));
  const platform::DialogUnits u = platform::dialog_units(font());
  setFixedSize(u.x(325), u.y(125));

  auto* commentaire = new QLabel(tr_("Commentary"), this);
  commentaire->setObjectName(QString::number(id_commentaire));
  commentaire->setGeometry(u.rect(6, 7, 48, 10));
  libelle_ = new QLineEdit(this);
  libelle_->setObjectName(QString::number(id_libelle));
  libelle_->setMaxLength(longueur_libelle);
  libelle_->setGeometry(u.rect(56, 5, 110, 12));
  libelle_->setText(texte_qt(travail_.libelle()));

  // Fields 0..5 in the first column, 6..8 in the second; each label beside its field.
  for (int i = 0; i < bloc_fonction::nombre_operandes; ++i) {
    // For example, operand 7 falls in column 1, row 1, at x = 168 and y = 40; operand 5 falls in
    // column 0, row 5, at x = 6 and y = 104.
    const int colonne = i < 6 ? 0 : 1, rangee = i < 6 ? i : i - 6;
    const int x = colonne == 0 ? 6 : 168, y = 24 + 16 * rangee;
    auto* l = new legende_bloc(this, [this, i] { clic_legende(i); });
    l->setObjectName(QString::number(id_premiere_legende + i));
    l->setText(QString::fromUtf8(libelle_champ(type, i).c_str()));
    l->setGeometry(u.rect(x, y + 1, 92, 10));
    legendes_[static_cast<size_t>(i)] = l;
    auto* e = new myedt(this, id_premier_champ + i, longueur_champ);
    e->setObjectName(QString::number(id_premier_champ + i));
    e->setGeometry(u.rect(x + 94, y, 58, 12));
    e->setAutoFillBackground(true);
    const operande& o = travail_.operande_bloc(i);
    // An empty operand shows the block type's own text for that field rather than an operand's
    // text.
    e->setText(o.type() != K_VIDE ? texte_qt(operande_texte(o)) : QString::fromLatin1(texte_champ_vide(type, i)));
    e->focus_change = [this, i](myedt* champ, bool gagne) {
      champ->focus = gagne ? 1 : 0;
      if (!gagne) perd_focus(i);
    };
    champs_[static_cast<size_t>(i)] = e;
    colore(i);
  }

  struct bouton {
    int id;
    QString texte;
    int x;
  };
  // Ids 1 and 2 are the OK and Cancel codes passed to CloseWindow; Vi has its own id and never
  // closes the dialog.
  const bouton boutons[] = {{1, tr_("OK"), 168}, {2, tr_("Cancel"), 220}, {id_vi, QStringLiteral("Vi"), 272}};
  for (const bouton& b : boutons) {
    auto* p = new QPushButton(b.texte, this);
    p->setObjectName(QString::number(b.id));
    p->setGeometry(u.rect(b.x, 102, 46, 14));
    // With no auto-default button, Enter goes only to OK, the default.
    p->setAutoDefault(false);
    // A click leaves the focus in its field: the field is read once, by the close.
    p->setFocusPolicy(Qt::TabFocus);
    if (b.id == 1) p->setDefault(true);
    const int id = b.id;
    connect(p, &QPushButton::clicked, this, [this, id] {
      if (id == id_vi) vi();
      else CloseWindow(id);
    });
    if (b.id == id_vi) vi_ = p;
  }
}

void renseigne_fct::colore(int i) {
  const operande& o = travail_.operande_bloc(i);
  fond_palette(champs_[static_cast<size_t>(i)], QPalette::Base, couleur_champ(o));
  // The label turns green when operande_vraie holds for the operand, grey otherwise.
  fond_palette(legendes_[static_cast<size_t>(i)], QPalette::Window, operande_vraie(o) ? L_GREEN : L_GRAY);
}

void renseigne_fct::perd_focus(int i) {
  // fin_ is set while CloseWindow reads the fields and closes, so a focus loss during closing does
  // not parse a field again.
  if (fin_) return;
  myedt* e = champs_[static_cast<size_t>(i)];
  std::string texte = texte_8(e->text());
  // A symbol becomes recent only when the text parsed and the field was filled from the chooser.
  if (lit_champ_bloc(texte, travail_.operande_bloc(i)) >= 0 && choisis_[static_cast<size_t>(i)]) symbole_recent(texte);
  colore(i);
}

void renseigne_fct::clic_legende(int i) {
  myedt* e = champs_[static_cast<size_t>(i)];
  e->setFocus();
  const std::optional<variable_choisie> v = choisit_variable(this, travail_.operande_bloc(i));
  // A cancelled choice changes nothing. A pick only fills the field, which the next focus loss or
  // OK parses.
  if (!v) return;
  e->setText(texte_qt(v->symbole));
  e->modifie = 1;
  choisis_[static_cast<size_t>(i)] = true;
}

void renseigne_fct::vi() {
  const int type = travail_.type();
  // Vi does nothing for other block types.
  if (type == B_CONSIGNES || type == B_POLYNOME) couples_bloc(this, travail_);
  else if (type == B_PID_PARALLELE || type == B_PID_MIXTE) variables_pid(this, travail_);
}

void renseigne_fct::CloseWindow(int code) {
  // Cancel ends with 2 without reading the fields. Operands already parsed on focus loss stay in
  // the work record.
  if (code != 1) {
    fin_ = true;
    done(2);
    return;
  }
  // Every field is read again here, so a field that still holds the focus, and has never lost it,
  // is taken as well.
  saisie_proprietes s;
  for (int i = 0; i < bloc_fonction::nombre_operandes; ++i) {
    s.champs[static_cast<size_t>(i)] = texte_8(champs_[static_cast<size_t>(i)]->text());
    s.choisis[static_cast<size_t>(i)] = choisis_[static_cast<size_t>(i)];
  }
  s.libelle = texte_8(libelle_->text());
  fin_ = true;
  // The analog card type of the open project takes part in the check; no value back means the
  // properties are valid.
  const std::optional<int> p = valide_proprietes(travail_, s, type_carte_analogique(projet().bloc));
  // Recolouring follows validation, which may have rewritten operands.
  for (int i = 0; i < bloc_fonction::nombre_operandes; ++i) colore(i);
  if (!p) {
    done(1);
    return;
  }
  char texte[160];
  std::snprintf(texte, sizeof texte, "%s p=%d", tr_("No card configured or unavailable parameter").toUtf8().constData(), *p);
  platform::message_box(this, QString::fromUtf8(texte), tr_("Function block error"), platform::MB_OK);
  // fin_ is cleared so focus losses parse fields again while the dialog stays open. The focus
  // moves only when p is an operand index.
  fin_ = false;
  if (*p >= 0 && *p < bloc_fonction::nombre_operandes) champs_[static_cast<size_t>(*p)]->setFocus();
}

// Every result other than 1 maps to 2, including Escape or the title bar's close, for which exec
// returns 0.
int renseigne_fct::Execute() { return exec() == 1 ? 1 : 2; }

bool renseigne_bloc(QWidget* parent, bloc_fonction& travail) {
  renseigne_fct d(parent, travail);
  return d.Execute() == 1;
}
