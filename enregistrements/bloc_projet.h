#pragma once
// The project block: the one in-memory image of an application. Every window
// edits it in place and the project file is a dump of it, section by section.
#include <cstddef>
#include <cstdint>

constexpr size_t taille_bloc_projet = 410949;

// Counts of the tables of the block.
constexpr int nombre_pages_synoptique = 16;
constexpr int objets_par_page = 128;
constexpr int nombre_programmes = 16;
constexpr int lignes_par_programme = 16;
constexpr int nombre_pages_grafcet = 8;
constexpr int colonnes_grafcet = 26;
constexpr int rangees_grafcet = 20;
constexpr int nombre_blocs_fonction = 16;
constexpr size_t taille_nom_page = 30;  // page and program names, NUL-terminated

// Record sizes of the tables (each record has its own header in this folder).
constexpr size_t taille_objet_graphique = 155;
constexpr size_t taille_ligne_programme = 108;
constexpr size_t taille_programme = taille_ligne_programme * lignes_par_programme;
constexpr size_t taille_case_grafcet = 12;
constexpr size_t taille_bloc_fonction = 238;

// The map of the block, in block order.
constexpr size_t offset_entete = 0;
constexpr size_t taille_entete = 136;
constexpr size_t offset_liste_surveillance = 136;
constexpr size_t taille_liste_surveillance = 301;
constexpr size_t offset_config_echanges = 437;
constexpr size_t taille_config_echanges = 560;
constexpr size_t offset_couleurs_pages = 997;
constexpr size_t taille_couleurs_pages = 80;
constexpr size_t offset_noms_pages_synoptique = 1077;
constexpr size_t offset_objets = 1557;
constexpr size_t taille_page_objets = objets_par_page * taille_objet_graphique;  // 19,840
// The seven variable tables, one after the other (1,408 bytes each).
constexpr size_t offset_tables_variables = 318997;
constexpr size_t offset_noms_programmes = 328853;
constexpr size_t offset_programmes = 329333;
constexpr size_t offset_noms_pages_grafcet = 356981;
constexpr size_t offset_grafcet = 357221;
constexpr size_t taille_page_grafcet = colonnes_grafcet * rangees_grafcet * taille_case_grafcet;  // 6,240
constexpr size_t taille_colonne_grafcet = rangees_grafcet * taille_case_grafcet;                  // 240
constexpr size_t offset_blocs_fonction = 407141;

constexpr size_t taille_noms_pages_synoptique = nombre_pages_synoptique * taille_nom_page;
constexpr size_t taille_objets = nombre_pages_synoptique * taille_page_objets;
constexpr size_t taille_tables_variables = 7 * 32 * 44;
constexpr size_t taille_noms_programmes = nombre_programmes * taille_nom_page;
constexpr size_t taille_programmes = nombre_programmes * taille_programme;
constexpr size_t taille_noms_pages_grafcet = nombre_pages_grafcet * taille_nom_page;
constexpr size_t taille_grafcet = nombre_pages_grafcet * taille_page_grafcet;
constexpr size_t taille_blocs_fonction = nombre_blocs_fonction * taille_bloc_fonction;

static_assert(offset_liste_surveillance == offset_entete + taille_entete);
static_assert(offset_config_echanges == offset_liste_surveillance + taille_liste_surveillance);
static_assert(offset_couleurs_pages == offset_config_echanges + taille_config_echanges);
static_assert(offset_noms_pages_synoptique == offset_couleurs_pages + taille_couleurs_pages);
static_assert(offset_objets == offset_noms_pages_synoptique + taille_noms_pages_synoptique);
static_assert(offset_tables_variables == offset_objets + taille_objets);
static_assert(offset_noms_programmes == offset_tables_variables + taille_tables_variables);
static_assert(offset_programmes == offset_noms_programmes + taille_noms_programmes);
static_assert(offset_noms_pages_grafcet == offset_programmes + taille_programmes);
static_assert(offset_grafcet == offset_noms_pages_grafcet + taille_noms_pages_grafcet);
static_assert(offset_blocs_fonction == offset_grafcet + taille_grafcet);
static_assert(taille_bloc_projet == offset_blocs_fonction + taille_blocs_fonction);

// Byte addresses inside a block. Indexes are the caller's to check.
inline uint8_t* adresse_nom_page_synoptique(uint8_t* bloc, int page) {
  return bloc + offset_noms_pages_synoptique + taille_nom_page * static_cast<size_t>(page);
}
inline uint8_t* adresse_objet(uint8_t* bloc, int page, int objet) {
  return bloc + offset_objets + taille_page_objets * static_cast<size_t>(page) +
         taille_objet_graphique * static_cast<size_t>(objet);
}
inline uint8_t* adresse_variable(uint8_t* bloc, int type, int index) {
  return bloc + offset_tables_variables + 1408 * static_cast<size_t>(type) + 44 * static_cast<size_t>(index);
}
inline uint8_t* adresse_nom_programme(uint8_t* bloc, int programme) {
  return bloc + offset_noms_programmes + taille_nom_page * static_cast<size_t>(programme);
}
inline uint8_t* adresse_programme(uint8_t* bloc, int programme) {
  return bloc + offset_programmes + taille_programme * static_cast<size_t>(programme);
}
inline uint8_t* adresse_ligne(uint8_t* bloc, int programme, int ligne) {
  return adresse_programme(bloc, programme) + taille_ligne_programme * static_cast<size_t>(ligne);
}
inline uint8_t* adresse_nom_page_grafcet(uint8_t* bloc, int page) {
  return bloc + offset_noms_pages_grafcet + taille_nom_page * static_cast<size_t>(page);
}
inline uint8_t* adresse_case(uint8_t* bloc, int page, int colonne, int rangee) {
  return bloc + offset_grafcet + taille_page_grafcet * static_cast<size_t>(page) +
         taille_colonne_grafcet * static_cast<size_t>(colonne) + taille_case_grafcet * static_cast<size_t>(rangee);
}
inline uint8_t* adresse_bloc_fonction(uint8_t* bloc, int index) {
  return bloc + offset_blocs_fonction + taille_bloc_fonction * static_cast<size_t>(index);
}

// A zeroed block: header bytes that no default touches (23, 24, 41, 48, 49)
// then read 0 rather than heap garbage. Freed with delete[].
// nullptr when memory is short.
uint8_t* alloue_bloc_projet();
