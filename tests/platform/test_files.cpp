#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>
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

// Written through a link, the file the link leads to is replaced and the link
// stays a link; a chain of links, relative or not, leads to the same file.
TEST(Files, AtomicWriteThroughASymbolicLinkReplacesItsTarget) {
  Dossier d;
  fs::create_directories(d.p / "cours");
  const uint8_t a[3] = {1, 2, 3}, b[2] = {9, 9};
  ASSERT_EQ(platform::write_file_atomic(d.f("cours/vrai.SIM"), a, 3), platform::WriteResult::done);
  fs::create_symlink("cours/vrai.SIM", d.p / "relatif.SIM");
  fs::create_symlink(d.p / "relatif.SIM", d.p / "absolu.SIM");
  for (const char* lien : {"relatif.SIM", "absolu.SIM"}) {
    ASSERT_EQ(platform::write_file_atomic(d.f(lien), b, 2), platform::WriteResult::done) << lien;
    EXPECT_TRUE(fs::is_symlink(d.p / lien)) << lien;
    EXPECT_EQ(platform::read_file(d.f("cours/vrai.SIM"))->size(), 2u) << lien;
    EXPECT_EQ(platform::link_target(d.f(lien)), d.f("cours/vrai.SIM")) << lien;
    ASSERT_EQ(platform::write_file_atomic(d.f(lien), a, 3), platform::WriteResult::done);
    // Only the target's folder sees the temporary file, and not even that remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.p / "cours"), fs::directory_iterator{}), 1) << lien;
  }
  EXPECT_EQ(platform::link_target(d.f("cours/vrai.SIM")), d.f("cours/vrai.SIM"));
}

TEST(Files, TheReasonOfAFailedWriteIsKept) {
  Dossier d;
  const uint8_t a[1] = {1};
  EXPECT_EQ(platform::write_file_atomic(d.f("absent/x"), a, 1), platform::WriteResult::cannot_create);
  EXPECT_EQ(platform::last_write_error(), ENOENT);
  EXPECT_EQ(platform::error_text(ENOENT), "No such file or directory");
  platform::set_file_fault_hook([](const char* op) { return std::string(op) != "write"; });
  EXPECT_EQ(platform::write_file_atomic(d.f("x"), a, 1), platform::WriteResult::write_failed);
  platform::set_file_fault_hook(nullptr);
  EXPECT_EQ(platform::last_write_error(), ENOSPC);
}
