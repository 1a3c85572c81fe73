/*
 * Builds and runs the cell dialog. The constructor lays out an operand field, a clickable label
 * and OK/Cancel in dialog units, and fills the field with the cell's operand. Each edit recolours
 * the field and the label from a trial validation on copies. A click on the label fetches a symbol
 * from the variables page. OK validates the text into the caller's cell and stays open when it is
 * refused.
 */
#include "editors/grafcet/fenetres/grf_rens.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "editors/grafcet/saisie_cellule.h"
#include "platform/qt/dc.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles.h"
#include "shell/codec/texte_operande.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/myedt.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "shell/variables/lecture_operande.h"
#include "shell/variables/tables_variables.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("grf_rens", t); }

// Dialog units of the dialog's font: 4 to an average character, 8 to its height.
struct unites {
  // Character width and height in pixels, each at least 1; with 7 and 16, rect(8,8,100,12) gives
  // (14,16,175,24).
  int x, y;
  QRect rect(int gauche, int haut, int largeur, int hauteur) const {
    return QRect(gauche * x / 4, haut * y / 8, largeur * x / 4, hauteur * y / 8);
  }
};

QString titre_cellule(uint8_t nature) {
  // Ranges of kind bytes pick the title; any other kind, including empty, shows Information.
  if (nature >= 0x04 && nature <= 0x07) return tr_("Step");
  if (nature >= 0x08 && nature <= 0x09) return tr_("Transition");
  if (nature >= 0x10 && nature <= 0x11) return tr_("Destination dismissal");
  if (nature >= 0x20 && nature <= 0x21) return tr_("Origin dismissal");
  return tr_("Information");
}

void fond(QWidget* w, QPalette::ColorRole role, int couleur) {
  QPalette p = w->palette();
  p.setColor(role, platform::to_qcolor(programme().palette[couleur]));
  w->setPalette(p);
}

}  // namespace

grf_rens::grf_rens(QWidget* parent, case_grafcet& cellule, etapes_utilisees& etapes)
    : QDialog(parent), cellule_(cellule), etapes_(etapes) {
  setObjectName("1080");
  setWindowTitle(titre_cellule(cellule.nature()));
  const QFontMetrics m(font());
  // Clamping to 1 keeps the layout from collapsing to zero size with a degenerate font.
  const unites u{std::max(1, m.averageCharWidth()), std::max(1, m.height())};
  setFixedSize(u.rect(0, 0, 172, 47).size());

  champ_ = new myedt(this, id_operande, 28);
  champ_->setObjectName(QString::number(id_operande));
  champ_->setGeometry(u.rect(8, 8, 100, 12));
  // The field's command 1 acts as OK; any other code cancels.
  champ_->commande_proprietaire = [this](int c) { CloseWindow(c == 1 ? 1 : 2); };

  libelle_ = new QLabel(tr_("SYMBOL / NUMBER"), this);
  libelle_->setObjectName(QString::number(id_libelle));
  libelle_->setGeometry(u.rect(8, 28, 100, 10));
  libelle_->setAlignment(Qt::AlignCenter);
  libelle_->setAutoFillBackground(true);
  libelle_->setCursor(Qt::PointingHandCursor);
  libelle_->installEventFilter(this);

  ok_ = new QPushButton(tr_("OK"), this);
  ok_->setGeometry(u.rect(124, 4, 40, 16));
  // Neither button is auto-default, so neither takes Enter on its own.
  ok_->setAutoDefault(false);
  annuler_ = new QPushButton(tr_("Cancel"), this);
  annuler_->setGeometry(u.rect(124, 25, 40, 16));
  annuler_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, [this] { CloseWindow(1); });
  connect(annuler_, &QPushButton::clicked, this, [this] { CloseWindow(2); });

  // The operand text is CP-1252 and is converted to UTF-8 for the Qt field; CloseWindow converts
  // it back before validating.
  champ_->setText(QString::fromStdString(platform::cp1252_to_utf8(operande_texte(cellule_.variable()))));
  champ_->selectAll();
  // Colours the existing operand once before edits start triggering couleurs.
  couleurs();
  connect(champ_, &QLineEdit::textChanged, this, [this] { couleurs(); });
}

int grf_rens::Execute() { return exec(); }

// The colours of what the text would give: read as OK would read it, on copies
// and without a journal line; a text OK would refuse leaves both grey.
void grf_rens::couleurs() {
  // Working on copies keeps a trial read from changing the cell or marking numbers in the real
  // step flags.
  case_grafcet essai = cellule_;
  etapes_utilisees etapes = etapes_;
  bool lu;
  {
    // The block limits the muted journal to the trial validation.
    journal_muet muet;
    lu = valide_saisie_cellule(essai, platform::utf8_to_cp1252(champ_->text().toStdString()), etapes) ==
         issue_saisie_cellule::acceptee;
  }
  const operande& op = essai.variable();
  champ_->setAutoFillBackground(true);
  // The field is grey when refused, yellow for types below K_CONST_BIN, white below 20 and grey
  // otherwise.
  fond(champ_, QPalette::Base, !lu ? L_GRAY : op.type() < K_CONST_BIN ? YELLOW : op.type() < 20 ? WHITE : L_GRAY);
  // The label turns green only when the text is accepted and its operand reads true.
  fond(libelle_, QPalette::Window, lu && operande_vraie(op) ? L_GREEN : L_GRAY);
}

void grf_rens::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Focus is set after the base handler, so the field has it once the dialog is visible.
  champ_->setFocus();
}

bool grf_rens::eventFilter(QObject* o, QEvent* e) {
  if (o == libelle_ && e->type() == QEvent::MouseButtonRelease) {
    choisit_variable();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void grf_rens::choisit_variable() {
  champ_->setFocus();
  if (!fenetre_principale) return;
  // Reset before opening the page, so a symbol left from an earlier call is not reused; an
  // out-of-range type or index leaves the field as it is.
  dernier_symbole = symbole_trouve{};
  fenetre_principale->ouvre_page_var(this, cellule_.variable());
  if (dernier_symbole.type < nombre_types_var && indice_valide(dernier_symbole.indice)) {
    const std::string s = fiche_projet(dernier_symbole.type, dernier_symbole.indice).symbole();
    champ_->setText(QString::fromStdString(platform::cp1252_to_utf8(s)));
  }
}

void grf_rens::CloseWindow(int code) {
  // Any code but 1 closes with 2 without validating the text.
  if (code != 1) {
    done(2);
    return;
  }
  const std::string texte = platform::utf8_to_cp1252(champ_->text().toStdString());
  // On refusal the dialog stays open with focus on the field; the validation works directly on the
  // caller's cell and step flags.
  if (valide_saisie_cellule(cellule_, texte, etapes_) != issue_saisie_cellule::acceptee) {
    champ_->setFocus();
    return;
  }
  done(1);
}
