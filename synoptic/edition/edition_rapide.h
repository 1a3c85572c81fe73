#pragma once
// The quick edits of the selection (context menu and single keys): position,
// size and value format by an entered number or text, developer-only and pen
// width toggles.
#include <cstdint>
#include <string>
#include <string_view>

struct etat_page;

enum commande_rapide : int {
  rapide_gauche = 20020, rapide_haut = 20021, rapide_largeur = 20022, rapide_hauteur = 20023,
  rapide_format = 20024, rapide_taille = 20025, rapide_rotation = 20026, rapide_texte = 20027,
  rapide_valeur = 20028, rapide_developpeur = 20029, rapide_plus_epais = 20030, rapide_moins_epais = 20031
};

// The selected object nearest the top-left (both its xa and ya smaller).
struct reference_rapide {
  bool trouvee = false;
  int premier = -1;  // the first selected object, any type
  int32_t xa = 9999, ya = 9999, largeur = 0, hauteur = 0;
  std::string libelle;  // 8-bit
};

// One scan of the selection: finds the reference and, for 20029..20031, toggles
// developer only or changes the pen width of every selected object.
reference_rapide parcourt_selection(etat_page& etat, uint8_t* bloc, int commande);

// The prompt and the proposed text of the entry of 20020..20025.
struct invite_rapide {
  const char* invite;
  std::string propose;
};
invite_rapide invite_de(int commande, const reference_rapide& reference);

// Applies 20020..20025 with the confirmed text to every selected object that
// belongs to no group, after one undo snapshot; false when the text is no
// number (it is one when it reads as non-zero or starts with "0").
bool applique_rapide(etat_page& etat, uint8_t* bloc, int commande, std::string_view texte);
