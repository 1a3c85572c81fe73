/*
 * Tests the exchange configuration record. Its named field offsets place words, bytes and
 * fixed-size text fields between byte 443 of the project block and 997, where the page colours
 * start. Words are little-endian.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enregistrements/config_echanges.h"

namespace {

TEST(ConfigEchanges, FieldsLieAtTheirBlockOffsets) {
  std::vector<uint8_t> bloc(taille_bloc_projet, 0);
  config_echanges& e = echanges(bloc.data());
  e.mot(config_echanges::PILOTE, 0x0102);
  e.mot_signe(config_echanges::TYPE_VARIABLE_RECUE, -2);
  e.octet(config_echanges::PREMIER_BINAIRE_RECU, 1);
  e.texte(config_echanges::IP_LOCALE, "1.2.3.4");
  e.texte(config_echanges::TEXTE_CIBLE, "server");
  e.texte(config_echanges::TAG_RECUS, "TAG");
  EXPECT_EQ(bloc[443], 0x02);
  EXPECT_EQ(bloc[444], 0x01);
  // A signed word keeps its sign, so -2 reads back as -2.
  EXPECT_EQ(platform::get_i16(bloc.data() + 491), -2);
  EXPECT_EQ(bloc[496], 1);
  EXPECT_EQ(platform::get_text(bloc.data() + 497, 25), "1.2.3.4");
  EXPECT_EQ(platform::get_text(bloc.data() + 897, 50), "server");
  EXPECT_EQ(platform::get_text(bloc.data() + 972, 25), "TAG");
  EXPECT_EQ(bloc[997], 0) << "nothing written past the section";
}

TEST(ConfigEchanges, AnUnchangedTextKeepsTheBytesAfterItsEnd) {
  config_echanges e{};
  e.texte(config_echanges::TAG_EMIS, "AB");
  e.octets[config_echanges::TAG_EMIS + 5] = 0x55;
  // Writing the same text again leaves the field untouched, so a byte past the NUL survives; a
  // different text rewrites the whole field and zeroes it.
  e.texte(config_echanges::TAG_EMIS, "AB");
  EXPECT_EQ(e.octets[config_echanges::TAG_EMIS + 5], 0x55);
  e.texte(config_echanges::TAG_EMIS, "ABC");
  EXPECT_EQ(e.octets[config_echanges::TAG_EMIS + 5], 0);
}

}  // namespace
