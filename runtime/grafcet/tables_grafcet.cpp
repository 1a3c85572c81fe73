#include "runtime/grafcet/tables_grafcet.h"

tables_grafcet grafcet;

void vide_listes_grafcet() {
  grafcet.nombre_actives = 0;
  grafcet.nombre_validees = 0;
}
