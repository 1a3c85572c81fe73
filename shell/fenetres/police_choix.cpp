/*
 * Builds the Fonts dialog: three lists for face, alignment and size mode, an example drawn in the
 * chosen face and alignment, and OK and Cancel. Each list's change stores the new index in its
 * member, records the field in choix_ and repaints the example. choisit runs the dialog modally
 * and copies choix_'s word and mask back only on OK.
 */
#include "shell/fenetres/police_choix.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/dc.h"
#include "platform/text_codec.h"
#include "shell/fenetres/zone_dessin.h"
#include "shell/palette.h"
#include "shell/polices/polices_objets.h"
#include "shell/fenetres/controle_nomme.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("police_choix", t); }


const char* const alignements[] = {"Left", "Centred", "Right"};
const char* const tailles[] = {"Auto HSize", "Fixed VSize"};
// The three lines of the example, in code page 1252.
constexpr const char* texte_exemple =
    "abcdefghijklmnopqrstuvwxyz\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n0123456789 \xE0\xE7\xE9\xF9\xB5,.;:!&\xA7%$\xA3=><+-*/'~^";

}  // namespace

police_choix::police_choix(QWidget* parent, uint16_t mot_police)
    : QDialog(parent),
      face_(champ_de(mot_police, POLICE_FACE)),
      alignement_(champ_de(mot_police, POLICE_ALIGNEMENT)),
      taille_(champ_de(mot_police, POLICE_TAILLE)) {
  setWindowTitle(tr_("Fonts"));
  auto* disposition = new QVBoxLayout(this);
  auto* listes = new QGridLayout;
  struct liste {
    int id;
    const char* titre;
    champ_police champ;
    int* valeur;
  } les_listes[] = {{id_face, "Font", POLICE_FACE, &face_},
                    {id_alignement, "Alignment", POLICE_ALIGNEMENT, &alignement_},
                    {id_taille, "Size", POLICE_TAILLE, &taille_}};
  int colonne = 0;
  for (const liste& l : les_listes) {
    auto* c = nomme(new QComboBox(this), l.id);
    if (l.champ == POLICE_FACE) {
      for (int i = 0; i < nombre_polices_objets; ++i) c->addItem(QString::fromLatin1(polices_objets[i]));
    } else if (l.champ == POLICE_ALIGNEMENT) {
      for (const char* a : alignements) c->addItem(tr_(a));
    } else {
      for (const char* t : tailles) c->addItem(tr_(t));
    }
    // A stored value beyond the list, such as a face index past the table, leaves the list with no
    // current item.
    c->setCurrentIndex(*l.valeur < c->count() ? *l.valeur : -1);
    listes->addWidget(new QLabel(tr_(l.titre), this), 0, colonne);
    listes->addWidget(c, 1, colonne++);
    // The entry is captured by value because les_listes ends with the constructor; its valeur
    // pointer targets a member that lives as long as the dialog. Index -1 (no current item)
    // records nothing.
    QObject::connect(c, &QComboBox::currentIndexChanged, this, [this, l](int i) {
      if (i < 0) return;
      *l.valeur = i;
      choix_.change(l.champ, i);
      exemple_->update();
    });
  }
  disposition->addLayout(listes);

  auto* groupe = nomme(new QGroupBox(tr_("Example"), this), id_exemple);
  auto* lg = new QVBoxLayout(groupe);
  exemple_ = new zone_dessin(groupe, 0);
  exemple_->setMinimumSize(420, 70);
  // The example fills the window colour, then draws in black, transparent, with the chosen face at
  // size 16; alignment 1 centres, 2 aligns right, any other aligns left. The size mode is not
  // drawn.
  exemple_->dessine = [this](platform::Dc& dc, int l, int h) {
    dc.fill_rect(QRect(0, 0, l, h), platform::to_colorref(palette().color(QPalette::Window)));
    dc.select_font(platform::make_font(face_police_objet(face_), 16));
    dc.set_text_color(couleurs_standard[BLACK]);
    dc.set_bk_mode(platform::bk_transparent);
    const unsigned format = alignement_ == 1 ? platform::dt_center : alignement_ == 2 ? platform::dt_right : 0;
    QRect zone(0, 0, l, h);
    // No-prefix keeps the & of the example text from being taken as a mnemonic marker.
    dc.draw_text(texte_exemple, zone, format | platform::dt_noprefix);
  };
  lg->addWidget(exemple_);
  disposition->addWidget(groupe);

  const auto [boutons, ok, annuler] = boutons_ok_annuler(this, tr_("OK"), tr_("Cancel"));
  disposition->addLayout(boutons);
  QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

int police_choix::choisit(QWidget* parent, uint16_t& mot_police, uint16_t& masque) {
  // The dialog's lists start from the caller's word, while its result starts from an empty word
  // and full mask.
  police_choix d(parent, mot_police);
  // Cancel leaves the caller's word as it was, in case it passed an object's own.
  if (d.exec() != QDialog::Accepted) return 0;
  mot_police = d.choix().mot;
  masque = d.choix().masque;
  return 1;
}

QWidget* police_choix::controle(int id) const { return controle_nomme(*this, id); }
