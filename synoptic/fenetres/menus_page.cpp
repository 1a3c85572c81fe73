/*
 * Declares the page window's menu bar and the VisuDyn menu as static item tables, and registers
 * them under the names MENU_I1 and MENU_VISUDYN. Within a table, each popup's entries follow it up
 * to its end marker, so table order is menu order. An ampersand marks a label's mnemonic letter,
 * and the bracketed key names are only part of the label text.
 */
#include "synoptic/fenetres/menus_page.h"

#include "platform/menu_table.h"

using platform::MenuItem;

namespace {

// Short local names for the platform's item builders and markers, so the tables read as menus.
constexpr auto& cmd = platform::menu_command;
constexpr auto& popup = platform::menu_popup;
constexpr const MenuItem& separateur = platform::menu_separator;
constexpr const MenuItem& fin = platform::menu_end;

// Three popups (Page, Edit, Select), each closed by fin, sit between the Close command and the
// zoom and help commands of the top level.
const MenuItem menu_i1[] = {
    cmd(CM_PAGE_FERMER, "&Close"),
    popup("&Page"),
        cmd(CM_PAGE_FOND, "Background &Page"), cmd(CM_PAGE_OBJETS_COULEURS, "&Objects [C]"),
        cmd(CM_PAGE_GRILLE, "Grid [M]"), cmd(CM_PAGE_STYLE, "Style [S]"), cmd(CM_PAGE_POLICE, "Font [F]"),
        separateur, cmd(CM_PAGE_REDIMENSIONNER, "&Resize"), cmd(CM_PAGE_NETTOYER, "C&lean"), separateur,
        cmd(CM_PAGE_IMPRIMER, "&Print"), cmd(CM_PAGE_CAPTURER, "&Screenshot"),
    fin,
    popup("&Edit"),
        cmd(CM_PAGE_CREER, "&Create (double click)"), cmd(CM_PAGE_CHANGER_TYPE, "C&hange Type"),
        cmd(CM_PAGE_PROPRIETES, "&Properties [F2]"), separateur,
        cmd(CM_PAGE_DEFAIRE, "&Undo (5 levels) [Ctrl][Z]"), separateur,
        cmd(CM_PAGE_COPIER, "&Copy [Ctrl][C]/[Ctrl][Ins]"), cmd(CM_PAGE_COLLER, "&Paste [Ctrl][V]/[Shift][Ins]"),
        cmd(CM_PAGE_COLLER_SEUL, "Paste object only[Ctrl][W]"),
        cmd(CM_PAGE_DUPLIQUER_INCREMENT, "Duplicate+ &Increment [Ctrl][I]"),
        cmd(CM_PAGE_DUPLIQUER_SUIVANT, "Duplicate+ &Next [Ctrl][J]"), cmd(CM_PAGE_COUPER, "C&ut [Ctrl][X]/[Del]"),
        cmd(CM_PAGE_DUPLIQUER, "&Duplicate [Ctrl][D]"), separateur, cmd(CM_PAGE_GROUPER, "&Group [G]"),
        cmd(CM_PAGE_DISSOCIER, "&Dissociate [D]"), cmd(CM_PAGE_PREMIER_PLAN, "&Foreground [O]"),
        cmd(CM_PAGE_ARRIERE_PLAN, "&Background [B]"),
    fin,
    popup("&Select"),
        cmd(CM_PAGE_TOUT, "&Select all[Ctrl][A]"), cmd(CM_PAGE_REMPLIS, "Select &Filled Objects"),
        cmd(CM_PAGE_TEXTES, "Select &Text Objects"), cmd(CM_PAGE_VALEURS, "Select &Value Objects"),
        cmd(CM_PAGE_DEVELOPPEUR, "Select DevOnly"), separateur, cmd(CM_PAGE_CHERCHER, "Search [Ctrl][F]"),
        cmd(CM_PAGE_SUIVANT, "Next [F3]"),
    fin,
    cmd(CM_PAGE_ZOOM_PLUS, "Zoom[+]"),
    cmd(CM_PAGE_ZOOM_MOINS, "Zoom[-]"),
    cmd(CM_PAGE_AIDE, "Help [F1]"),
};

// A menu holding only the VisuDyn command.
const MenuItem menu_visudyn[] = {
    cmd(CM_PAGE_VISUDYN, "&VisuDyn"),
};

}  // namespace

void enregistre_menus_page() {
  // These names are the keys under which the tables are later looked up.
  platform::register_menu("MENU_I1", menu_i1);
  platform::register_menu("MENU_VISUDYN", menu_visudyn);
}
