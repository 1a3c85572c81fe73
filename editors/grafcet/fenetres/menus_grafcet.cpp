/*
 * Declares the GRAFCET window's menu tables and registers them by name. MENU_G1 holds Close, Print
 * and Help at the top level, with Graph, Symbols and Edit submenus. MENU_VISUDYN holds the single
 * VisuDyn command.
 */
#include "editors/grafcet/fenetres/menus_grafcet.h"

#include "platform/menu_table.h"

using platform::MenuItem;

namespace {

constexpr auto& cmd = platform::menu_command;
constexpr auto& popup = platform::menu_popup;
constexpr const MenuItem& fin = platform::menu_end;

// Each popup's items run up to the next fin, and the items after that fin are back at the top
// level.
const MenuItem menu_g1[] = {
    cmd(CM_GRF_FERMER, "&Close"),
    cmd(CM_GRF_IMPRIMER, "&Print"),
    popup("&Graph"),
        cmd(CM_GRF_VERIFIER, "&Check"), cmd(CM_GRF_RENUMEROTER, "Re&number"), cmd(CM_GRF_PROPRIETES, "&Properties"),
    fin,
    popup("S&ymbols"),
        cmd(CM_GRF_SELECTION, "&Select"), cmd(CM_GRF_ETAPE_INITIALE, "&Initial Step"),
        cmd(CM_GRF_ETAPE, "&Normal Step"), cmd(CM_GRF_TRANSITION, "&Transition"),
        cmd(CM_GRF_DESTINATION, "Link To &Destination"), cmd(CM_GRF_ORIGINE, "Link &From Origin"),
        cmd(CM_GRF_ET, "&And Function"), cmd(CM_GRF_OU, "&Or Function "), cmd(CM_GRF_LIEN_BAS, "&Link Down"),
    fin,
    popup("&Edit"),
        cmd(CM_GRF_COUPER, "C&ut[Ctrl][X]/[Del]"), cmd(CM_GRF_COPIER, "&Copy[Ctrl][C]/[Ctrl][Inser]"),
        cmd(CM_GRF_COLLER, "&Paste[Ctrl][V]/[Shift][Inser]"),
    fin,
    cmd(CM_GRF_AIDE, "&Help"),
};

const MenuItem menu_visudyn[] = {
    cmd(CM_GRF_VISUDYN, "&VisuDyn"),
};

}  // namespace

void enregistre_menus_grafcet() {
  // Registered every time, unlike MENU_VISUDYN, which is skipped when a menu of that name already
  // exists.
  platform::register_menu("MENU_G1", menu_g1);
  // The synoptic page registers the same one-item menu.
  if (platform::find_menu("MENU_VISUDYN").empty()) platform::register_menu("MENU_VISUDYN", menu_visudyn);
}
