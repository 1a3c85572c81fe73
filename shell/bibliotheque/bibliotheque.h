#pragma once
// An object library in memory: at most one piece of each kind (synoptic
// objects, instruction lines or a literal text, a rectangle of GRAFCET cells,
// function blocks) and the variables they reference. Inside a library every
// operand of a variable kind holds the number of a library symbol instead of a
// variable index.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/entete_bim.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/objet_bim.h"

enum genre_piece : int { PIECE_OBJETS, PIECE_LIGNES, PIECE_GRAFCET, PIECE_BLOCS, nombre_pieces };

struct symbole_bim {
  uint8_t type_donnees = 0;  // the data-type code of the kind, 8 for a step
  uint8_t genre = 0;         // variable kind 0..6
  fiche_variable fiche{};    // as it stood in the exporting project
};

using objet_bim_octets = std::array<uint8_t, taille_objet_bim>;

struct bibliotheque {
  std::vector<objet_bim_octets> objets;
  std::vector<symbole_bim> symboles;
  // Instruction lines, or a literal text (litteral set).
  std::vector<ligne_programme> lignes;
  bool litteral = false;
  std::string texte;  // Windows-1252
  // The rectangle of cells, column by column; none while premiere_colonne < 0.
  int premiere_colonne = -1, premiere_rangee = -1, derniere_colonne = -2, derniere_rangee = -2;
  std::vector<case_grafcet> cases;
  std::vector<bloc_fonction> blocs;

  bool vide(genre_piece g) const;
  void vide_piece(genre_piece g);
  int nombre_cases() const;
  // Cell (column, row) of the rectangle, page coordinates.
  case_grafcet& case_en(int colonne, int rangee);
};

// The literal text fits in 16 records of 108 bytes, its terminator included.
constexpr size_t texte_bim_max = lignes_par_programme * taille_ligne_programme - 1;

// Every operand the pieces hold that names a variable (kinds 0..6): the five of
// each object, the ten of each instruction line, the one of each step,
// transition or jump cell, the nine of each block.
void pour_chaque_operande(bibliotheque& b, genre_piece g, const std::function<void(operande&)>& f);
void pour_chaque_operande(bibliotheque& b, const std::function<void(operande&)>& f);
bool operande_variable(const operande& o);
