/*
 * Counts the blocks of a project image and converts links between cell positions and block
 * indexes, storing the type's neutral value into each block's inputs on the way to indexes.
 */
#include "runtime/blocs/liens_blocs.h"

#include "platform/bytes.h"
#include "runtime/blocs/travail_bloc.h"

// Stops at the first entry below type 100: types 100, 200, 0, 300 give 2.
int nombre_blocs_table(const uint8_t* projet) {
  int n = 0;
  while (n < nombre_blocs_fonction &&
         platform::get_i16(projet + offset_blocs_fonction + taille_bloc_fonction * n + bloc_fonction::TYPE) >= 100)
    ++n;
  return n;
}

float valeur_neutre(int16_t type) {
  switch (type) {
    case B_MULTIPLICATEUR:
    case B_ET: return 1.0f;
    // MAXI's bit pattern is MINI's with only the sign bit set, so the two neutral values are
    // opposites.
    case B_MINI: return platform::bits_float(0x592A87BF);
    case B_MAXI: return platform::bits_float(static_cast<int32_t>(0xD92A87BFu));
    default: return 0.0f;
  }
}

// A cell is resolved to the first block, in table order, on the same page whose cell equals the
// link's low byte.
void liens_resout(bloc_fonction* table, int nombre) {
  for (int i = 0; i < nombre; ++i) {
    bloc_fonction& b = table[i];
    for (int k = 0; k < bloc_fonction::nombre_ports; ++k) {
      const int16_t l = b.lien(k);
      if (l == bloc_fonction::port_libre) continue;
      for (int j = 0; j < nombre; ++j)
        if (table[j].cellule() == (l & 0xFF) && table[j].page() == b.page()) {
          b.lien(k, static_cast<int16_t>(j));
          break;
        }
    }
    // Ports 0 to 2 float 0 are in1 to in3, so every input, linked or not, starts from the neutral
    // value until the evaluator writes it.
    const float v = valeur_neutre(b.type());
    for (int k = 0; k < 3; ++k) b.port(k, 0, v);
  }
}

// Each index is replaced by the cell of the block at that index; values outside 0 to nombre-1 are
// left as they are.
void liens_restaure(bloc_fonction* table, int nombre) {
  for (int i = 0; i < nombre; ++i)
    for (int k = 0; k < bloc_fonction::nombre_ports; ++k) {
      const int16_t l = table[i].lien(k);
      // A link that named no block kept its cell through the resolution.
      if (l == bloc_fonction::port_libre || l < 0 || l >= nombre) continue;
      table[i].lien(k, static_cast<int8_t>(table[l].cellule()));
    }
}
