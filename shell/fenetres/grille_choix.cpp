/*
 * Runs the Grid dialog for a synoptic page. The constructor splits the grid word into display and
 * magnetism steps and reads the two flags. The edit fields and check boxes write straight into the
 * matching members, and a zone_dessin preview redraws the dot grid from pas_, couleur_ and fond_
 * whenever they change. choisit builds the dialog and reads back the colour, the rebuilt grid
 * word, the flags and the screen-limit choice only on OK, writing the limit into the open
 * project's header. Each control is named with its dialog id so that controle can find it by
 * number.
 */
#include "shell/fenetres/grille_choix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "platform/qt/dc.h"
#include "shell/choix/reglages_trace.h"
#include "shell/fenetres/col_choix.h"
#include "shell/fenetres/trace_grille.h"
#include "shell/fenetres/zone_dessin.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("grille_choix", t); }


}  // namespace

grille_choix::grille_choix(QWidget* parent, uint32_t couleur_grille, uint32_t couleur_fond, uint16_t mot_grille,
                           int drapeaux)
    : QDialog(parent), couleur_(couleur_grille), fond_(couleur_fond) {
  setWindowTitle(tr_("Grid"));
  pas_ = pas_affichage_grille(mot_grille);
  pas_magnetisme_ = pas_magnetisme_grille(mot_grille);
  affichage_ = (drapeaux & grille_affichee) != 0;
  magnetisme_ = (drapeaux & grille_aimantee) != 0;

  auto* grille = new QGridLayout(this);
  champ_pas_ = nomme(new QLineEdit(QString::number(pas_), this), id_pas);
  champ_magnetisme_ = nomme(new QLineEdit(QString::number(pas_magnetisme_), this), id_pas_magnetisme);
  for (QLineEdit* e : {champ_pas_, champ_magnetisme_}) {
    // Each field takes at most two characters, and its width fits four digits plus a margin.
    e->setMaxLength(2);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance("0000") + 12);
  }
  auto* affichage = nomme(new QCheckBox(tr_("Display"), this), id_affichage);
  auto* magnetisme = nomme(new QCheckBox(tr_("Magnetism"), this), id_magnetisme);
  affichage->setChecked(affichage_);
  magnetisme->setChecked(magnetisme_);
  auto* couleur = nomme(new QPushButton(tr_("Color"), this), id_couleur);
  limites_ = nomme(new QComboBox(this), id_limites);
  for (const char* l : noms_limites_ecran) limites_->addItem(tr_(l));
  // This runs only with an open project. A stored index outside the known limits selects -1, so
  // the combo shows no entry, limite_ecran returns -1, and choisit then writes nothing back.
  if (projet().bloc) limites_->setCurrentIndex(entete(projet().bloc).limites_ecran() < nombre_limites_ecran
                                                  ? entete(projet().bloc).limites_ecran() : -1);
  zone_ = new zone_dessin(this, id_zone);
  zone_->setMinimumSize(120, 90);
  // The preview is the background rectangle with a black border, then, when display is on, dots
  // every pas_ units in the grid colour; std::max raises a step of 0 or less to 1.
  zone_->dessine = [this](platform::Dc& dc, int l, int h) {
    dc.select_pen({platform::ps_solid, 1, couleurs_standard[BLACK]});
    dc.select_brush(platform::Brush::make_solid(fond_));
    dc.rectangle(0, 0, l, h);
    if (affichage_) trace_grille_points(dc, 0, 0, l - 1, h - 1, std::max(1, pas_), couleur_);
  };

  grille->addWidget(affichage, 0, 0);
  grille->addWidget(champ_pas_, 0, 1);
  grille->addWidget(magnetisme, 1, 0);
  grille->addWidget(champ_magnetisme_, 1, 1);
  grille->addWidget(couleur, 2, 0, 1, 2);
  grille->addWidget(new QLabel(tr_("Screen limits"), this), 3, 0, 1, 2);
  grille->addWidget(limites_, 4, 0, 1, 2);
  // The preview spans column 2 over rows 0 to 4, beside all the controls, and the buttons span all
  // three columns of row 5.
  grille->addWidget(zone_, 0, 2, 5, 1);
  const auto [boutons, ok, annuler] = boutons_ok_annuler(this, tr_("OK"), tr_("Cancel"));
  grille->addLayout(boutons, 5, 0, 1, 3);

  // Each keystroke reparses the step. Only the display step redraws the preview, since the
  // magnetism step is not drawn.
  QObject::connect(champ_pas_, &QLineEdit::textChanged, this, [this](const QString& t) {
    pas_ = pas_saisi(t.toStdString());
    zone_->update();
  });
  QObject::connect(champ_magnetisme_, &QLineEdit::textChanged, this,
                   [this](const QString& t) { pas_magnetisme_ = pas_saisi(t.toStdString()); });
  QObject::connect(affichage, &QCheckBox::toggled, this, [this](bool c) {
    affichage_ = c;
    zone_->update();
  });
  QObject::connect(magnetisme, &QCheckBox::toggled, this, [this](bool c) { magnetisme_ = c; });
  // The colour picker works on a copy, so couleur_ changes only when col_choix::choisit returns 1.
  QObject::connect(couleur, &QPushButton::clicked, this, [this] {
    uint32_t c = couleur_, changements = 0;
    if (col_choix::choisit(this, c, c, false, nullptr, changements) == 1) {
      couleur_ = c;
      zone_->update();
    }
  });
  QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

uint16_t grille_choix::mot() const { return mot_grille(pas_, pas_magnetisme_); }
// For example, display on and magnetism off gives grille_affichee alone.
int grille_choix::drapeaux() const { return (affichage_ ? grille_affichee : 0) | (magnetisme_ ? grille_aimantee : 0); }
int grille_choix::limite_ecran() const { return limites_->currentIndex(); }
QWidget* grille_choix::controle(int id) const { return controle_nomme(*this, id); }

int grille_choix::choisit(QWidget* parent, uint32_t& couleur_grille, uint32_t couleur_fond, uint16_t& mot_grille,
                          int& drapeaux) {
  // The dialog lives on the stack and is destroyed when choisit returns. Cancel returns 0 and
  // leaves every caller value untouched, because they are written only after OK.
  grille_choix d(parent, couleur_grille, couleur_fond, mot_grille, drapeaux);
  if (d.exec() != QDialog::Accepted) return 0;
  couleur_grille = d.couleur();
  mot_grille = d.mot();
  drapeaux = d.drapeaux();
  // The header limit is written only with an open project and a selected entry.
  if (projet().bloc && d.limite_ecran() >= 0) entete(projet().bloc).limites_ecran(static_cast<uint8_t>(d.limite_ecran()));
  return 1;
}
