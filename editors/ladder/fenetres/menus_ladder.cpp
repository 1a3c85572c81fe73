/*
 * Declares the two menus of the instruction-list editor as arrays of platform::MenuItem and
 * registers them by name with the platform menu table. Each popup's entries run up to its fin
 * item.
 */
#include "editors/ladder/fenetres/menus_ladder.h"

#include "platform/menu_table.h"

using platform::MenuItem;

namespace {

constexpr auto& cmd = platform::menu_command;
constexpr auto& popup = platform::menu_popup;
constexpr const MenuItem& fin = platform::menu_end;

// The bracketed key names are part of the label text. Each command reaches the window with its
// CM_LAD id.
const MenuItem menu_l1[] = {
    cmd(CM_LAD_FERMER, "&Close"),
    cmd(CM_LAD_MODIFIER, "&Modify"),
    popup("&Insert"),
        cmd(CM_LAD_COMPTEUR, "&Counter"), cmd(CM_LAD_TEMPO, "&Timer"), cmd(CM_LAD_EQUATION, "&Equation"),
        cmd(CM_LAD_CALCUL, "&Calculation Block"), cmd(CM_LAD_COMMENTAIRE, "Co&mmentary"),
    fin,
    popup("&Edit"),
        cmd(CM_LAD_COUPER, "C&ut[Ctrl][X]/[Del]"), cmd(CM_LAD_COPIER, "&Copy[Ctrl][C]/[Ctrl][Inser]"),
        cmd(CM_LAD_COLLER, "&Paste[Ctrl][V]/[Shift][Inser]"), cmd(CM_LAD_COLLER_INCREMENT, "Paste with &Increment"),
        cmd(CM_LAD_COLLER_SUIVANT, "Paste with &Next"),
    fin,
    cmd(CM_LAD_CHERCHER, "&Search"),
    cmd(CM_LAD_SUIVANT, "&Next"),
    cmd(CM_LAD_VISUDYN, "&VisuDyn"),
    cmd(CM_LAD_IMPRIMER, "&Print"),
    cmd(CM_LAD_AIDE, "&Help"),
};

// The running menu keeps only Search, Next and VisuDyn.
const MenuItem menu_aide_prog[] = {
    cmd(CM_LAD_CHERCHER, "&Search"),
    cmd(CM_LAD_SUIVANT, "&Next"),
    cmd(CM_LAD_VISUDYN, "&VisuDyn"),
};

}  // namespace

// Both names must be registered before a window asks for either menu.
void enregistre_menus_ladder() {
  platform::register_menu("MENU_L1", menu_l1);
  platform::register_menu("MENU_AIDE_PROG", menu_aide_prog);
}
