/*
 * Tests the named shared memory block. One creator initialises it and later openers see the same
 * bytes. A companion that only opens finds the block only while some process uses it. A block
 * whose users died starts again zeroed, and removing the kernel objects of a name takes the block
 * together with its guard and users file. Each test first gives its kernel names a prefix of its
 * own, so tests never meet each other's blocks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel_names.h"
#include "platform/shared_block.h"
#include "tests/platform/enfant_qui_tient.h"
#include "tests/platform/prefixe_noms.h"

namespace {

// Names of this test process alone.
struct noms_propres : prefixe_noms {
  // The prefix is "t" followed by the running test's name, so two tests that use the same block
  // name still get different kernel objects.
  noms_propres() : prefixe_noms(std::string("t") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
};

}  // namespace

TEST(SharedBlock, InitialisedOnceByItsCreatorAndSeenByTheOthers) {
  noms_propres n;
  int initialisations = 0;
  // Counts its calls: only the process that creates the block runs it, and it gets the size asked,
  // 100 here.
  auto init = [&](uint8_t* d, size_t taille) {
    ++initialisations;
    EXPECT_EQ(taille, 100u);
    d[5] = 42;
  };
  auto a = platform::SharedBlock::open_or_create("Tandoril Essai", 100, init);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->created());
  // A second open of the same name maps the existing block, so init does not run again and
  // created() is false.
  auto b = platform::SharedBlock::open_or_create("Tandoril Essai", 100, init);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->created());
  EXPECT_EQ(initialisations, 1);
  EXPECT_EQ(b->data()[5], 42);
  a->data()[6] = 7;
  EXPECT_EQ(b->data()[6], 7) << "one memory";
  // open_existing refuses a block smaller than the size asked, here 200 against 100.
  auto plus_grand = platform::SharedBlock::open_existing("Tandoril Essai", 200);
  EXPECT_FALSE(plus_grand) << "a block smaller than asked is refused";
}

TEST(SharedBlock, CompanionsFindOnlyABlockInUse) {
  noms_propres n;
  // Before anyone creates the block, open_existing finds nothing and creates nothing.
  EXPECT_FALSE(platform::SharedBlock::open_existing("Tandoril Seul", 16));
  {
    auto a = platform::SharedBlock::open_or_create("Tandoril Seul", 16);
    ASSERT_TRUE(a);
    EXPECT_TRUE(platform::SharedBlock::open_existing("Tandoril Seul", 16));
  }
  EXPECT_FALSE(platform::SharedBlock::open_existing("Tandoril Seul", 16)) << "the last user removed it";
}

TEST(SharedBlock, ABlockLeftByAKilledProcessStartsAgainZeroed) {
  noms_propres n;
  enfant_qui_tient enfant([] {
    auto b = platform::SharedBlock::open_or_create("Tandoril Mort", 64);
    if (!b) return false;
    b->data()[0] = 99;
    b.release();  // the process dies with the block mapped
    return true;
  });
  ASSERT_TRUE(enfant.tient());
  {
    auto vivant = platform::SharedBlock::open_or_create("Tandoril Mort", 64);
    ASSERT_TRUE(vivant);
    // The child still holds the block, so this open joins it: the block is not created, and the
    // child's 99 is there.
    EXPECT_FALSE(vivant->created());
    EXPECT_EQ(vivant->data()[0], 99);
  }
  enfant.tue();
  // Once the child is killed, no live process uses the block, so open_or_create makes it anew and
  // its bytes start at zero.
  auto apres = platform::SharedBlock::open_or_create("Tandoril Mort", 64);
  ASSERT_TRUE(apres);
  EXPECT_TRUE(apres->created()) << "nobody uses it any more";
  EXPECT_EQ(apres->data()[0], 0);
}

namespace {

bool dans_dev_shm(const std::string& nom) {
  return std::filesystem::exists("/dev/shm/dor32-" + std::to_string(::getuid()) + "-" + nom);
}

TEST(SharedBlock, TheObjectsOfANameAreRemovedWhoeverUsesThem) {
  prefixe_noms isole("retrait");
  auto bloc = platform::SharedBlock::open_or_create("Tandoril Essai", 64);
  ASSERT_TRUE(bloc);
  const std::string nom = platform::kernel_object_name("Tandoril_Essai");
  ASSERT_TRUE(dans_dev_shm(nom));
  // The predicate picks which kernel object names go; the matching objects are removed even though
  // this process still has the block open.
  const auto retires = platform::remove_kernel_objects([&](const std::string& n) { return n == nom; });
  EXPECT_FALSE(dans_dev_shm(nom));
  EXPECT_EQ(retires.size(), 3u) << "the block, its guard and its users file";
  bloc.reset();
  EXPECT_FALSE(std::filesystem::exists(platform::lock_folder() + "/" + nom + ".block-guard"))
      << "letting go of the block makes no file again";
}

}  // namespace

namespace {

std::vector<std::string> fichiers_verrou(const std::string& nom) {
  std::vector<std::string> restes;
  for (const char* suffixe : {".block-guard", ".block-users"})
    if (std::filesystem::exists(platform::lock_folder() + "/" + nom + suffixe)) restes.push_back(nom + suffixe);
  return restes;
}

// The lock files of a block stay while a process uses it and go with its last
// user; a companion that asks for a block nobody has leaves none either.
TEST(SharedBlock, TheLastUserLeavesNoLockFile) {
  noms_propres n;
  const std::string nom = platform::kernel_object_name("Tandoril_Verrous");
  EXPECT_FALSE(platform::SharedBlock::open_existing("Tandoril Verrous", 16));
  EXPECT_TRUE(fichiers_verrou(nom).empty());
  auto a = platform::SharedBlock::open_or_create("Tandoril Verrous", 16);
  auto b = platform::SharedBlock::open_existing("Tandoril Verrous", 16);
  ASSERT_TRUE(a && b);
  a.reset();
  // Dropping one user of two keeps both lock files.
  EXPECT_EQ(fichiers_verrou(nom).size(), 2u) << "b still uses the block";
  b.reset();
  EXPECT_TRUE(fichiers_verrou(nom).empty());
  EXPECT_FALSE(dans_dev_shm(nom));
  auto c = platform::SharedBlock::open_or_create("Tandoril Verrous", 16);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->created()) << "made again from nothing";
}

}  // namespace
