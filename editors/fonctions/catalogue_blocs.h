#pragma once
// The fixed catalogue of function blocks: six groups and 41 block types with the
// names of each language build, the colours of the groups, the ports each type
// shows, the signs of its inputs and the labels of its nine operand fields.
#include <cstdint>
#include <span>
#include <string>

// The type codes are the evaluator's.
#include "runtime/blocs/travail_bloc.h"

enum class langue_blocs { anglais, francais };

struct entree_catalogue_blocs {
  int16_t code;  // 1 a group, 100 and up a block type, 0 the terminator
  const char* nom_en;
  const char* nom_fr;
  const char* nom(langue_blocs l) const { return l == langue_blocs::francais ? nom_fr : nom_en; }
};

constexpr int16_t code_groupe_blocs = 1;
constexpr int taille_catalogue_blocs = 48;  // terminator included
constexpr int taille_titres_blocs = 42;     // the 41 types and the terminator

// The 48 entries, terminator last.
std::span<const entree_catalogue_blocs> catalogue_blocs();


// The language of the block names of the running build; English until the
// program sets it at start.
langue_blocs langue_edition_blocs();
void choisit_langue_blocs(langue_blocs l);

// A block type of the catalogue (PAGE IN and PAGE OUT are not).
bool type_catalogue(int type);
// The catalogue name of a type in the build's language (UTF-8); "PAGE IN" and
// "PAGE OUT" for the two sub-page connectors; "END" for anything else.
const char* nom_bloc(int type);
// The word of the properties dialog's title: the type's name, "END" for a type
// outside the 41 (PAGE IN, PAGE OUT included).
const char* titre_bloc(int type);

// Palette indexes of the fill and of the outline of a block of that type.
int couleur_fond_bloc(int type);
int couleur_contour_bloc(int type);

// The port (0..2 inputs, 3..5 outputs) is shown and used by this type.
bool port_du_type(int type, int port);
// "+", "-", "*" or "/" shown beside input k (0..2), or null.
const char* signe_entree(int type, int k);

// The largest number of periods of Delay, Average, Conveyor and Screw (field 3); 0
// for the other types.
int periodes_max(int type);

// The label of operand field i (0..8) of a type, in the build's language; empty
// when the type does not use the field.
std::string libelle_champ(int type, int champ);
