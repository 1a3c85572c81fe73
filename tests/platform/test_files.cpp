/*
 * Checks the file helpers a save relies on: finding a side file by exact name then any case,
 * atomic replacement, the read-only attribute, and the clean-up of temporaries a cut save leaves.
 * Replacement writes a temporary file beside the target and renames it over the target. The fault
 * hook is given each step's name, and that step fails when the hook returns false. Tests reset the
 * hook to null so later writes run unfaulted. last_write_error keeps the errno of the last failed
 * write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>
#include <fstream>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {
// Creates an empty folder named after the running test and removes it on destruction, so each test
// starts and ends with no files.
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
  // Once both spellings exist, the exact one wins.
  EXPECT_EQ(platform::find_side_file(d.p.string(), "PROJET.DAT"), d.f("PROJET.DAT"));
  EXPECT_EQ(platform::find_side_file(d.p.string(), "AUTRE.DAT"), "");
}

TEST(Files, AtomicWriteKeepsTheModeAndLeavesNothingOnFailure) {
  Dossier d;
  const uint8_t a[3] = {1, 2, 3}, b[2] = {9, 9};
  ASSERT_EQ(platform::write_file_atomic(d.f("x"), a, 3), platform::WriteResult::done);
  // The mode is narrowed between the two writes to check that the replacement keeps the old file's
  // mode rather than a default one.
  fs::permissions(d.f("x"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(platform::write_file_atomic(d.f("x"), b, 2), platform::WriteResult::done);
  EXPECT_EQ(platform::read_file(d.f("x"))->size(), 2u);
  EXPECT_EQ(fs::status(d.f("x")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // Each pass makes one step fail. Whatever the step, the old two-byte content stays and the
  // folder holds x alone, with no temporary left.
  for (const char* etape : {"create", "write", "fsync", "rename"}) {
    // The hook returns false only for the step under test, so that step alone fails.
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
  // relatif.SIM points relative to its own folder, and absolu.SIM points by absolute path to
  // relatif.SIM, which makes a chain of two links.
  fs::create_symlink("cours/vrai.SIM", d.p / "relatif.SIM");
  fs::create_symlink(d.p / "relatif.SIM", d.p / "absolu.SIM");
  for (const char* lien : {"relatif.SIM", "absolu.SIM"}) {
    ASSERT_EQ(platform::write_file_atomic(d.f(lien), b, 2), platform::WriteResult::done) << lien;
    EXPECT_TRUE(fs::is_symlink(d.p / lien)) << lien;
    EXPECT_EQ(platform::read_file(d.f("cours/vrai.SIM"))->size(), 2u) << lien;
    // link_target follows the whole chain to the final file; on a plain file it returns the path
    // itself, as the last check shows.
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
  // The folder absent does not exist, so creating the temporary file fails and ENOENT is kept.
  EXPECT_EQ(platform::write_file_atomic(d.f("absent/x"), a, 1), platform::WriteResult::cannot_create);
  EXPECT_EQ(platform::last_write_error(), ENOENT);
  EXPECT_EQ(platform::error_text(ENOENT), "No such file or directory");
  platform::set_file_fault_hook([](const char* op) { return std::string(op) != "write"; });
  // A write failure caused by the hook is recorded as ENOSPC, as the check after the reset shows.
  EXPECT_EQ(platform::write_file_atomic(d.f("x"), a, 1), platform::WriteResult::write_failed);
  platform::set_file_fault_hook(nullptr);
  EXPECT_EQ(platform::last_write_error(), ENOSPC);
}

// Any name a folder holds can be saved: the new file's name beside it stays within
// the longest file name, cut at a whole character when it must be.
TEST(Files, ANameUpToTheLongestIsWrittenAtomically) {
  Dossier d;
  std::string accents;
  while (accents.size() + 2 <= platform::file_name_max - 4) accents += "\xC3\xA9";  // é
  const uint8_t a[3] = {1, 2, 3};
  // The longer names leave no room for the suffix beside them, so the temporary name has to be
  // cut.
  for (const std::string& nom : {std::string(200, 'K') + ".SIM", std::string(232, 'K') + ".SIM",
                                 std::string(251, 'K') + ".SIM", accents + ".SIM"}) {
    SCOPED_TRACE(nom.size());
    ASSERT_LE(nom.size(), platform::file_name_max);
    const std::string provisoire = fs::path(platform::temporary_name(d.f(nom.c_str()))).filename().string();
    EXPECT_LE(provisoire.size(), platform::file_name_max);
    EXPECT_EQ(provisoire.substr(0, 100), nom.substr(0, 100)) << "the name begins as the project's";
    const size_t garde = provisoire.find(".~dor32-");
    // The cut point, where ".~dor32-" starts, is either the end of the name or a byte that is no
    // UTF-8 continuation byte (10xxxxxx), so no character is split.
    EXPECT_TRUE(garde == nom.size() || (static_cast<unsigned char>(nom[garde]) & 0xC0) != 0x80) << "whole characters";
    ASSERT_EQ(platform::write_file_atomic(d.f(nom.c_str()), a, 3), platform::WriteResult::done);
    EXPECT_EQ(platform::read_file(d.f(nom.c_str()))->size(), 3u);
    // After the save, only the named file remains in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.p), fs::directory_iterator{}), 1);
    fs::remove(d.p / nom);
  }
}

// A save cut short leaves its new file; the clean-up knows it by the name it was
// cut to, and a user's file that merely looks like it stays.
TEST(Files, TheCleanUpKnowsTheNewFilesOfLongNames) {
  Dossier d;
  const std::string nom = std::string(240, 'K') + ".SIM", suffixe = ".~dor32-999999999-a1B2c3";
  // The kept part plus the suffix must fill file_name_max exactly, as the next assertion requires.
  const std::string coupe = platform::cut_file_name(nom, platform::file_name_max - suffixe.size());
  ASSERT_EQ(coupe.size() + suffixe.size(), platform::file_name_max);
  const std::string parti = coupe + suffixe;
  // Three look-alikes: the cut one byte shorter, the 200-K stem with the suffix, and the right cut
  // with another suffix. None of them may be removed.
  const std::vector<std::string> restes = {coupe.substr(0, coupe.size() - 1) + suffixe, std::string(200, 'K') + suffixe,
                                           coupe + ".backup"};
  std::ofstream(d.p / parti) << "partial";
  for (const std::string& r : restes) std::ofstream(d.p / r) << "mine";
  // Only the temporary whose stem is nom cut to fit the suffix is removed, and its name is
  // returned.
  EXPECT_EQ(platform::remove_stale_temporaries(d.p.string(), {nom}), std::vector<std::string>{parti});
  for (const std::string& r : restes) EXPECT_TRUE(fs::exists(d.p / r)) << r;
  // The full name of a shorter project is no cut one.
  std::ofstream(d.p / parti) << "partial";
  // For the 200-K project, the file parti belongs to another name, so nothing is removed.
  EXPECT_TRUE(platform::remove_stale_temporaries(d.p.string(), {std::string(200, 'K') + ".SIM"}).empty());
}
