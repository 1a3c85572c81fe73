#pragma once
// The four main menus: MENU_INI (no project), MENU_STP (project open, stopped),
// MENU_RUN (running, developer mode), MENU_RUN_FORM (running, training mode).
#include <span>

#include "platform/menu_table.h"

extern const char* const noms_menus_principaux[4];
// The table of one of the four names above (empty for any other name).
std::span<const platform::MenuItem> table_menu_principal(const char* nom);
// Makes the four tables findable by name (platform::find_menu).
void enregistre_menus_principaux();

// Translation context of the menu texts.
inline constexpr const char* contexte_menus = "menus";
