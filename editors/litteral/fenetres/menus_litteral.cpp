/*
 * Builds the literal editor's two menu tables from the platform table helpers and registers them
 * under the names MENU_LITT and MENU_AIDE_PROG through enregistre_menus_litteral.
 */
#include "editors/litteral/fenetres/menus_litteral.h"

#include "editors/recherche/recherche_programmes.h"
#include "platform/menu_table.h"

using platform::MenuItem;

namespace {

constexpr auto cmd = platform::menu_command;
constexpr auto popup = platform::menu_popup;
// Closes the pop-up opened by the popup entry before it, so only Cut, Copy, Paste and Cancel
// belong to "&Edit".
constexpr MenuItem fin = platform::menu_end;

const MenuItem menu_litt[] = {
    cmd(CM_LITT_FERMER, "&Close"),
    cmd(CM_LITT_IMPRIMER, "&Print"),
    cmd(CM_LITT_VALIDER, "&Validate"),
    popup("&Edit"),
        cmd(CM_LITT_COUPER, "C&ut[Ctrl][X]/[Del]"), cmd(CM_LITT_COPIER, "&Copy[Ctrl][C]/[Ctrl][Inser]"),
        cmd(CM_LITT_COLLER, "&Paste[Ctrl][V]/[Shift][Inser]"), cmd(CM_LITT_ANNULER, "C&ancel [Ctrl][Z]"),
    fin,
    cmd(CM_CHERCHER, "&Search"),
    cmd(CM_SUIVANT, "&Next"),
    cmd(CM_REMPLACER, "&Replace"),
    cmd(CM_REMPLACER_TOUT, "Replace &All"),
    // Its own letter: Alt+V is Validate's.
    cmd(CM_LITT_VISUDYN, "Visu&Dyn"),
    cmd(CM_LITT_AIDE, "&Help"),
};

// The running menu offers only Search, Next and VisuDyn; with no Validate here, VisuDyn can take
// the letter V.
const MenuItem menu_aide_prog[] = {
    cmd(CM_CHERCHER, "&Search"),
    cmd(CM_SUIVANT, "&Next"),
    cmd(CM_LITT_VISUDYN, "&VisuDyn"),
};

}  // namespace

void enregistre_menus_litteral() {
  platform::register_menu("MENU_LITT", menu_litt);
  platform::register_menu("MENU_AIDE_PROG", menu_aide_prog);
}
