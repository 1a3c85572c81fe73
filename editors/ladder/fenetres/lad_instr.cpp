/*
 * Dialog that edits one program line through a working copy that the caller owns, together with a
 * controle_instruction that receives the end code. It is laid out from one of three tables chosen
 * by the resource base (equation, timer/counter, calculation). Each operand field is parsed into
 * the copy when it loses the focus, and again at the close. In edit mode, OK, Previous and Next
 * validate every operand and the timer/counter rule, then end with FIN_OK so the caller stores the
 * copy. While running, remplit marks the dialog live in dialogue_lad_ouvert, so the run thread's
 * periodic post calls rafraichit_lad_instr; CloseWindow and the destructor clear that mark.
 */
#include "editors/ladder/fenetres/lad_instr.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>
#include <cstring>

#include "editors/ladder/fenetres/operateurs_calcul.h"
#include "enregistrements/commande.h"
#include "platform/keys.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/gdi_font.h"
#include "platform/qt/keyboard.h"
#include "platform/text_codec.h"
#include "resources/edition.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/run_en_cours.h"
#include "shell/codec/symboles_recents.h"
#include "shell/codec/texte_operande.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/myedt.h"
#include "shell/journal/message_journal.h"
#include "shell/navigateur/etat_vues.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/types_donnees.h"
#include "runtime/run/clavier_run.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("lad_instr", t); }
// Project texts are CP1252; Qt widgets take UTF-8, so every text crosses these two converters.
QString texte_qt(const std::string& cp1252) { return QString::fromStdString(platform::cp1252_to_utf8(cp1252)); }
std::string texte_8(const QString& t) { return platform::utf8_to_cp1252(t.toStdString()); }

// A QPointer turns null when its dialog object is destroyed, so lad_instr_ouvert never hands out a
// dialog that is gone.
QPointer<lad_instr> ouvert;

// Operand and commentary fields accept 29 characters and the label 4; a commentary is stored cut
// to 28 characters.
constexpr int limite_operande = 29, limite_commentaire = 29, limite_label = 4;
constexpr size_t longueur_commentaire_lue = 28;

// Where operand i stands: its field, then its caption (x, y of each, dialog units).
struct place {
  int x, y, lx, ly;
};
struct disposition {
  const char* titre;
  std::array<const char*, 10> legendes;
  std::array<place, 10> places;
  // Operand 6 (INDEX R) is wider only in the calculation layout: 101 against 100.
  int largeur_index_r;  // operand 6's width when it differs (INDEX R)
};

// Nine inputs stand in a 3-by-3 grid, with columns at x 30, 145 and 260 and rows at y 56, 101 and
// 146; the output stands at x 390.
const disposition equation = {
    "Boolean Equation (=)",
    {"VARIABLE 1", "VARIABLE 2", "VARIABLE 3", "VARIABLE 4", "VARIABLE 5", "VARIABLE 6", "VARIABLE 7", "VARIABLE 8",
     "VARIABLE 9", "OUTPUT"},
    {{{30, 56, 30, 45}, {145, 56, 145, 45}, {260, 56, 260, 45}, {30, 101, 30, 90}, {145, 101, 145, 90},
      {260, 101, 260, 90}, {30, 146, 30, 135}, {145, 146, 145, 135}, {260, 146, 260, 135}, {390, 76, 390, 90}}},
    100};
const disposition tempo_compteur = {
    "Temporization / Counter",
    {"VALIDATION", "INCREMENT", "DECREMENT", "RESET", " MAX THRESHOLD", "BASE / STEP", "MIN THRESHOLD", "MAX OUTPUT",
     "MIN OUTPUT", "CURRENT VALUE"},
    {{{30, 51, 30, 40}, {30, 86, 30, 75}, {30, 121, 30, 110}, {30, 156, 30, 145}, {210, 51, 210, 40},
      {210, 86, 210, 75}, {210, 156, 210, 145}, {390, 61, 390, 50}, {389, 132, 389, 145}, {210, 121, 210, 110}}},
    100};
const disposition calcul = {
    "Calculation Block (->)",
    {"VALIDATION", "RESET", "OPERAND 1", "OPERAND 2", "INDEX 1", "INDEX 2", "INDEX R", "OPERATOR", "ERROR",
     "RESULT"},
    {{{30, 51, 30, 40}, {30, 156, 30, 145}, {157, 51, 157, 40}, {157, 111, 157, 100}, {261, 51, 261, 40},
      {261, 111, 261, 100}, {261, 156, 262, 145}, {157, 81, 157, 70}, {390, 96, 390, 85}, {157, 156, 160, 145}}},
    101};

const disposition& disposition_de(int base) {
  // Any base other than the equation and timer/counter ones gets the calculation layout.
  return base == DIALOGUE_EQUATION ? equation : base == DIALOGUE_TEMPO_COMPTEUR ? tempo_compteur : calcul;
}

// The ladder drawing: lines and block outlines (x, y, width, height), after the
// top band's etched frame and its two captions.
struct trait {
  int x, y, l, h;
  // true draws a 1-pixel black outline; false fills the whole rectangle black, which gives a thin
  // line when one side is 1.
  bool cadre;
};
const trait traits_equation[] = {{12, 37, 1, 134, false},  {12, 50, 367, 1, false}, {12, 95, 378, 1, false},
                                 {12, 140, 366, 1, false}, {378, 51, 1, 90, false}};
const trait traits_tempo[] = {{12, 32, 1, 134, false},  {12, 45, 188, 1, false},  {12, 80, 188, 1, false},
                              {12, 115, 188, 1, false}, {12, 150, 188, 1, false}, {200, 34, 120, 140, true},
                              {319, 55, 71, 1, false},  {319, 150, 71, 1, false}};
const trait traits_calcul[] = {{12, 32, 1, 134, false},   {12, 45, 138, 1, false}, {12, 150, 138, 1, false},
                               {149, 34, 220, 140, true}, {160, 135, 200, 1, false}, {369, 90, 21, 1, false}};

QColor couleur(int index) {
  // The colour index is masked to 0..31, so index 33 reads palette entry 1.
  const COLORREF c = programme().palette[static_cast<size_t>(index & 31)];
  return QColor(rouge(c), vert(c), bleu(c));
}

void fond(QWidget* w, int index, QPalette::ColorRole role) {
  QPalette p = w->palette();
  p.setColor(role, couleur(index));
  // The text colour is set to black: Text for edit fields (Base role), WindowText for captions
  // (Window role).
  p.setColor(role == QPalette::Base ? QPalette::Text : QPalette::WindowText, couleur(BLACK));
  w->setPalette(p);
}

bool en_edition() { return projet().etat.load() == etat_run::edition; }
bool en_marche() { return projet().etat.load() == etat_run::en_marche; }

class legende_cliquable : public QLabel {
 public:
  legende_cliquable(QWidget* parent, std::function<void()> clic) : QLabel(parent), clic_(std::move(clic)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    // Only the left button triggers the caption's action.
    if (e->button() == Qt::LeftButton && clic_) clic_();
  }

 private:
  std::function<void()> clic_;
};

}  // namespace

lad_instr* lad_instr_ouvert() { return ouvert.data(); }

lad_instr::lad_instr(QWidget* parent, int dialogue, ligne_programme* ligne, controle_instruction* controle)
    : QDialog(parent), base_(dialogue), ligne_(ligne), controle_(controle) {
  setObjectName(QString::number(dialogue));
  // French picks Tahoma 9 and any other language Arial 8; the dialog units below derive from this
  // font, so it must be set before construit.
  const bool francais = std::strcmp(edition.langue, "fr") == 0;
  // The resource fonts: MS Sans Serif 8 (Arial's stand-in here) and Tahoma 9.
  setFont(QFont(platform::installed_face(francais ? "Tahoma" : "Arial"), francais ? 9 : 8));
  construit();
  // In states other than edit and run, the fields stay empty.
  if (projet().etat.load() == etat_run::edition || en_marche()) remplit();
  ouvert = this;
}

lad_instr::~lad_instr() {
  if (ouvert == this) ouvert = nullptr;
  // The live mark is cleared only if it still holds this dialog's base.
  if (dialogue_lad_ouvert.load() == base_) dialogue_lad_ouvert = -1;
}

void lad_instr::construit() {
  const platform::DialogUnits u = platform::dialog_units(font());
  // Sizes are given in dialog units of the current font, so the dialog scales with it.
  setFixedSize(u.x(500), u.y(180));
  const disposition& d = disposition_de(base_);
  setWindowTitle(tr_(d.titre));

  auto ligne_noire = [&](const trait& t, int id) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::number(id));
    f->setGeometry(u.rect(t.x, t.y, t.l, t.h));
    if (t.cadre) {
      f->setFrameStyle(QFrame::Box | QFrame::Plain);
      f->setLineWidth(1);
      QPalette p = f->palette();
      p.setColor(QPalette::WindowText, Qt::black);
      f->setPalette(p);
    } else {
      f->setAutoFillBackground(true);
      QPalette p = f->palette();
      p.setColor(QPalette::Window, Qt::black);
      f->setPalette(p);
    }
    // Lowered so the drawing stays behind the fields and captions.
    f->lower();
  };
  // Frame object names run from base + 30: first the band, then its two captions, then each
  // drawing line. nombre_cadres_ ends at 8 for the equation, 11 for timer/counter and 9 for
  // calculation.
  int id_cadre = base_ + 30;
  auto* bande = new QFrame(this);
  bande->setObjectName(QString::number(id_cadre++));
  bande->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bande->setGeometry(u.rect(11, 4, 480, 22));
  auto* titre_label = new QLabel(tr_("LABEL"), this);
  titre_label->setObjectName(QString::number(id_cadre++));
  titre_label->setGeometry(u.rect(19, 11, 25, 10));
  auto* titre_commentaire = new QLabel(tr_("Commentary"), this);
  titre_commentaire->setObjectName(QString::number(id_cadre++));
  titre_commentaire->setGeometry(u.rect(90, 11, 48, 10));
  nombre_cadres_ = 3;
  auto ajoute_traits = [&](const auto& traits) {
    for (const trait& t : traits) {
      ligne_noire(t, id_cadre++);
      ++nombre_cadres_;
    }
  };
  if (base_ == DIALOGUE_EQUATION) ajoute_traits(traits_equation);
  else if (base_ == DIALOGUE_TEMPO_COMPTEUR) ajoute_traits(traits_tempo);
  else ajoute_traits(traits_calcul);

  // The label and the commentary fields sit in the top band.
  label_ = new myedt(this, myedt::id_label, limite_label);
  label_->setGeometry(u.rect(45, 9, 35, 12));
  commentaire_ = new myedt(this, myedt::id_commentaire, limite_commentaire);
  commentaire_->setGeometry(u.rect(138, 9, 130, 12));

  struct bouton_def {
    int id;
    const char* texte;
    int x;
  };
  const bouton_def boutons[] = {{FIN_PRECEDENT, "&Previous", 295}, {FIN_SUIVANT, "&Next", 340},
                                {FIN_OK, "OK", 400}, {FIN_ANNULE, "Cancel", 445}};
  for (const bouton_def& b : boutons) {
    auto* p = new QPushButton(tr_(b.texte), this);
    p->setObjectName(QString::number(b.id));
    p->setGeometry(u.rect(b.x, 8, 40, 15));
    p->setAutoDefault(false);
    // A click leaves the focus where it is: the line is read once, by the close.
    p->setFocusPolicy(Qt::TabFocus);
    // The filter lets Up and Down step through instructions even while a button has the focus.
    p->installEventFilter(this);
    const int code = b.id;
    // Each button ends the dialog with its own id as the code.
    connect(p, &QPushButton::clicked, this, [this, code] { CloseWindow(code); });
    if (code == FIN_OK) p->setDefault(true);
  }

  for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
    const place& p = d.places[static_cast<size_t>(i)];
    // Caption object names are base + 20 + i and field ids base + 10 + i; operand 3, for example,
    // gets base + 23 and base + 13.
    const int largeur = i == 6 ? d.largeur_index_r : 100;
    auto* l = new legende_cliquable(this, [this, i] { clic_legende(i); });
    l->setObjectName(QString::number(base_ + 20 + i));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setGeometry(u.rect(p.lx, p.ly, 100, 10));
    legendes_[static_cast<size_t>(i)] = l;
    auto* e = new myedt(this, base_ + 10 + i, limite_operande);
    e->setGeometry(u.rect(p.x, p.y, largeur, 12));
    // Keys the field passes on go to the dialog's Up/Down and run-key handling.
    e->clavier_proprietaire = [this](int vk, Qt::KeyboardModifiers) { clavier_lad_instr(vk); };
    e->focus_change = [this, i](myedt* champ, bool gagne) {
      champ->focus = gagne ? 1 : 0;
      // Losing the focus parses the operand at once, which recolours its field and caption.
      if (!gagne) perd_focus(i);
    };
    champs_[static_cast<size_t>(i)] = e;
  }
  // The label and the commentary are only read at the close.
  for (myedt* e : {label_, commentaire_}) {
    e->clavier_proprietaire = [this](int vk, Qt::KeyboardModifiers) { clavier_lad_instr(vk); };
    e->focus_change = [](myedt* champ, bool gagne) { champ->focus = gagne ? 1 : 0; };
  }
}

void lad_instr::remplit() {
  const disposition& d = disposition_de(base_);
  for (int i = 0; i < ligne_programme::nombre_operandes; ++i) legendes_[static_cast<size_t>(i)]->setText(tr_(d.legendes[static_cast<size_t>(i)]));
  if (base_ == DIALOGUE_TEMPO_COMPTEUR) {
    // A timer and a counter share the layout; the line code decides the title and operand 5's
    // caption.
    const bool tempo = ligne_->code() == LIGNE_TEMPO;
    setWindowTitle(tempo ? tr_("Timer (@)") : tr_("Counter (\u00B1)"));
    legendes_[5]->setText(tempo ? tr_("TIME BASIS (ms)") : tr_("STEP"));
  }
  commentaire_->setText(texte_qt(ligne_->commentaire()));
  label_->setText(texte_qt(ligne_->label()));
  for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
    champs_[static_cast<size_t>(i)]->setText(texte_qt(operande_texte(ligne_->operande_ligne(i))));
    colore(i);
  }
  // Marking the dialog live lets the run thread's periodic post refresh it; the raised counter
  // also asks for a list redraw.
  if (en_marche()) {
    dialogue_lad_ouvert = base_;
    run().demandes_redessin[ACTIVE_LISTE].fetch_add(1);
  }
}

QPushButton* lad_instr::bouton(int id) const { return findChild<QPushButton*>(QString::number(id)); }

void lad_instr::colore(int i) {
  const operande& o = ligne_->operande_ligne(i);
  // The field's colour comes from the operand; its caption turns green while the operand is true
  // and gray otherwise.
  fond(champs_[static_cast<size_t>(i)], couleur_champ_operande(o), QPalette::Base);
  fond(legendes_[static_cast<size_t>(i)], operande_vraie(o) ? L_GREEN : L_GRAY, QPalette::Window);
}

bool lad_instr::lit_operande(int i) {
  myedt* e = champs_[static_cast<size_t>(i)];
  std::string texte = texte_8(e->text());
  // Parses the text straight into the working copy's operand; a negative result is a fault.
  const int r = texte_operande(texte, ligne_->operande_ligne(i));
  // Only text typed or picked from the variable page is added to the recent symbols.
  if (e->modifie) symbole_recent(texte);
  e->modifie = 0;
  colore(i);
  return r >= 0;
}

void lad_instr::perd_focus(int i) {
  // The last field's focus goes when the dialog closes; the line is read there.
  if (fin_ || !en_edition()) return;
  lit_operande(i);
}

void lad_instr::CloseWindow(int code) {
  // The live mark is cleared first, so the run thread stops posting refreshes even when a fault
  // keeps the dialog open.
  dialogue_lad_ouvert = -1;
  // The code is written before the checks; if a fault keeps the dialog open, the next close
  // overwrites it.
  if (controle_) controle_->resultat = code;
  run().demandes_redessin[ACTIVE_LISTE] = 0;
  // In edit mode, Previous and Next also store the line: they end with FIN_OK so the caller keeps
  // the copy, while controle still holds their own code for the navigation.
  if (en_edition() && (code == FIN_OK || code == FIN_PRECEDENT || code == FIN_SUIVANT)) {
    for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
      // Stops at the first faulty operand and puts the focus on it; the operands before it are
      // already written to the copy.
      if (!lit_operande(i)) {
        champs_[static_cast<size_t>(i)]->setFocus();
        return;
      }
    }
    ligne_->commentaire(texte_8(commentaire_->text()).substr(0, longueur_commentaire_lue));
    ligne_->label(texte_8(label_->text()).substr(0, limite_label));
    // The fault names its message and the operand to focus.
    if (const auto faute = verifie_tempo_compteur(*ligne_)) {
      message_journal(tr_(faute->message).toUtf8().constData(), "", ERREUR);
      champs_[static_cast<size_t>(faute->operande)]->setFocus();
      return;
    }
    // fin_ is set before done(), so focus losses raised by the closing skip perd_focus.
    fin_ = true;
    QDialog::done(FIN_OK);
    return;
  }
  fin_ = true;
  // Cancel, and every close outside edit mode, end with the button's own code; the caller stores
  // the copy only on FIN_OK.
  QDialog::done(code);
}

void lad_instr::accept() { CloseWindow(FIN_OK); }
void lad_instr::reject() { CloseWindow(FIN_ANNULE); }

void lad_instr::rafraichit_lad_instr() {
  if (!en_marche()) return;
  for (int i = 0; i < ligne_programme::nombre_operandes; ++i) {
    const operande& o = ligne_->operande_ligne(i);
    // Operands that are not variables are skipped.
    if (o.type() >= nombre_types_var) continue;
    // When the operand has a value to show, the caption shows it; otherwise only the colours are
    // refreshed.
    if (const auto valeur = valeur_legende(o)) legendes_[static_cast<size_t>(i)]->setText(texte_qt(*valeur));
    else colore(i);
  }
}

void lad_instr::clavier_lad_instr(int vk) {
  // Up closes toward the previous instruction and Down toward the next.
  if (vk == platform::VK_UP) CloseWindow(FIN_PRECEDENT);
  else if (vk == platform::VK_DOWN) CloseWindow(FIN_SUIVANT);
  else if (en_marche()) clavier_run(vk);
}

void lad_instr::clic_legende(int i) {
  if (!en_edition() && !en_marche()) return;
  myedt* e = champs_[static_cast<size_t>(i)];
  e->setFocus();
  const operande o = ligne_->operande_ligne(i);
  // An operand with the T_INSTR mask opens the operator list instead of a variable.
  if (o.masque() == T_INSTR) {
    operateurs_calcul liste(this);
    liste.exec();
    return;
  }
  if (en_marche()) {
    // While running, the click posts a CMD_CLIC command with the operand.
    commande_poste(CMD_CLIC, &o, 0);
    return;
  }
  if (!fenetre_principale) return;
  // Cleared first, so an empty result after the variable page means nothing was picked.
  symbole_choisi.clear();
  fenetre_principale->ouvre_page_var(this, o);
  if (symbole_choisi.empty()) return;
  e->setText(texte_qt(symbole_choisi));
  // Marked as modified so the next parse records the symbol as recent.
  e->modifie = 1;
}

void lad_instr::keyPressEvent(QKeyEvent* e) {
  const int vk = platform::virtual_key(*e);
  if (vk == platform::VK_UP || vk == platform::VK_DOWN) {
    clavier_lad_instr(vk);
    return;
  }
  // While running, keys other than Escape and Return go to the run keys. Those two reach QDialog,
  // where Escape rejects and Return clicks the default button, OK.
  if (en_marche() && vk != platform::VK_ESCAPE && vk != platform::VK_RETURN) {
    clavier_run(vk);
    return;
  }
  QDialog::keyPressEvent(e);
}

// Installed only on the four buttons.
bool lad_instr::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int vk = platform::virtual_key(*static_cast<QKeyEvent*>(e));
    if (vk == platform::VK_UP || vk == platform::VK_DOWN) {
      clavier_lad_instr(vk);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void lad_instr::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  // A wheel event with no vertical movement is ignored.
  if (delta == 0) return;
  // Toward the user: the next instruction.
  CloseWindow(delta < 0 ? FIN_SUIVANT : FIN_PRECEDENT);
}
