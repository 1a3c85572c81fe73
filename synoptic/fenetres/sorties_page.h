#pragma once
// The page window's commands on looks and output: object colours, style, font,
// grid, page colour, the animation colours of the number keys and the screenshot.
class page_ima;

void couleurs_objets(page_ima& page);
void choix_couleur_page(page_ima& page);
void style_objets(page_ima& page);
void police_objets(page_ima& page);
void grille_page(page_ima& page);
// Keys 0..5: animation colour k (0: all five) of the selected objects.
void couleur_animation_page(page_ima& page, int k);
void capture_page(page_ima& page);

// Joins these commands to the window's response table.
void enregistre_commandes_sorties();
