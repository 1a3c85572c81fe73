/*
 * Computes a printed page's coordinate mapping and its header and announcement texts from the page
 * kind and sizes alone, without a device.
 */
#include "shell/impression/mise_en_page.h"

#include <algorithm>

bool genre_page_connu(int32_t genre) {
  switch (genre) {
    case PAGE_IMAGE:
    case PAGE_VARIABLES:
    case PAGE_SYNOPTIQUE:
    case PAGE_LISTE:
    case PAGE_LITTERALE:
    case PAGE_GRAFCET:
    case PAGE_BLOCS: return true;
    default: return false;
  }
}

bool genre_listing(int32_t genre) { return genre == PAGE_VARIABLES || genre == PAGE_LISTE || genre == PAGE_LITTERALE; }

correspondance_page correspondance(int32_t genre, int largeur, int hauteur, int client_largeur, int client_hauteur) {
  correspondance_page c;
  c.mode = genre == PAGE_SYNOPTIQUE ? CORRESPONDANCE_ISOTROPE : CORRESPONDANCE_ANISOTROPE;
  // For W = 4000 the origin is 100 and the view extent is 3800, a margin of W/40 on each side.
  c.origine_x = largeur / 40;
  c.origine_y = hauteur / 40;
  c.vue_x = largeur - largeur / 20;
  c.vue_y = hauteur - hauteur / 20;
  const bool fenetre = genre == PAGE_SYNOPTIQUE || genre == PAGE_GRAFCET || genre == PAGE_BLOCS;
  // An empty window (never shown) must not make a zero extent.
  c.fenetre_x = fenetre ? std::max(client_largeur, 1) : c.vue_x;
  c.fenetre_y = fenetre ? std::max(client_hauteur, 1) : c.vue_y;
  return c;
}

std::string texte_entete(std::string_view projet, int32_t numero_page, std::string_view titre,
                         std::string_view sous_titre) {
  // For "P.PRJ", page 3, title "Vars" and subtitle "O", this gives "P.PRJ(3) Vars[O]".
  std::string t(projet);
  t += '(';
  t += std::to_string(numero_page);
  t += ") ";
  t += titre;
  t += '[';
  t += sous_titre;
  t += ']';
  return t;
}

std::string texte_annonce(std::string_view titre, std::string_view sous_titre) {
  std::string t = "Printing ";
  t += titre;
  t += '[';
  t += sous_titre;
  t += ']';
  return t;
}
