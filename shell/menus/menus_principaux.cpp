/*
 * Holds the four main menus as static tables of platform::MenuItem, each a flat sequence in which
 * a popup opens a submenu that runs until its fin item. table_menu_principal maps a name to its
 * table by exact string comparison, and enregistre_menus_principaux registers each name of
 * noms_menus_principaux with that table. The names in the array must match the comparisons, or a
 * name is registered with an empty span.
 */
#include "shell/menus/menus_principaux.h"

#include <cstring>

#include "shell/menus/commandes.h"

using platform::MenuItem;
using platform::MenuKind;

namespace {

constexpr auto& cmd = platform::menu_command;
// Popups carry an id; the Help popup of MENU_INI uses 0, while the others use their CM_POPUP_*
// ids.
constexpr MenuItem popup(int id, const char* texte) { return {MenuKind::Popup, id, texte}; }
constexpr const MenuItem& separateur = platform::menu_separator;
constexpr const MenuItem& fin = platform::menu_end;

// With no project open: quit, new, open and help only. The top level ends with the array itself,
// since the span carries its length.
const MenuItem menu_ini[] = {
    cmd(CM_QUITTER, "&Quit"),
    cmd(CM_NOUVEAU, "&New"),
    cmd(CM_OUVRIR, "&Open"),
    popup(0, "&Help"),
        cmd(CM_SOMMAIRE_PDF, "Summary (&PDF)"), separateur, cmd(CM_A_PROPOS, "&About"),
    fin,
};

// Items after a popup's fin belong to the top level again, so Save as, Save, Run and the following
// items sit beside the Dictionary popup, not inside it.
const MenuItem menu_stp[] = {
    cmd(CM_FERMER, "&Close"),
    cmd(CM_EXPORTER, "E&xport"),
    cmd(CM_IMPORTER, "&Import"),
    popup(CM_POPUP_DICO_STP, "&Dictionnary"),
        cmd(CM_DICO_EXPORTER, "&Export"), cmd(CM_DICO_IMPORTER, "&Import"), separateur,
        cmd(CM_DICO_INITIALISER, "Ini&tialize"), separateur,
    fin,
    cmd(CM_ENREGISTRER_SOUS, "&Save as"),
    cmd(CM_ENREGISTRER, "Sa&ve"),
    cmd(CM_RUN, "&Run[Ctrl][F9]"),
    cmd(CM_RESET_MESSAGES, "Reset &Messages"),
    popup(CM_POPUP_FENETRE, "&Window"),
        cmd(CM_CHOIX_ECRAN, "Select screen"), separateur,
    fin,
    popup(CM_POPUP_AIDE, "&Help"),
        cmd(CM_SOMMAIRE_PDF, "Summary (&PDF)"), separateur, cmd(CM_A_PROPOS, "&About"),
    fin,
};

const MenuItem menu_run[] = {
    // The display server keeps Ctrl+Alt with an F-key: the second key is the one that arrives.
    cmd(CM_INIT_APPLI, "&App.Init.[Alt][Ctrl][F5]\tor [Alt][Shift][F5]"),
    cmd(CM_INIT_CHRONO, "&Chart Init."),
    cmd(CM_INIT_TEMPS, "&Time Init."),
    popup(CM_POPUP_FORCAGE, "&Force"),
        cmd(CM_RAZ_FORCAGE, "&Reset[Alt][Ctrl][F9]\tor [Alt][Shift][F9]"), cmd(CM_LISTE_FORCAGE, "&List"),
    fin,
    popup(CM_POPUP_DICO_RUN, "&Dictionary"),
        cmd(CM_DICO_CHOISIR, "&Select"), separateur,
    fin,
    cmd(CM_PRIORITE, "&Priority"),
    cmd(CM_STOP, "&Stop[ESC][ESC]"),
    popup(CM_POPUP_FENETRE, "&Window"),
        cmd(CM_CHOIX_ECRAN, "Select screen"), separateur,
    fin,
    cmd(CM_VERROU, "&Lock"),
};

// The training-mode menu keeps only forcing, dictionary, window and lock.
const MenuItem menu_run_form[] = {
    popup(CM_POPUP_FORCAGE, "&Forçage"),
        cmd(CM_RAZ_FORCAGE, "&Raz"), cmd(CM_LISTE_FORCAGE, "&Liste"),
    fin,
    popup(CM_POPUP_DICO_RUN, "&Dictionnary"),
        cmd(CM_DICO_CHOISIR, "Select"), separateur,
    fin,
    popup(CM_POPUP_FENETRE, "&Window"),
        cmd(CM_CHOIX_ECRAN, "Select screen"), separateur,
    fin,
    cmd(CM_VERROU, "&Lock"),
};

}  // namespace

const char* const noms_menus_principaux[4] = {"MENU_INI", "MENU_STP", "MENU_RUN", "MENU_RUN_FORM"};

// Any other name, including a different case, gives an empty span.
std::span<const MenuItem> table_menu_principal(const char* nom) {
  if (std::strcmp(nom, "MENU_INI") == 0) return menu_ini;
  if (std::strcmp(nom, "MENU_STP") == 0) return menu_stp;
  if (std::strcmp(nom, "MENU_RUN") == 0) return menu_run;
  if (std::strcmp(nom, "MENU_RUN_FORM") == 0) return menu_run_form;
  return {};
}

void enregistre_menus_principaux() {
  // Each name is registered with the table looked up by that same string.
  for (const char* nom : noms_menus_principaux) platform::register_menu(nom, table_menu_principal(nom));
}
