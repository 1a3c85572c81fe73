/*
 * Declares the function page's two menu tables and registers them under the names the page asks
 * for when it is set up: MENU_F1 for editing and MENU_VISUDYN for running.
 */
#include "editors/fonctions/fenetres/menus_fonction.h"

#include "editors/fonctions/fenetres/page_fonction.h"
#include "platform/menu_table.h"

using platform::MenuItem;

namespace {

constexpr auto cmd = platform::menu_command;
constexpr auto popup = platform::menu_popup;
constexpr MenuItem separateur = platform::menu_separator, fin = platform::menu_end;

// The keys written in brackets are only shown in the menu; page_fonction::touche handles those
// keys itself.
const MenuItem menu_f1[] = {
    cmd(CM_FCT_FERMER, "&Close"),
    cmd(CM_FCT_IMPRIMER, "&Print"),
    popup("&Blocks"),
        cmd(CM_FCT_CREER, "&Create/Inform"), separateur, cmd(CM_FCT_PERIODE, "&Time Period"),
        cmd(CM_FCT_SATURATION, "&Saturation"),
    fin,
    popup("&Edit"),
        cmd(CM_FCT_COUPER, "C&ut[Ctrl][X]/[Del]"), cmd(CM_FCT_COPIER, "&Copy[Ctrl][C]/[Ctrl][Inser]"),
        cmd(CM_FCT_COLLER, "&Paste[Ctrl][V]/[Shift][Inser]"), cmd(CM_FCT_ZOOM_AVANT, "Zoom &In"),
        cmd(CM_FCT_ZOOM_ARRIERE, "Zoom &Out"),
    fin,
    cmd(CM_FCT_AIDE, "&Help"),
};

// The run menu holds one command, VisuDyn, which leaves for the synoptic page.
const MenuItem menu_visudyn[] = {
    cmd(CM_FCT_VISUDYN, "&VisuDyn"),
};

}  // namespace

void enregistre_menus_fonction() {
  // The names must match the strings that SetupWindow passes to platform::Menu.
  platform::register_menu("MENU_F1", menu_f1);
  platform::register_menu("MENU_VISUDYN", menu_visudyn);
}
