/*
 * Creates the page window for the view dispatcher and routes show requests to it. A window not yet
 * installed records the page and sets itself up on its next exposure; an installed window shows
 * the page directly.
 */
#include "synoptic/fenetres/ouverture_page.h"

#include "shell/barre_etat/barre_etat.h"
#include "synoptic/fenetres/lance_objet3d.h"
#include "synoptic/fenetres/page_ima.h"
#include "shell/projet/projet_ouvert.h"

QWidget* cree_page_ima(QWidget* parent) {
  auto* page = new page_ima(parent, projet().verrou_dessin);
  // OBJ3D objects exchange with their viewers through this instance's slots.
  page->rendu().slots_3d = contexte_3d_instance();
  return page;
}

void montre_page_ima(QWidget* vue, int32_t id, bool) {
  auto* page = dynamic_cast<page_ima*>(vue);
  if (!page || id < vue_premiere_page || id > vue_derniere_page) return;
  if (!page->installee()) {
    page->demande_installation(id - vue_premiere_page);
    return;
  }
  page->montre_page(id - vue_premiere_page);
}
