/*
 * Checks change_langue_creation, which compares a requested language code with the current one
 * held in programme(). The same code or an empty one returns false and does nothing. Another code
 * calls the traduit_application hook once when one is set and always makes the code current.
 */
#include "shell/projet/liaisons_projet.h"
#include "shell/configuration/changement_langue.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/demarrage/programme_en_cours.h"

namespace {

struct appel {
  std::string de, vers;
  bool en_marche;
};

TEST(ChangementLangue, AnotherCodeTranslatesOnceAndBecomesCurrent) {
  std::vector<appel> appels;
  // Records every translation call; the hook returns true so the change goes ahead.
  liaisons_projet().traduit_application = [&](const std::string& de, const std::string& vers, bool en_marche) {
    appels.push_back({de, vers, en_marche});
    return true;
  };
  programme().langue = "ENG";
  EXPECT_FALSE(change_langue_creation("ENG"));
  EXPECT_FALSE(change_langue_creation(""));
  EXPECT_TRUE(appels.empty()) << "the same language translates and saves nothing";
  EXPECT_TRUE(change_langue_creation("FRA"));
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].de, "ENG");
  EXPECT_EQ(appels[0].vers, "FRA");
  // The translation is asked for with en_marche false.
  EXPECT_FALSE(appels[0].en_marche);
  EXPECT_EQ(programme().langue, "FRA");

  // With the hook cleared, no translation is tried, but the language still changes.
  liaisons_projet().traduit_application = nullptr;
  EXPECT_TRUE(change_langue_creation("DEU")) << "without a translation the language still changes";
  EXPECT_EQ(programme().langue, "DEU");
  // programme() is shared by all tests, so the language is reset before this one ends.
  programme().langue = "??";
}

}  // namespace
