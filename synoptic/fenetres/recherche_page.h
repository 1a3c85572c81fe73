#pragma once
// Search, Search next and Clean of the page window.
class page_ima;

// 575 Search asks for the text; 576 Search next goes on after the selection
// (and asks when no text was searched yet). A found object is selected on its
// page and blinks.
void cherche_objet_page(page_ima& page, int commande);
// Clean: the shown page repaired and the repairs journalled.
void nettoie_page_ima(page_ima& page);

// Joins these commands to the window's response table.
void enregistre_commandes_recherche();
