/*
 * Shows the block catalogue as a tree in a modal dialog. Each group entry becomes a top-level
 * item, and the blocks after it become its children. Selecting a block item writes its type and
 * label into the caller's record and closes the dialog with 1, so a single click chooses. Closing
 * the dialog any other way leaves the record unchanged.
 */
#include "editors/fonctions/fenetres/fonction_choix.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/fonctions/catalogue_blocs.h"
#include "enregistrements/bloc_fonction.h"
#include "platform/text_codec.h"
#include "shell/fenetres/dor32_appli.h"
#include "shell/fenetres/dor32_win.h"

namespace {
constexpr int id_dialogue = 1035, id_arbre = 1036;
constexpr int largeur_choix = 149;
}  // namespace

fonction_choix::fonction_choix(QWidget* parent, bloc_fonction& travail) : QDialog(parent), travail_(travail) {
  setObjectName(QString::number(id_dialogue));
  setWindowTitle(QCoreApplication::translate("fonction_choix", "Functions"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  arbre_ = new QTreeWidget(this);
  arbre_->setObjectName(QString::number(id_arbre));
  arbre_->setHeaderHidden(true);
  l->addWidget(arbre_);
  // Entries up to the terminator; a group heads the blocks that follow it.
  const auto catalogue = catalogue_blocs();
  const langue_blocs langue = langue_edition_blocs();
  QTreeWidgetItem* groupe = nullptr;
  // Stops at the end of the catalogue or at the first entry whose code is not positive, whichever
  // comes first.
  for (int i = 0; i < static_cast<int>(catalogue.size()) && catalogue[static_cast<size_t>(i)].code > 0; ++i) {
    const entree_catalogue_blocs& e = catalogue[static_cast<size_t>(i)];
    auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(e.nom(langue))));
    // Each item keeps its catalogue position, which choisit reads back to find the entry.
    item->setData(0, Qt::UserRole, i);
    // An entry met before any group also goes to the top level, so that it has a parent and is
    // still listed.
    if (e.code == code_groupe_blocs || !groupe) {
      arbre_->addTopLevelItem(item);
      groupe = item;
    } else {
      groupe->addChild(item);
    }
  }
  connect(arbre_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) choisit(item->data(0, Qt::UserRole).toInt());
  });
  // At the view area's top-left corner, 149 pixels wide and as high as the view.
  if (fenetre_principale) {
    const QRect vue = fenetre_principale->rect_vues_ecran();
    // An empty view area leaves the dialog at Qt's default size and place.
    if (vue.height() > 0) setGeometry(vue.left(), vue.top(), largeur_choix, vue.height());
  }
}

void fonction_choix::choisit(int position) {
  const auto catalogue = catalogue_blocs();
  // A position outside the catalogue is ignored and the dialog stays open.
  if (position < 0 || position >= static_cast<int>(catalogue.size())) return;
  const entree_catalogue_blocs& e = catalogue[static_cast<size_t>(position)];
  // A group only opens or closes.
  if (e.code < 100) return;
  travail_.type(e.code);
  // The name is converted to CP1252 and cut to at most taille_libelle - 1 bytes, one less than the
  // label field's size.
  travail_.libelle(platform::utf8_to_cp1252(nom_bloc(e.code)).substr(0, bloc_fonction::taille_libelle - 1));
  done(1);
}

// Any exec result other than 1, such as a dialog closed without a choice, becomes 2.
int fonction_choix::Execute() { return exec() == 1 ? 1 : 2; }

bool choisit_type_bloc(QWidget* parent, bloc_fonction& travail) {
  fonction_choix d(parent, travail);
  return d.Execute() == 1;
}
