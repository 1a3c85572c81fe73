#include "shared/proprietaire_fiche.h"

#include <gtest/gtest.h>

#include "tests/shared/proprietaire_essai.h"

// The owner ends a viewer only when the registry names a process that is gone.
TEST(ProprietaireFiche, OnlyAGoneOwnerProcessCounts) {
  proprietaire_essai p;
  ASSERT_GT(p.pid, 0);
  uint8_t* z = p.registre.data();
  zone_echange::processus(z, 2, 0);  // a freed slot
  EXPECT_TRUE(proprietaire_vivant(z, proprietaire_essai::instance));
  EXPECT_FALSE(proprietaire_vivant(z, 2)) << "its owner left the registry";
  EXPECT_TRUE(proprietaire_vivant(nullptr, proprietaire_essai::instance)) << "no registry: nothing to tell by";
  EXPECT_TRUE(proprietaire_vivant(z, 7)) << "no such slot: nothing to tell by";
  p.termine();
  EXPECT_FALSE(proprietaire_vivant(z, proprietaire_essai::instance));
}
