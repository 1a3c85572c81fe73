#pragma once
// The operands of a new synoptic object, program line and function block.
#include <cstdint>
#include <string_view>

struct objet_graphique;
struct ligne_programme;
struct bloc_fonction;

// The five operands (and, for a 3D object, its animated flag) by object type.
void operandes_defaut_objet(objet_graphique& objet);
// Code, commentary and an empty label, then the operands the code uses.
void init_ligne(ligne_programme& ligne, uint8_t code, std::string_view commentaire);
// The operands, links and ports of a block whose type is already set.
int16_t init_bloc_fonction(bloc_fonction& bloc, int16_t page, uint8_t cellule);
