/*
 * Checks the object catalogue from catalogue_objets and the lookup by code with entree_type. The
 * table ends with a code-0 "END" entry. Family headings carry code_famille and have English and
 * French labels. Type codes appear once each, in an order that differs from numeric order in two
 * places.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "synoptic/objets/catalogue_objets.h"

TEST(CatalogueObjets, FamiliesAndTypesInTableOrder) {
  auto table = catalogue_objets();
  ASSERT_EQ(table.size(), 115u);
  EXPECT_EQ(table.back().code, 0);
  EXPECT_STREQ(table.back().texte_en, "END");

  std::vector<std::string> familles_en, familles_fr;
  std::vector<int> codes;
  // first(114) leaves out the END entry. Every label must fit in 47 characters.
  for (const auto& e : table.first(114)) {
    ASSERT_GT(e.code, 0);
    ASSERT_LE(std::string(e.texte_en).size(), 47u);
    ASSERT_LE(std::string(e.texte_fr).size(), 47u);
    if (e.code == code_famille) {
      familles_en.push_back(e.texte_en);
      familles_fr.push_back(e.texte_fr);
    } else {
      codes.push_back(e.code);
    }
  }
  EXPECT_EQ(familles_en, (std::vector<std::string>{"Valve", "Pump", "Pipe", "Panel", "Motor", "Tank", "Text-Value",
                                                   "Actuator", "Mobile", "Robot", "Distributor", "Line", "2D-Rotation",
                                                   "Curve", "Media", "Tables", "Mechanics", "Dialog"}));
  EXPECT_EQ(familles_fr, (std::vector<std::string>{"Vanne", "Pompe", "Tuyau", "Pupitre", "Moteur", "Cuve",
                                                   "Texte-Valeur", "Vérin", "Mobile", "Robot", "Distributeur",
                                                   "Trait", "Rotation2D", "Courbe", "Media", "Tables", "Mecanique",
                                                   "Dialog"}));
  // The 114 entries are 18 family headings and 96 type codes.
  ASSERT_EQ(codes.size(), 96u);
  EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), 96u) << "no code twice";
  // The places where the table order is not the order of the codes.
  const std::vector<int> panneaux(codes.begin() + 16, codes.begin() + 28);
  EXPECT_EQ(panneaux, (std::vector<int>{400, 401, 402, 410, 403, 404, 405, 406, 407, 408, 409, 411}));
  // The last 23 codes, where the 1400s and 1500s are interleaved and 1350 to 1353 come before
  // 1600.
  const std::vector<int> fin(codes.end() - 23, codes.end());
  EXPECT_EQ(fin, (std::vector<int>{1402, 1403, 1400, 1401, 1404, 1405, 1500, 1502, 1503, 1507, 1510, 1511, 1504,
                                   1505, 1506, 1508, 1509, 1512, 1350, 1351, 1352, 1353, 1600}));
}

TEST(CatalogueObjets, KeywordsOfBothBuilds) {
  const struct {
    int code;
    const char *en, *fr;
  } cas[] = {
      {100, "VALVE_H_T1", "VANNE_H_T1"}, {201, "PUMP_TB", "POMPE_HB"},   {304, "SURFACE", "SURFACE"},
      {410, "PUSHBUTTON", "POUSSOIR"},   {700, "T_FONT_BK", "T_VISU_FOND"}, {903, "MOBILE_TTB", "MOBILE_THB"},
      {1400, "CURVE_U", "COURBE_U"},     {1352, "LINK_CURVE", "LIAISON_COURBE"}, {1600, "CUSTOM", "CUSTOM"},
  };
  for (const auto& c : cas) {
    const entree_catalogue* e = entree_type(c.code);
    ASSERT_NE(e, nullptr) << c.code;
    EXPECT_STREQ(e->texte(langue_objets::anglais), c.en);
    EXPECT_STREQ(e->texte(langue_objets::francais), c.fr);
  }
  // Each of these codes returns nullptr: 0 (the END code), values below the first type, gaps such
  // as 1501 and 1513, and a negative code.
  for (int absent : {0, 1, 50, 60, 1501, 1513, -2}) EXPECT_EQ(entree_type(absent), nullptr) << absent;
}
