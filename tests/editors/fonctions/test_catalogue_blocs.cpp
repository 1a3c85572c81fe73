/*
 * Checks the block catalogue's lookups: the list of group headers and types that ends with END,
 * names and titles in English and French, background and outline colours by group, which of six
 * ports each type shows, input signs, and the field labels of the properties dialog. The tests
 * call free functions only, with no fixture. The one test that switches to French puts English
 * back through a guard object.
 */
#include "editors/fonctions/catalogue_blocs.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/palette.h"

namespace {

struct langue_gardee {
  // Runs when the test's scope ends, even after a failed check, so later tests see English names.
  ~langue_gardee() { choisit_langue_blocs(langue_blocs::anglais); }
};

}  // namespace

TEST(CatalogueBlocs, SixGroupsAndFortyOneTypesEndedByEnd) {
  const auto c = catalogue_blocs();
  // 6 group headers, 41 types and the END entry make 48.
  ASSERT_EQ(c.size(), 48u);
  int groupes = 0, types = 0;
  for (const auto& e : c) {
    if (e.code == code_groupe_blocs) ++groupes;
    if (e.code >= 100) {
      ++types;
      EXPECT_TRUE(type_catalogue(e.code)) << e.code;
    }
  }
  EXPECT_EQ(groupes, 6);
  EXPECT_EQ(types, 41);
  EXPECT_EQ(c.back().code, 0);
  EXPECT_STREQ(c.back().nom_en, "END");
  // Codes that are not among the catalogue's type entries are refused, and the two connectors are
  // among them.
  EXPECT_FALSE(type_catalogue(bloc_fonction::type_page_in));
  EXPECT_FALSE(type_catalogue(bloc_fonction::type_page_out));
  EXPECT_FALSE(type_catalogue(210));
}

TEST(CatalogueBlocs, NamesAndTitlesFollowTheBuildsLanguage) {
  langue_gardee g;
  EXPECT_STREQ(nom_bloc(303), "Lead/Lag Phase");
  EXPECT_STREQ(titre_bloc(304), "Polynomial");
  EXPECT_STREQ(titre_bloc(bloc_fonction::type_page_out), "END");
  EXPECT_STREQ(nom_bloc(bloc_fonction::type_page_in), "PAGE IN");
  choisit_langue_blocs(langue_blocs::francais);
  EXPECT_STREQ(nom_bloc(303), "A/R Phase");
  EXPECT_STREQ(nom_bloc(304), "Polynôme");
  EXPECT_STREQ(nom_bloc(602), "S_Base");
  EXPECT_STREQ(titre_bloc(200), "Intégrateur");
  EXPECT_STREQ(nom_bloc(bloc_fonction::type_page_out), "PAGE OUT");
}

TEST(CatalogueBlocs, GroupColoursAndOutlines) {
  struct cas {
    // In these cases the 300 group is the only one that draws a white outline, on blue.
    int type, fond, contour;
  } cas_[] = {{100, L_GREEN, BLACK}, {199, L_GREEN, BLACK}, {204, M_BLUE, BLACK}, {300, BLUE, WHITE},
              {309, BLUE, WHITE},    {401, L_GRAY, BLACK},  {500, ORANGE, BLACK}, {604, RED, BLACK},
              {699, RED, BLACK}};
  for (const cas& c : cas_) {
    EXPECT_EQ(couleur_fond_bloc(c.type), c.fond) << c.type;
    EXPECT_EQ(couleur_contour_bloc(c.type), c.contour) << c.type;
  }
}

TEST(CatalogueBlocs, PortsShownByType) {
  // Bits of the ports each type shows, inputs 0..2 then outputs 3..5.
  struct cas {
    int type;
    const char* ports;
  } cas_[] = {{100, "000111"}, {107, "000111"}, {199, "000111"}, {204, "100001"}, {209, "100001"},
              {309, "100011"}, {501, "010111"}, {603, "010111"}, {604, "110111"}, {602, "111000"},
              {699, "111111"}, {300, "111111"}, {500, "111111"}};
  for (const cas& c : cas_) {
    std::string vu;
    // For type 204 the string 100001 reads as input 0 and output 5 only.
    for (int p = 0; p < 6; ++p) vu += port_du_type(c.type, p) ? '1' : '0';
    EXPECT_EQ(vu, c.ports) << c.type;
  }
}

TEST(CatalogueBlocs, InputSigns) {
  EXPECT_STREQ(signe_entree(200, 0), "+");
  EXPECT_STREQ(signe_entree(200, 1), "-");
  EXPECT_STREQ(signe_entree(306, 2), "+");
  EXPECT_STREQ(signe_entree(203, 0), "*");
  EXPECT_STREQ(signe_entree(203, 1), "/");
  // Types whose inputs carry no sign give a null pointer, not an empty string.
  for (int t : {204, 207, 208, 209, 305, 309, 100, 400, 500, 600}) EXPECT_EQ(signe_entree(t, 0), nullptr) << t;
}

TEST(CatalogueBlocs, FieldLabelsPerType) {
  EXPECT_EQ(libelle_champ(300, 0), "Duration of samples(sec)");
  EXPECT_EQ(libelle_champ(107, 0), "Samples (90 min)");
  EXPECT_EQ(libelle_champ(604, 0), "Filter Coeff. (1 min)");
  EXPECT_EQ(libelle_champ(300, 3), "Constant Ta");
  EXPECT_EQ(libelle_champ(300, 5), "Initial Value");
  // A field that a type does not use has an empty label.
  EXPECT_EQ(libelle_champ(302, 4), "");
  // The period limit in the label differs by type: 28, 24 or 27.
  EXPECT_EQ(libelle_champ(204, 3), "Number of Periods (1..28)");
  EXPECT_EQ(libelle_champ(305, 3), "Number of Periods (1..24)");
  EXPECT_EQ(libelle_champ(309, 3), "Number of Periods (1..27)");
  EXPECT_EQ(libelle_champ(103, 6), "Variable Base 1");
  EXPECT_EQ(libelle_champ(602, 8), "Variable Base 3");
  EXPECT_EQ(libelle_champ(200, 6), "Block Validation");
  EXPECT_EQ(libelle_champ(307, 7), "Manual Vi | Reset Out");
  EXPECT_EQ(libelle_champ(308, 8), "Saturation Min");
  EXPECT_EQ(libelle_champ(209, 8), "Start elements");
  EXPECT_EQ(libelle_champ(504, 8), "Coeff Out (%)");
  EXPECT_EQ(libelle_champ(305, 8), "Coefficient");
  EXPECT_EQ(libelle_champ(201, 8), "Offset");
  EXPECT_EQ(libelle_champ(307, 1), "Kp");
  EXPECT_EQ(libelle_champ(199, 1), "");
}
