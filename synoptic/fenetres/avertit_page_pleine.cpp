/*
 * Shows a Qt warning box with the page-full title and text, in French when the object editing
 * language is French.
 */
#include "synoptic/fenetres/avertit_page_pleine.h"

#include <QMessageBox>

#include "synoptic/objets/catalogue_objets.h"
#include "synoptic/objets/liste_objets.h"

void avertit_page_pleine(QWidget* parent) {
  const texte_avertissement a = avertissement_page_pleine(langue_edition_objets() == langue_objets::francais);
  QMessageBox::warning(parent, QString::fromStdString(a.titre), QString::fromStdString(a.texte));
}
