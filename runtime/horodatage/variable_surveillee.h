#pragma once
// One entry of the monitored list as the recorder sees it, filled by the caller
// from the list and the live variable tables.
#include <cstdint>
#include <string>

struct variable_surveillee {
  uint8_t type = 0;   // variable kind 0..6 (4 reals)
  uint8_t index = 0;  // 0..31
  std::string symbole;
  int32_t valeur = 0;  // the current 32 bits, float bits for a real
  uint8_t forcage = 0;
};
