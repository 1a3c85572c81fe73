#include <gtest/gtest.h>

#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "shell/impression/pages_fonctions.h"

namespace {

struct table_blocs {
  std::vector<uint8_t> bloc = std::vector<uint8_t>(taille_bloc_projet, 0);
  int n = 0;
  void ajoute(int16_t type, int16_t page, uint8_t cellule, const char* libelle = "") {
    auto& b = *reinterpret_cast<bloc_fonction*>(adresse_bloc_fonction(bloc.data(), n++));
    b.type(type);
    b.page(page);
    b.cellule(cellule);
    b.libelle(libelle);
  }
};

}  // namespace

TEST(PagesFonctions, MainPageThenEverySubPageWithItsPath) {
  table_blocs t;
  t.ajoute(100, 0, 4);                                   // a source on the main page
  t.ajoute(bloc_fonction::type_sous_page, 0, 9, "Tank");  // sub-page 9 of the main page
  t.ajoute(bloc_fonction::type_page_in, 9, 0);
  t.ajoute(bloc_fonction::type_sous_page, 9, 5, "Level");  // sub-page 9 x 32 + 5 inside it
  t.ajoute(bloc_fonction::type_page_in, 293, 0);
  t.ajoute(bloc_fonction::type_page_out, 293, 28);
  t.ajoute(bloc_fonction::type_sous_page, 9, 6, "Flow");  // back in Tank: its path is not cut to Main
  t.ajoute(bloc_fonction::type_page_out, 9, 28);
  t.ajoute(bloc_fonction::type_sous_page, 0, 13, "Pump");
  const auto pages = pages_fonctions(t.bloc.data(), t.n);
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(pages[0].chemin, "Main");
  EXPECT_EQ(pages[0].niveau, 0);
  EXPECT_EQ(pages[1].chemin, "Main->Tank");
  EXPECT_EQ(pages[1].niveau, 9);
  EXPECT_EQ(pages[2].chemin, "Main->Tank->Level");
  EXPECT_EQ(pages[2].niveau, 293);
  EXPECT_EQ(pages[3].chemin, "Main->Tank->Flow");
  EXPECT_EQ(pages[4].chemin, "Main->Pump");
  // The count given ends the table.
  EXPECT_EQ(pages_fonctions(t.bloc.data(), 2).size(), 2u);
  EXPECT_EQ(pages_fonctions(t.bloc.data(), 0).size(), 1u);
}

TEST(PagesFonctions, ADamagedTableThatLoopsStillEnds) {
  table_blocs t;
  // A sub-page block on its own page: -1 x 32 + 31 = -1.
  t.ajoute(bloc_fonction::type_sous_page, -1, 31, "A");
  const auto pages = pages_fonctions(t.bloc.data(), t.n);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].niveau, -1);
  EXPECT_EQ(pages[1].chemin.rfind("Main->A", 0), 0u);
}
