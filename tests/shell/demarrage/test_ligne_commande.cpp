#include <gtest/gtest.h>

#include "shell/demarrage/ligne_commande.h"

namespace {

// One row per command line. mode is the launch mode as an int, and ecran is the zero-based monitor
// index taken from "Mn".
struct cas {
  const char* nom;
  std::vector<std::string> arguments;
  std::string dossier_projet, nom_projet, fichier_projet;
  int mode, ecran;
};

}  // namespace

// analyse_ligne_commande gets the arguments, the program path and the current folder. The project
// name comes out upper-cased while the file name keeps its case. Only upper-case RUNFORM and
// RUNWIN and M1 to M5 are consumed; any other word stays part of the path.
TEST(LigneCommande, CasesOfTheStartCommand) {
  const std::string prog = "/opt/dor/dor32nexoEN";
  const std::string cwd = "/home/u";
  const cas table[] = {
      {"no argument takes the default project", {}, "/opt/dor", "EV0_APPELS.SIM", "EV0_APPELS.SIM", 0, 0},
      {"a split path is joined with a blank", {"/data/A", "B/p.sim", "M2"}, "/data/A B", "P.SIM", "p.sim", 0, 1},
      {"lower-case runform is part of the path", {"/d/p.sim", "runform"}, "/d", "P.SIM RUNFORM", "p.sim runform", 0, 0},
      {"a bare name lies in the program folder", {"p.sim"}, "/opt/dor", "P.SIM", "p.sim", 0, 0},
      {"RUNFORM and RUNWIN are consumed", {"/d/x.SIM", "RUNFORM"}, "/d", "X.SIM", "x.SIM", 1, 0},
      {"RUNWIN", {"/d/x.SIM", "RUNWIN", "M5"}, "/d", "X.SIM", "x.SIM", 2, 4},
      {"a path ending in a separator takes the default name", {"/d/"}, "/d", "EV0_APPELS.SIM", "EV0_APPELS.SIM", 0, 0},
      {"a relative folder is taken from the current folder", {"sub/p.sim"}, "/home/u/sub", "P.SIM", "p.sim", 0, 0},
      {"M6 is not a monitor", {"/d/p.sim", "M6"}, "/d", "P.SIM M6", "p.sim M6", 0, 0},
  };
  for (const cas& c : table) {
    ligne_commande l = analyse_ligne_commande(c.arguments, prog, cwd);
    EXPECT_EQ(l.dossier_programme, "/opt/dor") << c.nom;
    EXPECT_EQ(l.nom_programme, "dor32nexoEN") << c.nom;
    EXPECT_EQ(l.dossier_projet, c.dossier_projet) << c.nom;
    EXPECT_EQ(l.nom_projet, c.nom_projet) << c.nom;
    EXPECT_EQ(l.fichier_projet, c.fichier_projet) << c.nom;
    EXPECT_EQ(static_cast<int>(l.mode_lancement), c.mode) << c.nom;
    EXPECT_EQ(l.ecran_courant, c.ecran) << c.nom;
  }
}
