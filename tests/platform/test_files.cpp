#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {
struct Dossier {
  fs::path p = fs::temp_directory_path() /
               (std::string("dor_test_files_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Dossier() { fs::remove_all(p); fs::create_directories(p); }
  ~Dossier() { fs::remove_all(p); }
  std::string f(const char* n) const { return (p / n).string(); }
};
}  // namespace

TEST(Files, SideFilesAreFoundByExactNameThenAnyCase) {
  Dossier d;
  std::ofstream(d.f("Projet.Dat")) << "x";
  EXPECT_EQ(platform::find_side_file(d.p.string(), "PROJET.DAT"), d.f("Projet.Dat"));
  std::ofstream(d.f("PROJET.DAT")) << "y";
  EXPECT_EQ(platform::find_side_file(d.p.string(), "PROJET.DAT"), d.f("PROJET.DAT"));
  EXPECT_EQ(platform::find_side_file(d.p.string(), "AUTRE.DAT"), "");
}

TEST(Files, AtomicWriteKeepsTheModeAndLeavesNothingOnFailure) {
  Dossier d;
  const uint8_t a[3] = {1, 2, 3}, b[2] = {9, 9};
  ASSERT_EQ(platform::write_file_atomic(d.f("x"), a, 3), platform::WriteResult::done);
  fs::permissions(d.f("x"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(platform::write_file_atomic(d.f("x"), b, 2), platform::WriteResult::done);
  EXPECT_EQ(platform::read_file(d.f("x"))->size(), 2u);
  EXPECT_EQ(fs::status(d.f("x")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  for (const char* etape : {"create", "write", "fsync", "rename"}) {
    platform::set_file_fault_hook([&](const char* op) { return std::string(op) != etape; });
    EXPECT_NE(platform::write_file_atomic(d.f("x"), a, 3), platform::WriteResult::done) << etape;
    platform::set_file_fault_hook(nullptr);
    EXPECT_EQ(platform::read_file(d.f("x"))->size(), 2u) << etape;
    EXPECT_EQ(std::distance(fs::directory_iterator(d.p), fs::directory_iterator{}), 1) << etape;
  }
}

TEST(Files, ReadOnlyAttribute) {
  Dossier d;
  std::ofstream(d.f("r")) << "x";
  EXPECT_TRUE(platform::is_writable_file(d.f("r")));
  fs::permissions(d.f("r"), fs::perms::owner_read);
  EXPECT_FALSE(platform::is_writable_file(d.f("r")));
  EXPECT_TRUE(platform::make_writable(d.f("r")));
  EXPECT_TRUE(platform::is_writable_file(d.f("r")));
  EXPECT_FALSE(platform::is_writable_file(d.f("absent")));
}
