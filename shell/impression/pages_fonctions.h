#pragma once
// The function-block pages a report prints, in the order of the block table:
// the main page, then the sub-page of every Sub Page block as it is met, each
// with the path of sub-page labels that leads to it ("Main->Tank->Level").
#include <cstdint>
#include <string>
#include <vector>

struct page_fonctions {
  std::string chemin;
  int32_t niveau = 0;  // the page id its blocks carry: 0 the main page, parent x 32 + cell below
};

// The first `nombre` blocks of the block's table.
std::vector<page_fonctions> pages_fonctions(const uint8_t* bloc, int nombre);
