/*
 * Checks directory lookup and the positioned binary file, each test in a fresh temporary folder.
 * find_entry gives the entry that matches exactly, else one matching in any case, else empty.
 * BinaryFile opens in a chosen mode, then reads and writes at explicit offsets. Whole-file helpers
 * read, rename and remove by path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/binary_file.h"
#include "platform/directory.h"
#include "tests/nom_temporaire.h"

using namespace platform;

namespace {

// The folder is named after the running test, so tests share no entries. It is cleared first, so
// leftovers of an earlier run cannot change results.
std::string dossier_vide() {
  auto d = chemin_temporaire("dor_tests_platform") /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d.string();
}

}  // namespace

TEST(Directory, ExactNameFirstThenAnyCase) {
  const std::string d = dossier_vide();
  std::filesystem::create_directories(d + "/Chrono");
  std::ofstream(d + "/plant.SIM_symb-history.TXT") << "x";
  EXPECT_EQ(find_entry(d, "chrono"), "Chrono");
  EXPECT_EQ(find_entry(d, "Chrono"), "Chrono");
  EXPECT_EQ(find_entry(d, "PLANT.SIM_SYMB-HISTORY.txt"), "plant.SIM_symb-history.TXT");
  EXPECT_EQ(find_entry(d, "absent"), "");
  // A missing folder gives the same empty answer as a missing entry.
  EXPECT_EQ(find_entry(d + "/none", "chrono"), "");
  EXPECT_TRUE(is_directory(d + "/Chrono"));
  EXPECT_FALSE(is_directory(d + "/plant.SIM_symb-history.TXT"));
  auto noms = list_directory(d);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"Chrono", "plant.SIM_symb-history.TXT"}));
}

// Reading a regular file only: a FIFO nobody writes (whose plain open would wait
// for a writer), a folder and a device are refused at once; a link to a regular
// file is read through.
TEST(BinaryFile, ReadRegularRefusesWhatIsNoRegularFileWithoutWaiting) {
  const std::string d = dossier_vide();
  // The FIFO never gets a writer, so an open that waited for one would hang the test instead of
  // failing it.
  ASSERT_EQ(::mkfifo((d + "/fifo").c_str(), 0600), 0);
  std::filesystem::create_directories(d + "/dossier");
  std::ofstream(d + "/fichier") << "abc";
  std::filesystem::create_symlink(d + "/fichier", d + "/lien");
  struct cas {
    std::string chemin;
    bool lu;
  };
  // Each case pairs a path with whether it must open, and only the readable ones go on to be read.
  for (const cas& c : {cas{d + "/fifo", false}, cas{d + "/dossier", false}, cas{"/dev/null", false},
                       cas{d + "/absent", false}, cas{d + "/fichier", true}, cas{d + "/lien", true}}) {
    SCOPED_TRACE(c.chemin);
    BinaryFile b;
    EXPECT_EQ(b.open(c.chemin, BinaryFile::Mode::read_regular), c.lu);
    EXPECT_EQ(b.is_open(), c.lu);
    if (!c.lu) continue;
    char lu[8] = {};
    // Asking for 8 bytes of a 3-byte file returns the 3 that are there.
    EXPECT_EQ(b.read_at(0, lu, sizeof lu), 3);
    EXPECT_EQ(std::string(lu), "abc");
  }
}

TEST(BinaryFile, WritesAndReadsAtOffsets) {
  const std::string f = dossier_vide() + "/f.bin";
  BinaryFile b;
  EXPECT_FALSE(b.open(f, BinaryFile::Mode::read_write));  // no file yet
  ASSERT_TRUE(b.open(f, BinaryFile::Mode::create));
  ASSERT_TRUE(b.write_at(0, "ABCDEF", 6));
  ASSERT_TRUE(b.write_at(2, "xy", 2));
  // Writing at 8, past the 6-byte end, grows the file to 9 bytes, and bytes 6 and 7 read as zero.
  ASSERT_TRUE(b.write_at(8, "Z", 1));  // leaves a hole of zeros
  EXPECT_EQ(b.size(), 9);
  char lu[16] = {};
  // From offset 4 of 9 bytes only 5 remain: "EF", two zero bytes, then "Z".
  EXPECT_EQ(b.read_at(4, lu, sizeof lu), 5);  // short at the end of the file
  EXPECT_EQ(std::string(lu, 5), std::string("EF\0\0Z", 5));
  // This keeps the first three bytes, "ABx" after the overwrite at offset 2.
  ASSERT_TRUE(b.truncate(3));
  ASSERT_TRUE(b.sync());
  b.close();
  std::vector<uint8_t> tout;
  ASSERT_TRUE(read_whole_file(f, tout));
  EXPECT_EQ(tout, (std::vector<uint8_t>{'A', 'B', 'x'}));
  ASSERT_TRUE(b.open(f, BinaryFile::Mode::read));
  // A handle opened read-only refuses writes.
  EXPECT_FALSE(b.write_at(0, "q", 1));
  ASSERT_TRUE(rename_file(f, f + ".BAD"));
  EXPECT_FALSE(file_exists(f));
  EXPECT_TRUE(remove_file(f + ".BAD"));
  // After the removal, the whole-file read reports failure.
  EXPECT_FALSE(read_whole_file(f, tout));
}
