/*
 * Builds and runs the right-click menu of a page being edited. souris_droite_edition first replays
 * a left-button press and release at the point, so the click selects. construit_menu_contextuel
 * then fills a QMenu from the selection or the clipboard. The chosen action carries its command id
 * as data, and that id is handed to EvCommand.
 */
#include "synoptic/fenetres/menu_contextuel_page.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/menu_background.h"
#include "shell/projet/projet_ouvert.h"
#include "synoptic/fenetres/commandes_objets_page.h"
#include "synoptic/fenetres/outils_page.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/souris_page_edition.h"
#include "synoptic/objets/liste_objets.h"
#include "enregistrements/types_objets.h"

namespace {

struct item_contextuel {
  // Stored as the action's data and passed to EvCommand when the item is chosen.
  int commande;
  const char* texte;
  bool traduit;  // the quick edits keep their English texts in both builds
};

void ajoute(QMenu& menu, const item_contextuel& item) {
  const QString texte = item.traduit ? texte_page(item.texte) : QString::fromUtf8(item.texte);
  menu.addAction(texte)->setData(item.commande);
}

bool texte_modifiable(int type) { return type == OBJ_NOTEPAD || type == OBJ_LISTBOX1 || type == OBJ_LISTBOX2; }

}  // namespace

bool construit_menu_contextuel(page_ima& page, QMenu& menu) {
  etat_page& e = page.rendu().etat;
  int selectionnes = 0, premier_type = 0, premier_groupe = 0;
  const int c = compte_objets(e, projet().bloc);
  for (int i = 0; i < c; ++i) {
    const objet_graphique& o = objet_bloc(projet().bloc, e.page, i);
    // Unmarked slots and reserved objects are not counted. The type and group kept are those of
    // the first object counted.
    if (e.marques[i] == 0 || o.type_objet() == objet_graphique::type_reserve) continue;
    if (selectionnes++ == 0) {
      premier_type = o.type_objet();
      premier_groupe = o.groupe();
    }
  }
  page.clignotements = 0;
  const bool presse_papier = objets_au_presse_papier();
  // With no selection and nothing on the clipboard there is no menu. With only the clipboard,
  // there are just the two paste items.
  if (selectionnes == 0 && !presse_papier) return false;
  if (selectionnes == 0) {
    ajoute(menu, {20002, "Paste [Ctrl][V]/[SHIFT][Inser]", true});
    ajoute(menu, {20008, "Paste object only [Ctrl][W]", true});
    return true;
  }
  static const item_contextuel edition[] = {
      {20001, "Copy [Ctrl][C]/[CTRL][Inser]", true},   {20000, "Cut [Ctrl][X]/[DEL]", true},
      {20007, "Duplicate [Ctrl][D]", true},            {20006, "Duplicate+Increment [Ctrl][I]", true},
      {20009, "Duplicate+Next [Ctrl][J]", true},
  };
  for (const item_contextuel& item : edition) ajoute(menu, item);
  menu.addSeparator();
  ajoute(menu, {20003, "Properties", true});
  menu.addSeparator();
  // In a Qt menu text "&&" shows a single ampersand, so "Size X&&Y" reads "Size X&Y".
  static const item_contextuel rapides[] = {
      {20020, "Left(Point A)[A]", false}, {20021, "Top(Point A)[T]", false}, {20022, "Size X [X]", false},
      {20023, "Size Y [Y]", false},       {20025, "Size X&&Y [Z]", false},   {20024, "Format Value [V]", false},
  };
  for (const item_contextuel& item : rapides) ajoute(menu, item);
  // Modify Value needs exactly one selected object. Rotate Group depends only on the first
  // selected object's group being non-zero. Modify Text needs one notepad or list box.
  if (selectionnes == 1) ajoute(menu, {20028, "Modify Value [BACK]", false});
  if (premier_groupe != 0) ajoute(menu, {20026, "Rotate Group [R]", false});
  if (selectionnes == 1 && texte_modifiable(premier_type)) ajoute(menu, {20027, "Modify Text [N]", false});
  ajoute(menu, {20029, "Dev.Only/Training", false});
  return true;
}

bool souris_droite_edition(page_ima& page, int32_t x, int32_t y, const touches_souris& touches) {
  if (!en_edition(page)) return false;
  page.point_droit[0] = x;
  page.point_droit[1] = y;
  // A right click on an unselected object selects it first.
  souris_presse_edition(page, x, y, touches);
  // The operation is cleared between press and release, so the release does not complete whatever
  // the press started.
  page.operation = operation_aucune;
  souris_relache_edition(page, x, y);
  QMenu menu(&page);
  // True even without a menu, so the right click still counts as handled.
  if (!construit_menu_contextuel(page, menu)) return true;
  platform::menu_background(&menu, platform::page_menu_colour);
  // The menu opens at the click's screen position. Closing it without a choice runs no command.
  if (QAction* a = menu.exec(page.surface()->mapToGlobal(QPoint(x, y)))) page.EvCommand(a->data().toInt());
  return true;
}
