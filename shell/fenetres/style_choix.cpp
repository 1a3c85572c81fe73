/*
 * Edits a thickness, a line style and a fill style, showing them on an example square in the
 * caller's colours. Each control's change signal updates its member, sets its bit in changements_
 * and repaints. choisit runs the dialog modally and returns the change flags even on Cancel, but
 * writes the three values back only on OK.
 */
#include "shell/fenetres/style_choix.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/dc.h"
#include "shell/choix/reglages_trace.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("style_choix", t); }

constexpr int largeur_client = 330, hauteur_client = 210;


}  // namespace

style_choix::style_choix(QWidget* parent, uint32_t couleur_page, uint32_t couleur_trait, uint32_t couleur_remplissage,
                         int epaisseur, int style_trait, int style_fond)
    : QDialog(parent),
      page_(couleur_page),
      trait_(couleur_trait),
      remplissage_(couleur_remplissage),
      epaisseur_(epaisseur),
      style_trait_(style_trait),
      style_fond_(style_fond) {
  setWindowTitle(tr_("Styles"));
  setFixedSize(largeur_client, hauteur_client);
  // The controls on the left; the example square at two thirds of the width.
  auto* l_epaisseur = new QLabel(tr_("Thickness"), this);
  l_epaisseur->setGeometry(8, 8, 190, 20);
  // A maximum length of 2 limits the thickness text to two characters.
  auto* champ = nomme(new QLineEdit(QString::number(epaisseur), this), id_epaisseur);
  champ->setMaxLength(2);
  champ->setGeometry(8, 28, 60, 24);
  auto* l_trait = new QLabel(tr_("Line style"), this);
  l_trait->setGeometry(8, 58, 190, 20);
  auto* traits = nomme(new QComboBox(this), id_trait);
  for (const char* n : noms_styles_trait) traits->addItem(tr_(n));
  traits->setGeometry(8, 78, 190, 24);
  // An out-of-range style selects no entry (index -1).
  traits->setCurrentIndex(style_trait >= 0 && style_trait < nombre_styles_trait ? style_trait : -1);
  auto* l_fond = new QLabel(tr_("Fill style"), this);
  l_fond->setGeometry(8, 108, 190, 20);
  auto* fonds = nomme(new QComboBox(this), id_fond);
  for (const char* n : noms_styles_fond) fonds->addItem(tr_(n));
  fonds->setGeometry(8, 128, 190, 24);
  fonds->setCurrentIndex(style_fond >= 0 && style_fond < nombre_styles_fond ? style_fond : -1);
  auto* ok = nomme(new QPushButton(tr_("OK"), this), id_ok);
  auto* annuler = nomme(new QPushButton(tr_("Cancel"), this), id_annuler);
  ok->setGeometry(8, 178, 90, 24);
  annuler->setGeometry(108, 178, 90, 24);
  ok->setDefault(true);

  // These connections are made after the initial values are set, so opening the dialog sets no
  // change flag.
  QObject::connect(champ, &QLineEdit::textChanged, this, [this](const QString& t) {
    epaisseur_ = epaisseur_saisie(t.toStdString());
    changements_ |= change_epaisseur;
    update();
  });
  QObject::connect(traits, &QComboBox::currentIndexChanged, this, [this](int i) {
    style_trait_ = i;
    changements_ |= change_trait;
    update();
  });
  QObject::connect(fonds, &QComboBox::currentIndexChanged, this, [this](int i) {
    style_fond_ = i;
    changements_ |= change_fond;
    update();
  });
  QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

int style_choix::choisit(QWidget* parent, uint32_t couleur_page, uint32_t couleur_trait, uint32_t couleur_remplissage,
                         int16_t& epaisseur, int16_t& style_trait, int16_t& style_fond, uint32_t& changements) {
  // Cleared first, so that the result carries only this session's changes.
  changements = 0;
  style_choix d(parent, couleur_page, couleur_trait, couleur_remplissage, epaisseur, style_trait, style_fond);
  const int r = d.exec() == QDialog::Accepted ? 1 : 0;
  // The flags are copied on Cancel as well as on OK.
  changements = d.changements();
  if (r == 1) {
    epaisseur = static_cast<int16_t>(d.epaisseur());
    style_trait = static_cast<int16_t>(d.style_trait());
    style_fond = static_cast<int16_t>(d.style_fond());
  }
  return r;
}

QWidget* style_choix::controle(int id) const { return controle_nomme(*this, id); }

void style_choix::paintEvent(QPaintEvent*) {
  QPainter p(this);
  platform::Dc dc(p);
  // In a 330 × 210 client area, b = 70 and x = 220: the page square spans 220–291 by 70–141, and
  // the inset is 14.
  const int b = height() / 3, x = 2 * width() / 3;
  dc.select_pen({platform::ps_null, 1, 0});
  dc.select_brush(platform::Brush::make_solid(page_));
  dc.rectangle(x, b, x + b + 1, b + b + 1);
  const int retrait = b / 5;
  dc.select_pen({style_trait_, epaisseur_, trait_});
  // Fill styles 0–5 draw hatching in the line colour over an opaque background of the fill colour,
  // 6 fills solid, and any other value leaves the inside hollow.
  if (style_fond_ >= 0 && style_fond_ < 6) {
    dc.set_bk_mode(platform::bk_opaque);
    dc.set_bk_color(remplissage_);
    dc.select_brush(platform::Brush::make_hatch(style_fond_, trait_));
  } else if (style_fond_ == 6) {
    dc.select_brush(platform::Brush::make_solid(remplissage_));
  } else {
    dc.select_brush(platform::Brush::make_hollow());
  }
  dc.rectangle(x + retrait, b + retrait, x + b - retrait, b + b - retrait);
}
