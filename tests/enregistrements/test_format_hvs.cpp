/*
 * Checks the little-endian layout of the hvs header, channel and record structures. The header
 * holds a start date and time, two 32-bit limits, option bytes and the record and channel counts.
 * A channel holds a symbol, a colour, flags and a float scale. A record packs a channel, a time, a
 * value and a forcing byte into 10 bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/format_hvs.h"

// Offsets against the day files users keep: a shifted field makes every old file unreadable.
TEST(FormatHvs, FieldOffsets) {
  entete_hvs h;
  h.seuil_bas(0x01020304);
  EXPECT_EQ(h.octets[16], 0x04);
  h.seuil_haut(0x0A0B0C0D);
  EXPECT_EQ(h.octets[20], 0x0D);
  h.option(entete_hvs::BARRE_HORIZONTALE, 9);
  EXPECT_EQ(h.octets[27], 9);
  h.nombre_enregistrements(0x11223344);
  EXPECT_EQ(h.octets[28], 0x44);
  EXPECT_EQ(h.octets[31], 0x11);
  h.nombre_voies(0x0102);
  EXPECT_EQ(h.octets[32], 0x02);
  EXPECT_EQ(h.octets[33], 0x01);
  date_heure d{2026, 3, 6, 14, 10, 20, 30, 456};
  h.debut(d);
  EXPECT_EQ(h.octets[0] | h.octets[1] << 8, 2026);
  EXPECT_EQ(h.octets[6], 14);
  EXPECT_EQ(h.octets[14] | h.octets[15] << 8, 456);
  EXPECT_EQ(h.debut().minute, 20);
  // 10 h, 20 min, 30 s and 456 ms give 36000000 + 1200000 + 30000 + 456 = 37230456.
  EXPECT_EQ(d.ms_du_jour(), 10u * 3600000 + 20 * 60000 + 30 * 1000 + 456);

  voie_hvs v;
  // The symbol field keeps 29 characters and puts a NUL at 29, so the 33-character input is cut.
  v.symbole("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456");
  EXPECT_EQ(v.symbole().size(), 29u);
  EXPECT_EQ(v.octets[29], 0);
  v.couleur(0x00FF0000);
  EXPECT_EQ(v.octets[32], 0xFF);
  v.visible(1);
  v.reel(1);
  EXPECT_EQ(v.octets[34], 1);
  EXPECT_EQ(v.octets[35], 1);
  v.echelle(1.0f);
  // 1.0f is 0x3F800000, so its two top bytes land at 38 and 39 of a scale that starts at 36.
  EXPECT_EQ(v.octets[39], 0x3F);
  EXPECT_EQ(v.octets[38], 0x80);

  enreg_hvs e;
  e.voie(7);
  e.temps(0x01020304);
  e.valeur(-2);
  e.forcage(1);
  // The bytes are the channel, the time low byte first, -2 as FE FF FF FF, and the forcing byte.
  const uint8_t attendu[10] = {7, 4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 1};
  EXPECT_EQ(std::memcmp(e.octets, attendu, 10), 0);
  // For three channels, records start at byte 154.
  EXPECT_EQ(debut_enregistrements(3), 154);
}
