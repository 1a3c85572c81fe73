#pragma once
// The synoptic page window as the view dispatcher makes and shows it (views
// 301..316). The main window registers the pair for its synoptic view kind:
//   enregistre_vue(vue_synoptique, {[](dor32_win& w) { return cree_page_ima(&w); }, montre_page_ima});
#include <QWidget>
#include <cstdint>
#include "enregistrements/bloc_projet.h"
#include "shell/navigateur/ids_vues.h"

class page_ima;

constexpr int32_t vue_premiere_page = vue_page_synoptique(0),
                  vue_derniere_page = vue_page_synoptique(nombre_pages_synoptique - 1);

// A new page window, child of `parent`, drawing under the instance's drawing lock.
QWidget* cree_page_ima(QWidget* parent);
// Shows page id - 301: sets the window up the first time, else reloads the
// working copies with an undo snapshot and repaints.
void montre_page_ima(QWidget* vue, int32_t id, bool nouveau);
