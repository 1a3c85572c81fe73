#pragma once
// The page window's commands on its object list as a whole: undo, the
// clipboard and the three duplicates, groups, drawing order and selection by kind.
class page_ima;

void annule_page(page_ima& page);
void copie_objets(page_ima& page);
void coupe_objets(page_ima& page);
// `seuls`: Paste object only (the variables of the type).
void colle_objets_page(page_ima& page, bool seuls);
void duplique_objets(page_ima& page);
void duplique_increment(page_ima& page);
void duplique_suivant(page_ima& page);
void groupe_objets(page_ima& page);
void dissocie_objets(page_ima& page);
void premier_plan_page(page_ima& page);
void arriere_plan_page(page_ima& page);
// 569, 572, 573, 574, 592.
void selectionne_page(page_ima& page, int genre);

// The clipboard holds objects of this program.
bool objets_au_presse_papier();

// Joins these commands to the window's response table.
void enregistre_commandes_objets();
