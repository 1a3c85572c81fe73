#include <gtest/gtest.h>

#include "shell/navigateur/historique_vues.h"

namespace {
constexpr etat_run edition = etat_run::edition, marche = etat_run::en_marche;

std::vector<int32_t> ages(const historique_vues& h) {
  std::vector<int32_t> a;
  for (const auto& e : h.entrees) a.push_back(e.age);
  return a;
}
}  // namespace

TEST(HistoriqueVues, ClosingTheChartBringsBackTheMostRecentView) {
  historique_vues h;
  h.empile(HISTO_SYNOPTIQUE, 301, edition);
  h.empile(HISTO_PROGRAMME, 502, edition);
  h.empile(HISTO_CHRONO, 202, edition);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{1, 0, 3, 2, 0, 0}));
  EXPECT_EQ(h.ferme(HISTO_CHRONO, edition), 502);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 2, 1, 0, 0}));
  // The program closes in turn: the page comes back.
  EXPECT_EQ(h.ferme(HISTO_PROGRAMME, edition), 301);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
  // The last view closes: nothing is left, the first root item is selected.
  EXPECT_EQ(h.ferme(HISTO_SYNOPTIQUE, edition), 0);
}

TEST(HistoriqueVues, EditSequenceKeepsEveryKindInOrder) {
  historique_vues h;
  h.empile(HISTO_SYNOPTIQUE, 301, edition);
  h.empile(HISTO_GRAFCET, 601, edition);
  h.empile(HISTO_SYNOPTIQUE, 305, edition);  // the same kind again: most recent, new id
  h.empile(HISTO_SYNOPTIQUE, 305, edition);  // the last pair again: nothing
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 1, 0, 2, 0}));
  EXPECT_EQ(h.entrees[HISTO_SYNOPTIQUE].vue, 305);
  // A dialog closing (-1) gives back the most recent view and changes no age.
  EXPECT_EQ(h.ferme(-1, edition), 305);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 1, 0, 2, 0}));
  // Closing an older view: its age goes and the older ones move up.
  h.empile(HISTO_FONCTIONS, 701, edition);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 2, 0, 3, 1}));
  EXPECT_EQ(h.ferme(HISTO_SYNOPTIQUE, edition), 701);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 0, 0, 2, 1}));
}

TEST(HistoriqueVues, RunSequenceRemembersOnePreviousView) {
  historique_vues h;
  h.empile(HISTO_SYNOPTIQUE, 301, marche);
  h.empile(HISTO_PROGRAMME, 501, marche);
  h.empile(HISTO_CHRONO, 202, marche);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(h.ferme(HISTO_CHRONO, marche), 501);
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(h.ferme(HISTO_PROGRAMME, marche), 0);
}

TEST(HistoriqueVues, NothingChangesWhileStopping) {
  historique_vues h;
  h.empile(HISTO_SYNOPTIQUE, 301, edition);
  for (etat_run etat : {etat_run::tache_finie, etat_run::demarrage, etat_run::arret_demande, etat_run::run_accepte}) {
    h.empile(HISTO_CHRONO, 202, etat);
    EXPECT_EQ(h.ferme(HISTO_SYNOPTIQUE, etat), -1) << numero(etat);
  }
  EXPECT_EQ(ages(h), (std::vector<int32_t>{0, 0, 1, 0, 0, 0}));
}

TEST(HistoriqueVues, ANewProjectRecordsItsFirstView) {
  historique_vues h;
  h.empile(HISTO_SYNOPTIQUE, 301, edition);
  h.efface();
  EXPECT_EQ(ages(h), (std::vector<int32_t>(6, 0)));
  h.empile(HISTO_SYNOPTIQUE, 301, edition);
  EXPECT_EQ(h.entrees[HISTO_SYNOPTIQUE].age, 1);
}
