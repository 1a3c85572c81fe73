/*
 * Shows the block catalogue in a modal tree and writes the picked type and its label into the
 * record. Entries are read in order until a code of zero or less. A group code, or the very first
 * entry, starts a top-level node, and the entries after it hang under the latest such node.
 * Selecting an item whose code is 100 or more accepts the dialog at once.
 */
#include "editors/fonctions/fenetres/choix_bloc_provisoire.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "enregistrements/bloc_fonction.h"
#include "platform/text_codec.h"

bool choix_bloc_provisoire(QWidget* parent, bloc_fonction& bloc) {
  QDialog d(parent);
  d.setWindowTitle(QCoreApplication::translate(contexte_page_fonction, "Functions"));
  auto* l = new QVBoxLayout(&d);
  auto* arbre = new QTreeWidget(&d);
  arbre->setHeaderHidden(true);
  l->addWidget(arbre);
  QTreeWidgetItem* groupe = nullptr;
  const langue_blocs langue = langue_edition_blocs();
  for (const entree_catalogue_blocs& e : catalogue_blocs()) {
    if (e.code <= 0) break;
    auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(e.nom(langue))));
    item->setData(0, Qt::UserRole, static_cast<int>(e.code));
    // The first entry goes to the top level even when it is not a group, so groupe is never null
    // when addChild runs.
    if (e.code == code_groupe_blocs || !groupe) {
      arbre->addTopLevelItem(item);
      groupe = item;
    } else {
      groupe->addChild(item);
    }
  }
  arbre->expandAll();
  int16_t choisi = 0;
  // A block type chosen closes the tree at once; a group only opens or closes.
  QObject::connect(arbre, &QTreeWidget::currentItemChanged, &d, [&](QTreeWidgetItem* item) {
    const int code = item ? item->data(0, Qt::UserRole).toInt() : 0;
    // A code under 100 leaves the dialog open, so only codes of 100 or more can end it with a
    // choice.
    if (code < 100) return;
    choisi = static_cast<int16_t>(code);
    d.accept();
  });
  // Closing the dialog any other way leaves choisi at 0, so the record is untouched and false is
  // returned.
  if (d.exec() != QDialog::Accepted || choisi < 100) return false;
  bloc.type(choisi);
  // The name is converted to cp1252 and cut to one byte less than taille_libelle.
  bloc.libelle(platform::utf8_to_cp1252(nom_bloc(choisi)).substr(0, bloc_fonction::taille_libelle - 1));
  return true;
}
