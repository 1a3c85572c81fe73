/*
 * Checks how each kind of page is mapped onto the printer's device and how the page titles are
 * built. correspondance chooses an isotropic or anisotropic mode, a margin origin, a viewport and
 * a window extent from the page kind, the device size and the window's client size. The other
 * helpers give the header and announcement strings and tell which kinds exist and which are
 * listings.
 */
#include <gtest/gtest.h>

#include "shell/impression/mise_en_page.h"

TEST(MiseEnPage, KindsThatPrintAWindowStretchItsClientArea) {
  // A4 landscape at 96 units an inch.
  for (int32_t genre : {PAGE_IMAGE, PAGE_VARIABLES, PAGE_LISTE, PAGE_LITTERALE}) {
    const correspondance_page c = correspondance(genre, 1123, 793, 640, 480);
    EXPECT_EQ(c.mode, CORRESPONDANCE_ANISOTROPE) << genre;
    // Margins of 28 and 19 device units. The viewport is 1123 - 56 = 1067 wide and 793 - 39 = 754
    // high.
    EXPECT_EQ(c.origine_x, 28);
    EXPECT_EQ(c.origine_y, 19);
    EXPECT_EQ(c.vue_x, 1123 - 56);
    EXPECT_EQ(c.vue_y, 793 - 39);
    EXPECT_EQ(c.fenetre_x, c.vue_x) << "one logical unit is one device unit";
    EXPECT_EQ(c.fenetre_y, c.vue_y);
  }
  // A synoptic keeps its proportions: the isotropic extent is the client size of the window.
  const correspondance_page s = correspondance(PAGE_SYNOPTIQUE, 1123, 793, 640, 480);
  EXPECT_EQ(s.mode, CORRESPONDANCE_ISOTROPE);
  EXPECT_EQ(s.fenetre_x, 640);
  EXPECT_EQ(s.fenetre_y, 480);
  // Grafcet and block pages are stretched over the client size of their window.
  for (int32_t genre : {PAGE_GRAFCET, PAGE_BLOCS}) {
    const correspondance_page c = correspondance(genre, 1123, 793, 800, 600);
    EXPECT_EQ(c.mode, CORRESPONDANCE_ANISOTROPE);
    EXPECT_EQ(c.fenetre_x, 800);
    EXPECT_EQ(c.fenetre_y, 600);
  }
  // A window never shown has no size: the extent stays usable.
  EXPECT_EQ(correspondance(PAGE_GRAFCET, 1123, 793, 0, 0).fenetre_x, 1);
}

TEST(MiseEnPage, HeaderAndAnnouncementTexts) {
  // Built as file(number) kind[name].
  EXPECT_EQ(texte_entete("EV0_APPELS.SIM", 3, "Ladder", "Main"), "EV0_APPELS.SIM(3) Ladder[Main]");
  EXPECT_EQ(texte_annonce("DataBase", "Inputs"), "Printing DataBase[Inputs]");
  EXPECT_TRUE(genre_page_connu(PAGE_BLOCS));
  // 700 is not a page kind that genre_page_connu accepts.
  EXPECT_FALSE(genre_page_connu(700));
  EXPECT_TRUE(genre_listing(PAGE_LITTERALE));
  EXPECT_FALSE(genre_listing(PAGE_GRAFCET));
}
