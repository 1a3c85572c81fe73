#pragma once
// Moving every reference to a range of variables: objects, program lines, GRAFCET
// cells, blocks, the monitored list, the exchange settings and the scenario file.
#include <cstdint>

// References to variables (type_source, premier_source + j), 0 <= j < nombre,
// become (type_cible, premier_cible + j). The count shrinks until both ranges fit
// in 0..31. Literal programs name variables by symbol and are not touched.

void deplace_references(int nombre, int type_source, int premier_source, int type_cible, int premier_cible);
// The same in a block that is not yet the open project (an upgrade being read);
// the scenario file is still the project's.
void deplace_references(uint8_t* bloc, int nombre, int type_source, int premier_source, int type_cible,
                        int premier_cible);
