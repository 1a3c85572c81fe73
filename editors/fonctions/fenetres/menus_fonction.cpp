#include "editors/fonctions/fenetres/menus_fonction.h"

#include "editors/fonctions/fenetres/page_fonction.h"
#include "platform/menu_table.h"

using platform::MenuItem;
using platform::MenuKind;

namespace {

constexpr MenuItem cmd(int id, const char* texte) { return {MenuKind::Command, id, texte}; }
constexpr MenuItem popup(const char* texte) { return {MenuKind::Popup, 0, texte}; }
constexpr MenuItem separateur{MenuKind::Separator, 0, nullptr};
constexpr MenuItem fin{MenuKind::End, 0, nullptr};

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

const MenuItem menu_visudyn[] = {
    cmd(CM_FCT_VISUDYN, "&VisuDyn"),
};

}  // namespace

void enregistre_menus_fonction() {
  platform::register_menu("MENU_F1", menu_f1);
  platform::register_menu("MENU_VISUDYN", menu_visudyn);
}
