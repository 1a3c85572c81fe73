/*
 * Tests liaison, a typed function slot named by a table and a name and tagged with a thread and
 * with whether it is required. The fixture installs a journal witness that copies every journal
 * line (title, text, colour) into lignes, so each test can check what calling an uninstalled link
 * writes. The registry read through liaisons_requises_manquantes and liaisons_enregistrees lists
 * the links that exist, and desinstalle_table clears every link of one table. The last test swaps
 * the function while a second thread keeps calling it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "shell/journal/message_journal.h"
#include "shell/liaisons/liaison.h"

namespace {

// One journal line as the witness received it.
struct ligne_vue {
  std::string titre, texte;
  int couleur;
};

class Liaison : public ::testing::Test {
 protected:
  void SetUp() override {
    installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
      lignes.push_back({titre, texte, couleur});
    });
  }
  // The witness lambda captures this, so it must be removed before the fixture is destroyed or
  // later journal lines would write into a dead object.
  void TearDown() override { installe_temoin_journal(nullptr); }

  // True when the registry's list of required links with nothing installed holds nom, written as
  // "table.name".
  bool manque(const std::string& nom) {
    const auto m = liaisons_requises_manquantes();
    return std::find(m.begin(), m.end(), nom) != m.end();
  }

  std::vector<ligne_vue> lignes;
};

TEST_F(Liaison, AnInstalledLinkIsCalledAndAnUninstalledOneGivesTheDefault) {
  // None of the three links is installed yet, so each call gives a default result: 0, an empty
  // string, and for the void link the reference argument stays untouched (v remains 4).
  liaison<int(int, const std::string&)> compte{"essai", "compte", fil_liaison::appelant, besoin_liaison::facultative};
  liaison<std::string()> texte{"essai", "texte", fil_liaison::graphique, besoin_liaison::facultative};
  liaison<void(int&)> double_{"essai", "double", fil_liaison::run, besoin_liaison::facultative};
  EXPECT_FALSE(compte);
  EXPECT_EQ(compte(3, "abc"), 0);
  EXPECT_EQ(texte(), "");
  int v = 4;
  double_(v);
  EXPECT_EQ(v, 4);

  // Once assigned, calls reach the lambdas: 3 plus the 3 characters of "abc" gives 6, and doubling
  // 4 gives 8.
  compte = [](int n, const std::string& s) { return n + static_cast<int>(s.size()); };
  texte = [] { return std::string("ok"); };
  double_ = [](int& x) { x *= 2; };
  EXPECT_TRUE(compte);
  EXPECT_EQ(compte(3, "abc"), 6);
  EXPECT_EQ(texte(), "ok");
  double_(v);
  EXPECT_EQ(v, 8);

  // A copy of the function puts it back after a change.
  const auto avant = compte.fonction_installee();
  // Assigning nullptr uninstalls the link; putting back the saved copy makes it answer 1 + 1 = 2
  // again.
  compte = nullptr;
  EXPECT_FALSE(compte);
  compte = avant;
  EXPECT_EQ(compte(1, "x"), 2);
  // Optional links never journal anything, installed or not.
  EXPECT_TRUE(lignes.empty());
}

TEST_F(Liaison, AnUninstalledRequiredLinkWritesOneJournalLineAndAnOptionalOneNone) {
  // Both calls to the uninstalled required link yield false, but only the first writes a line,
  // whose text is "table.name" followed by the thread in brackets.
  liaison<bool(int)> requise{"essai", "page_montree", fil_liaison::run, besoin_liaison::requise};
  liaison<bool(int)> facultative{"essai", "horloge", fil_liaison::run, besoin_liaison::facultative};
  EXPECT_FALSE(requise(1));
  EXPECT_FALSE(requise(2));
  EXPECT_FALSE(facultative(1));
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].titre, "Link not installed");
  EXPECT_EQ(lignes[0].texte, "essai.page_montree (run thread)");
  EXPECT_EQ(lignes[0].couleur, JOURNAL_SEUL);

  // Installed, then removed again: still one line per link and process.
  requise = [](int) { return true; };
  EXPECT_TRUE(requise(1));
  // After an install and a removal the link is missing again, yet the earlier line still counts
  // for it, so the count stays at 1.
  requise = nullptr;
  EXPECT_FALSE(requise(1));
  EXPECT_EQ(lignes.size(), 1u);
}

TEST_F(Liaison, TheRegistryListsTheRequiredLinksNothingInstalled) {
  {
    // The links live in this block so that leaving it can be checked to remove them from the
    // registry.
    liaison<void()> requise{"essai", "vue_montree", fil_liaison::graphique, besoin_liaison::requise};
    liaison<void()> facultative{"essai", "horloge", fil_liaison::graphique, besoin_liaison::facultative};
    EXPECT_TRUE(manque("essai.vue_montree"));
    EXPECT_FALSE(manque("essai.horloge"));
    const auto toutes = liaisons_enregistrees();
    // Optional links are registered too, with their requise flag and thread, even though they
    // never appear as missing.
    const auto d = std::find_if(toutes.begin(), toutes.end(), [](const auto& x) { return x.nom == "essai.horloge"; });
    ASSERT_NE(d, toutes.end());
    EXPECT_FALSE(d->requise);
    EXPECT_EQ(d->fil, fil_liaison::graphique);

    requise = [] {};
    EXPECT_FALSE(manque("essai.vue_montree"));

    // With the required link installed, the journaled list of missing links contains nothing from
    // essai; once uninstalled, the list journals it and the call that follows adds no second line
    // for it.
    journalise_liaisons_manquantes();
    EXPECT_TRUE(std::none_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.texte.starts_with("essai."); }));
    requise = nullptr;
    journalise_liaisons_manquantes();
    requise();
    EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                            [](const auto& l) { return l.texte == "essai.vue_montree (GUI thread)"; }),
              1)
        << "a call after the list journals nothing more";
  }
  // A link that is gone leaves the registry.
  EXPECT_FALSE(manque("essai.vue_montree"));
}

// Only the named table is cleared: a and b of essai_a lose their functions while c of essai_b
// still returns 3.
TEST_F(Liaison, ATableIsUninstalledWholeAndNoOtherOne) {
  liaison<int()> a{"essai_a", "un", fil_liaison::appelant, besoin_liaison::facultative};
  liaison<int()> b{"essai_a", "deux", fil_liaison::appelant, besoin_liaison::facultative};
  liaison<int()> c{"essai_b", "un", fil_liaison::appelant, besoin_liaison::facultative};
  a = [] { return 1; };
  b = [] { return 2; };
  c = [] { return 3; };
  desinstalle_table("essai_a");
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(c(), 3);
}

TEST_F(Liaison, ALinkIsInstalledAgainWhileAnotherThreadCallsIt) {
  liaison<int(int)> lien{"essai", "valeur", fil_liaison::run, besoin_liaison::facultative};
  std::atomic<bool> fin{false}, faux{false};
  std::atomic<int> appels{0};
  std::thread appelant([&] {
    while (!fin.load()) {
      const int r = lien(1);
      // The only allowed results are 0 (uninstalled) and 2 or 3 (the two lambdas applied to 1);
      // anything else would mean a call saw a half-swapped function.
      if (r != 0 && r != 2 && r != 3) faux = true;
      appels.fetch_add(1);
    }
  });
  // At least 2000 swaps are made, and more until the caller has made 1000 calls, capped at a
  // million so a starved thread cannot hang the test. When i % 7 is 0 the link is uninstalled
  // right after the install, e.g. i = 0 installs x + 2 then clears it, so 0 also shows up.
  for (int i = 0; i < 2000 || (appels.load() < 1000 && i < 1000000); ++i) {
    if (i % 2) lien = [](int x) { return x + 1; };
    else lien = [](int x) { return x + 2; };
    if (i % 7 == 0) lien = nullptr;
  }
  // The caller thread is stopped and joined before faux is read, so every call it made has been
  // checked.
  fin = true;
  appelant.join();
  EXPECT_FALSE(faux.load());
}

}  // namespace
