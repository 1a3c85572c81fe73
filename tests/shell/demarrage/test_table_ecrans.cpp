/*
 * Checks the monitor table. construit_table_ecrans copies the platform's monitor list (x, y,
 * width, height, primary flag) and the vertical pixels per inch into programme(), and logs one
 * line per monitor headed by the project name. ecran_du_cadre then gives the index of the monitor
 * that should own a frame, or -1.
 */
#include <gtest/gtest.h>

#include "shell/demarrage/table_ecrans.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "tests/shell/dossier_essai.h"

namespace {

class TableEcrans : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The log is read from the program folder, so it points at the test folder. The project name
    // P.SIM heads each log line.
    programme().dossier = dossier.string();
    projet().dossier.clear();
    projet().nom = "P.SIM";
  }
  std::string journal() const { return lit("TANDORIL.LOG"); }
};

}  // namespace

TEST_F(TableEcrans, PrimaryFirstAndOneJournalLinePerMonitor) {
  // The platform lists the primary first, then the others in the system's order.
  construit_table_ecrans({{0, 0, 1920, 1040, true}, {-1280, 0, 1280, 1024, false}, {1920, 0, 1600, 900, false}}, 96);
  ASSERT_EQ(programme().nombre_ecrans, 3);
  EXPECT_EQ(programme().ecrans[0].largeur, 1920);
  EXPECT_EQ(programme().ecrans[1].x, -1280);
  EXPECT_EQ(programme().ecrans[2].x, 1920);
  EXPECT_EQ(journal(),
            "P.SIM\tMonitorInfos\tScreen1 WorkSize:1920x1040 Left:0 Top:0\n"
            "P.SIM\tMonitorInfos\tScreen2 WorkSize:1280x1024 Left:-1280 Top:0\n"
            "P.SIM\tMonitorInfos\tScreen3 WorkSize:1600x900 Left:1920 Top:0\n");
  construit_table_ecrans({{0, 0, 1920, 1040, true}, {-1280, 0, 1280, 1024, false}, {1920, 0, 1600, 900, false}}, 96);
  // Building twice from the same list must not append or shift entries.
  EXPECT_EQ(programme().ecrans[1].x, -1280) << "a rebuild gives the same table";
}

TEST_F(TableEcrans, MoreMonitorsThanTheTableHolds) {
  std::vector<platform::Monitor> m;
  // Seven monitors 100 pixels wide, each placed 100 further right; the table keeps the first
  // max_ecrans in order, so entry 4 is at x 400.
  for (int i = 0; i < 7; ++i) m.push_back({i * 100, 0, 100, 100, i == 0});
  construit_table_ecrans(m, 96);
  EXPECT_EQ(programme().nombre_ecrans, max_ecrans);
  EXPECT_EQ(programme().ecrans[4].x, 400);
}

TEST_F(TableEcrans, NoMonitorKeepsTheDefaultEntry) {
  // With no monitor, the single default 1280x1024 entry stays but the pixels per inch are still
  // taken.
  construit_table_ecrans({}, 120);
  EXPECT_EQ(programme().nombre_ecrans, 1);
  EXPECT_EQ(programme().ecrans[0].largeur, 1280);
  EXPECT_EQ(programme().ecrans[0].hauteur, 1024);
  EXPECT_EQ(programme().pixels_par_pouce_y, 120);
}

TEST_F(TableEcrans, TheFrameBelongsToTheMonitorThatHoldsIt) {
  // Secondary on the left of the primary: summing widths from x = 0 would pick
  // the wrong one.
  construit_table_ecrans({{0, 0, 1920, 1080, true}, {-1280, 0, 1280, 1024, false}, {0, 1080, 800, 600, false}}, 96);
  // Frame -1200..-200 has its centre at x -700, inside the monitor spanning -1280..0.
  EXPECT_EQ(ecran_du_cadre(-1200, 10, 1000, 800), 1);
  EXPECT_EQ(ecran_du_cadre(100, 100, 1000, 800), 0);
  EXPECT_EQ(ecran_du_cadre(10, 1100, 700, 500), 2) << "monitors below one another";
  EXPECT_EQ(ecran_du_cadre(-100, 100, 400, 300), 0) << "straddling, centre on the primary";
  // A frame touching no monitor gives -1.
  EXPECT_EQ(ecran_du_cadre(5000, 5000, 100, 100), -1);
  // Centre (2000, -50) lies on no monitor. The primary overlaps 120x50 pixels and the others
  // nothing, so the primary wins.
  EXPECT_EQ(ecran_du_cadre(1800, -150, 400, 200), 0) << "centre outside every monitor: largest overlap";
}
