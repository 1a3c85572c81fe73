// The test programs' kernel names: each program has its own whatever the
// environment holds (no test of this program sets one for the whole program).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(PrefixeNoyau, EveryTestProgramHasItsOwnPrefix) {
  const char* p = std::getenv("DOR32_KERNEL_PREFIX");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::string(p), "essai" + std::to_string(::getpid()) + "_");
}

// Run with a prefix preset in its environment (as a shell may leave one), a test
// program still takes its own: test programs running side by side never meet.
TEST(PrefixeNoyau, APresetPrefixIsNotTaken) {
  if (std::getenv("DOR32_ESSAI_PREFIXE_IMPOSE")) GTEST_SKIP() << "the program started below";
  const std::string soi = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string commande = "DOR32_ESSAI_PREFIXE_IMPOSE=1 DOR32_KERNEL_PREFIX=impose_ DOR32_ESSAI_PARENT=1 '" + soi +
                               "' --gtest_filter=PrefixeNoyau.EveryTestProgramHasItsOwnPrefix >/dev/null 2>&1";
  EXPECT_EQ(std::system(commande.c_str()), 0);
}

}  // namespace
