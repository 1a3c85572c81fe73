/*
 * Builds the Language Configuration dialog, laid out in dialog units taken from its font, and
 * applies the user's choice to a program slot. accept closes the editor of the language the slot
 * leaves. It then rewrites the slot through prepare_programme and relabels its navigator item
 * through montre_langage. choisit_langage does those last two steps without a dialog, and only for
 * an empty slot.
 */
#include "editors/litteral/fenetres/choix_lad_litt.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include "editors/litteral/choix_langage.h"
#include "enregistrements/ligne_programme.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/navigateur.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/navigateur/libelle_programme.h"
#include "shell/navigateur/slot_programme.h"
#include "shell/projet/projet_ouvert.h"

namespace {

QString tr_(const char* t) { return QCoreApplication::translate("choix_lad_litt", t); }

// Dialog units of the dialog's font: a quarter of the average character width
// across, an eighth of the character height down.
struct unites_dialogue {
  int x, y;
  explicit unites_dialogue(const QFont& police) {
    const QFontMetrics m(police);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // If the 52 letters measure 364 pixels, 364 / 26 = 14 and x = (14 + 1) / 2 = 7.
    x = (m.horizontalAdvance(alphabet) / 26 + 1) / 2;
    y = m.height();
  }
  QRect rect(int gauche, int haut, int largeur, int hauteur) const {
    // Multiplying before dividing keeps precision: with x = 7, a left of 8 units gives 8 * 7 / 4 =
    // 14 pixels, where 8 * (7 / 4) would give 8.
    return QRect(gauche * x / 4, haut * y / 8, largeur * x / 4, hauteur * y / 8);
  }
};

void ferme_vue(vue_fenetre v) {
  if (fenetre_principale && fenetre_principale->vues[v]) fenetre_principale->vues[v]->close();
}

}  // namespace

choix_lad_litt::choix_lad_litt(QWidget* parent, int programme) : QDialog(parent), programme_(programme) {
  setWindowTitle(tr_("Language Configuration"));
  const unites_dialogue u(font());
  setFixedSize(u.rect(0, 0, 101, 89).size());
  // The dialog opens at an offset of 100 by 50 units from the parent's top-left corner.
  if (parent) move(parent->mapToGlobal(QPoint(0, 0)) + u.rect(100, 50, 0, 0).topLeft());
  auto* groupe = new QGroupBox(tr_("Languages"), this);
  groupe->setObjectName(QString::number(id_groupe));
  groupe->setGeometry(u.rect(8, 4, 88, 58));
  ladder_ = new QRadioButton(tr_("Ladder"), this);
  ladder_->setObjectName(QString::number(id_ladder));
  ladder_->setGeometry(u.rect(24, 20, 52, 15));
  litteral_ = new QRadioButton(tr_("Literal"), this);
  litteral_->setObjectName(QString::number(id_litteral));
  litteral_->setGeometry(u.rect(24, 38, 56, 15));
  ok_ = new QPushButton(tr_("OK"), this);
  ok_->setObjectName(QString::number(id_ok));
  ok_->setGeometry(u.rect(8, 68, 88, 17));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  const bool litteral = projet().bloc && programme_litteral(projet().bloc, programme_);
  // 0 stands for a list and LIGNE_LITTERALE for a literal slot; accept compares the choice with
  // this value.
  genre_initial_ = litteral ? LIGNE_LITTERALE : 0;
  (litteral ? litteral_ : ladder_)->setChecked(true);
}

void choix_lad_litt::accept() {
  // With no project or an out-of-range slot, the dialog just closes and changes nothing.
  if (!projet().bloc || programme_ < 0 || programme_ >= nombre_programmes) return QDialog::accept();
  const langage_programme choix = litteral_->isChecked() ? langage_programme::litteral : langage_programme::liste;
  // The editor of the other language leaves before the slot changes under it.
  if (choix == langage_programme::litteral && genre_initial_ != LIGNE_LITTERALE) ferme_vue(vue_liste);
  if (choix == langage_programme::liste && genre_initial_ == LIGNE_LITTERALE) ferme_vue(vue_litteral);
  // The slot is rewritten whatever language it held before, and its previous content is lost.
  prepare_programme(projet().bloc, programme_, choix);
  montre_langage(programme_, choix);
  QDialog::accept();
}

void montre_langage(int programme, langage_programme choix) {
  if (fenetre_principale && fenetre_principale->navigateur) {
    // item_de can return null when the navigator has no node for the slot; the label is then left
    // unchanged.
    if (QTreeWidgetItem* item = fenetre_principale->navigateur->item_de(vue_programme(programme)))
      item->setText(0, QString::fromStdString(libelle_apres_choix(projet().bloc, programme, choix)));
  }
}

void choisit_langage(int programme, langage_programme choix) {
  // A slot that is not empty is left alone, so an import never overwrites an existing program.
  if (!projet().bloc || programme < 0 || programme >= nombre_programmes || !programme_vide(projet().bloc, programme))
    return;
  prepare_programme(projet().bloc, programme, choix);
  montre_langage(programme, choix);
}
