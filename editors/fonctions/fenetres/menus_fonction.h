#pragma once
// The menus of the function page: MENU_F1 while the application is edited,
// MENU_VISUDYN while it runs. Registered once by name.
void enregistre_menus_fonction();
