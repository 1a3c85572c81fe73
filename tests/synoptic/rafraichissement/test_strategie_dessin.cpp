/*
 * Tests strategie_dessin, which picks between drawing the whole page and drawing object zones on
 * each refresh. With depart(-1) it times ten page cycles and then ten zone cycles against the
 * supplied clock. It then logs one RUNTIME line with both times and keeps the faster way, zones on
 * a tie. mesure stands in for the drawing and the clock: each draw adds its cost to horloge and a
 * letter to suite. The fixture captures journal lines through installe_temoin_journal and removes
 * that hook again in TearDown.
 */
#include "synoptic/rafraichissement/strategie_dessin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/journal/message_journal.h"

namespace {

struct mesure {
  uint32_t horloge = 0;
  uint32_t cout_page = 5, cout_zones = 3;
  std::string suite;
  std::function<void()> page = [this] { horloge += cout_page; suite += 'P'; };
  std::function<void()> zones = [this] { horloge += cout_zones; suite += 'Z'; };
  std::function<uint32_t()> temps = [this] { return horloge; };
};

class StrategieDessin : public ::testing::Test {
 protected:
  void SetUp() override {
    installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
      lignes.push_back(std::string(titre) + "/" + texte + "/" + std::to_string(couleur));
    });
  }
  void TearDown() override { installe_temoin_journal(nullptr); }
  std::vector<std::string> lignes;
};

TEST_F(StrategieDessin, AutoMeasuresTenOfEachThenKeepsTheFaster) {
  struct cas { uint32_t page, zones; const char* suite_fin; const char* ligne; } cas_mesures[] = {
      {5, 3, "ZZZ", "RUNTIME/Draw Objects selected Page=5ms Objects=3ms/14"},
      {2, 3, "PPP", "RUNTIME/Draw Page selected Page=2ms Objects=3ms/14"},
      {4, 4, "ZZZ", "RUNTIME/Draw Objects selected Page=4ms Objects=4ms/14"},  // a tie: zones
  };
  for (const cas& k : cas_mesures) {
    lignes.clear();
    strategie_dessin s;
    s.depart(-1);
    mesure m;
    m.cout_page = k.page;
    m.cout_zones = k.zones;
    int choix = 0;
    // Over 23 cycles, 10 page and 10 zone cycles are measured and 3 more use the choice. The
    // returns add up to 1, so one cycle alone reports that the choice was made. For example, page
    // 2 ms against zones 3 ms keeps the page.
    for (int c = 0; c < 23; ++c) choix += s.rafraichit(m.page, m.zones, m.temps, false);
    EXPECT_EQ(m.suite, std::string(10, 'P') + std::string(10, 'Z') + k.suite_fin);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(lignes, std::vector<std::string>{k.ligne});
  }
}

TEST_F(StrategieDessin, FixedSettingsAndTheOpenEntry) {
  strategie_dessin s;
  mesure m;
  s.depart(10);
  EXPECT_EQ(s.valeur, STRATEGIE_PAGE_AJUSTEE);
  // Under setting 10 the first refresh draws the page, and the second, with an open entry, draws
  // nothing. After remesure(10) the page is drawn again. Setting 11 draws zones even with the
  // entry open, which gives PPZ.
  s.rafraichit(m.page, m.zones, m.temps, false);
  s.rafraichit(m.page, m.zones, m.temps, true);
  s.remesure(10);
  s.rafraichit(m.page, m.zones, m.temps, false);
  s.depart(11);
  s.rafraichit(m.page, m.zones, m.temps, true);
  EXPECT_EQ(m.suite, "PPZ") << "an open entry skips the whole page, never the zones";
  EXPECT_TRUE(lignes.empty());
  // Back in measuring mode, one refresh with an open entry draws nothing, yet it moves valeur to
  // -19.
  s.depart(-1);
  s.rafraichit(m.page, m.zones, m.temps, true);
  EXPECT_EQ(s.valeur, -19) << "a skipped measuring cycle still counts";
}

}  // namespace
