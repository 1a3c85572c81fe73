/*
 * Tests the day-file reader on a sound file and on damaged copies of it. The layout is a 34-byte
 * header, a 40-byte entry per channel and 10-byte records; the reader sets a flag in defauts for
 * each damage it meets, keeps only the channels and records it can use, sets the header's count to
 * the records kept, and leaves the file's bytes as they were. All-zero records are kept while no
 * later time has been seen, and a missing path gives acces_hvs::absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <functional>

#include "platform/bytes.h"
#include "runtime/horodatage/lecteur_hvs.h"
#include "tests/runtime/fichier_test_hvs.h"

namespace {

// Two channels, four records at 1000..1003 ms.
std::vector<uint8_t> fichier_sain() {
  octets_le o;
  // The record count 4 sits at offset 28 and the channel count 2 at offset 32, so the channel
  // table starts at 34 and the records at 34 + 2 × 40 = 114.
  o.u16(2026).u16(3).u16(6).u16(14).u16(8).u16(0).u16(0).u16(0)
      .i32(-1000000000).i32(1000000000).u32(0).i32(4).u16(2)
      .voie("A", 0xFF0000, 1, 0, 1.0f)
      .voie("B", 0, 0, 1, 2.0f);
  // Channels alternate 0, 1, 0, 1 with times 1000..1003 and values 0..3.
  for (uint32_t i = 0; i < 4; ++i) o.enreg(static_cast<uint8_t>(i % 2), 1000 + i, static_cast<int32_t>(i), 0);
  return o.b;
}

// A damaged form: the edit to the sound bytes, the flags expected and how many channels and
// records survive.
struct cas_lecture {
  const char* nom;
  std::function<void(std::vector<uint8_t>&)> abime;
  uint32_t defauts;
  size_t voies, enregistrements;
};

// Every damaged form is read without a crash, reported, and never written to.
TEST(LecteurHvs, DamagedFiles) {
  // Offset 114 is the first record's channel byte and 124 the second's, so one record is dropped,
  // leaving 3; 34 + 79 is one byte short of two entries; the 4096 zeros are not a whole number of
  // records; the interrupted run keeps 3 whole records; offset 36 in an entry is its scale.
  const cas_lecture table[] = {
      {"sound file", [](auto&) {}, 0, 2, 4},
      {"empty file", [](auto& o) { o.clear(); }, ENTETE_COURT, 0, 0},
      {"truncated header", [](auto& o) { o.resize(33); }, ENTETE_COURT, 0, 0},
      {"channel count 300", [](auto& o) { platform::put_u16(o.data() + 32, 300); }, TROP_DE_VOIES, 0, 0},
      {"channel count 101", [](auto& o) { platform::put_u16(o.data() + 32, 101); }, TROP_DE_VOIES, 0, 0},
      {"channel table cut", [](auto& o) { o.resize(34 + 79); }, VOIES_HORS_FICHIER, 0, 0},
      {"channel byte 99", [](auto& o) { o[114 + 10] = 99; }, VOIE_HORS_PLAGE, 2, 3},
      {"channel byte 2 of 2", [](auto& o) { o[114] = 2; }, VOIE_HORS_PLAGE, 2, 3},
      {"zero-filled tail", [](auto& o) { o.resize(o.size() + 4096, 0); }, QUEUE_DE_ZEROS | NOMBRE_EN_RETARD | ENREGISTREMENT_PARTIEL, 2, 4},
      {"count larger than the file", [](auto& o) { platform::put_i32(o.data() + 28, 1000000); }, NOMBRE_AU_DELA, 2, 4},
      {"negative count", [](auto& o) { platform::put_i32(o.data() + 28, -5); }, NOMBRE_EN_RETARD, 2, 4},
      {"interrupted run", [](auto& o) { platform::put_i32(o.data() + 28, 1); o.resize(o.size() - 3); }, NOMBRE_EN_RETARD | ENREGISTREMENT_PARTIEL, 2, 3},
      {"symbol without terminator", [](auto& o) { std::memset(o.data() + 34, 'S', 30); }, SYMBOLE_SANS_FIN, 2, 4},
      {"NaN scale", [](auto& o) { platform::put_u32(o.data() + 34 + 36, 0x7FC00000); }, ECHELLE_INVALIDE, 2, 4},
      {"infinite scale", [](auto& o) { platform::put_u32(o.data() + 74 + 36, 0x7F800000); }, ECHELLE_INVALIDE, 2, 4},
  };
  const std::string dossier = dossier_de_test();
  for (const auto& cas : table) {
    SCOPED_TRACE(cas.nom);
    auto octets = fichier_sain();
    cas.abime(octets);
    const std::string chemin = dossier + "/Usine_2026-03-14.HVS";
    ecrit_fichier_test(chemin, octets);
    // Made read-only, and compared at the end, so the reader is seen to write nothing.
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read);
    contenu_hvs c;
    ASSERT_EQ(lit_fichier_hvs(chemin, c), acces_hvs::lu);
    EXPECT_EQ(c.defauts, cas.defauts) << texte_defauts(c.defauts);
    EXPECT_EQ(c.voies.size(), cas.voies);
    EXPECT_EQ(c.enregistrements.size(), cas.enregistrements);
    // The header's count always equals the records kept, whatever the file held.
    EXPECT_EQ(c.entete.nombre_enregistrements(), static_cast<int32_t>(cas.enregistrements));
    for (const auto& v : c.voies) {
      // Surviving symbols fit in 29 bytes, scales are finite, and every record names a kept
      // channel.
      EXPECT_LE(v.symbole().size(), 29u);
      EXPECT_TRUE(std::isfinite(v.echelle()));
    }
    for (const auto& e : c.enregistrements) EXPECT_LT(e.voie(), c.voies.size());
    EXPECT_EQ(contenu_fichier(chemin), octets);
    std::filesystem::remove(chemin);
  }
}

TEST(LecteurHvs, RepairsTheCountFromTheSize) {
  auto octets = fichier_sain();
  // Count 0 over 159 bytes: 159 − 114 = 45 bytes of records, so 4 whole ones and half a record;
  // the count is taken from the size and the file is not deemed damaged.
  platform::put_i32(octets.data() + 28, 0);
  octets.resize(octets.size() + 5);  // half a record
  contenu_hvs c = lit_hvs(octets.data(), octets.size());
  EXPECT_EQ(c.nombre_entete, 0);
  EXPECT_EQ(c.nombre_fichier, 4);
  EXPECT_EQ(c.entete.nombre_enregistrements(), 4);
  EXPECT_FALSE(c.endommage());
  EXPECT_EQ(c.voies[1].echelle(), 2.0f);
  EXPECT_EQ(c.enregistrements[3].temps(), 1003u);
}

// A file begun at midnight starts with real all-zero records: they are no tail.
TEST(LecteurHvs, ZeroRecordsAtMidnightAreKept) {
  octets_le o;
  // The header's time fields are zero, so the first real records have time 0 and every field zero.
  o.u16(2026).u16(3).u16(6).u16(15).u32(0).u32(0).i32(-1000000000).i32(1000000000).u32(0).i32(2).u16(2)
      .voie("A", 0, 1, 0, 1.0f).voie("B", 0, 0, 0, 1.0f)
      .enreg(0, 0, 0, 0).enreg(1, 0, 0, 0);
  contenu_hvs c = lit_hvs(o.b.data(), o.b.size());
  EXPECT_EQ(c.defauts, 0u);
  EXPECT_EQ(c.enregistrements.size(), 2u);
  o.enreg(0, 0, 0, 0);  // a later all-zero record at time 0: still no later time seen
  c = lit_hvs(o.b.data(), o.b.size());
  EXPECT_EQ(c.enregistrements.size(), 3u);
}

TEST(LecteurHvs, MissingFile) {
  contenu_hvs c;
  // A path that does not exist is absent rather than read as an empty file.
  EXPECT_EQ(lit_fichier_hvs(dossier_de_test() + "/absent.HVS", c), acces_hvs::absent);
}

}  // namespace
