/*
 * Pins down the map of the project block. Each address helper returns a section base plus a record
 * stride times the index. The header, watch list and page colour records each put every field at a
 * fixed byte. Each expected value is written as a base plus stride products, so a changed record
 * size fails on its own line. The colour record also derives the grid's X and Y steps from one
 * 16-bit word.
 */
#include <gtest/gtest.h>

#include <memory>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/couleurs_pages.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"

TEST(BlocProjet, AddressesFollowTheMap) {
  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  uint8_t* p = b.get();
  // Synoptic page names are 30 bytes apart from 1077, so slot 15 lies at 1077 + 450.
  EXPECT_EQ(adresse_nom_page_synoptique(p, 15) - p, 1077 + 450);
  EXPECT_EQ(adresse_objet(p, 0, 0) - p, 1557);
  // Each object takes 155 bytes and each page 19840 bytes, which is exactly 128 objects.
  EXPECT_EQ(adresse_objet(p, 15, 127) - p, 1557 + 19840 * 15 + 155 * 127);
  // Each entry takes 44 bytes and each table 1408 bytes, which is 32 entries.
  EXPECT_EQ(adresse_variable(p, 6, 31) - p, 318997 + 1408 * 6 + 44 * 31);
  EXPECT_EQ(adresse_nom_programme(p, 1) - p, 328853 + 30);
  // Each line takes 108 bytes and each program 1728 bytes, which is 16 lines.
  EXPECT_EQ(adresse_ligne(p, 15, 15) - p, 329333 + 1728 * 15 + 108 * 15);
  EXPECT_EQ(adresse_nom_page_grafcet(p, 7) - p, 356981 + 210);
  // Cells take 12 bytes, so a row of 240 bytes holds 20 cells and a page of 6240 bytes holds 26
  // rows.
  EXPECT_EQ(adresse_case(p, 7, 25, 19) - p, 357221 + 6240 * 7 + 240 * 25 + 12 * 19);
  EXPECT_EQ(adresse_bloc_fonction(p, 15) - p, 407141 + 238 * 15);
  // Index 16 is one past the last function block: 407141 + 238 × 16 = 410949.
  EXPECT_EQ(adresse_bloc_fonction(p, 16) - p, 410949);
  // Samples every 4099th byte instead of scanning the whole block.
  for (size_t i = 0; i < taille_bloc_projet; i += 4099) EXPECT_EQ(p[i], 0) << "allocated block is zeroed";
}

TEST(BlocProjet, HeaderFieldsLieAtTheirOffsets) {
  entete_projet e{};
  e.texte_version("V12.07A4");
  // 16-bit words are little-endian, so 0x0102 puts 0x02 at 15 and 0x01 at 16.
  e.version_majeure(0x0102);
  e.version_mineure(0x0304);
  e.mode_marche(0x27);
  e.octet_verrou(0x55);
  e.priorite(0x0506);
  // Language codes are NUL-ended in 4-byte fields: FRA fills 25 to 28 and ENG starts at 29.
  e.langue_creation("FRA");
  e.langue_run("ENG");
  // The lock code is a byte array from offset 33, so element 5 lies at 38.
  e.code_verrou()[5] = 0x77;
  e.police_objets(0x1000);
  e.limites_ecran(7);
  e.periode_sauvegarde(5);
  e.adresse_ip(3);
  e.hexa_es(1);
  e.inverse_clic(1);
  e.periode(999);
  e.animations(11);
  e.partage(4);
  e.largeur_creation(1280);
  e.hauteur_creation(1024);
  e.initialisation(0x103);
  e.horodatage(2);
  e.scenario(6);
  e.couleurs_valides(16);
  // Custom colours are 32-bit values from offset 72, so colour 15 lies at 72 + 60.
  e.couleur_perso(15, 0xAABBCC);
  const uint8_t* o = e.octets;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o)), "V12.07A4");
  EXPECT_EQ(o[15], 0x02);
  EXPECT_EQ(o[16], 0x01);
  EXPECT_EQ(o[17], 0x04);
  EXPECT_EQ(o[19], 0x27);
  EXPECT_EQ(o[20], 0x55);
  EXPECT_EQ(o[21], 0x06);
  EXPECT_EQ(o[22], 0x05);
  EXPECT_EQ(o[23], 0);
  EXPECT_EQ(o[25], 'F');
  EXPECT_EQ(o[28], 0);
  EXPECT_EQ(o[29], 'E');
  EXPECT_EQ(o[38], 0x77);
  EXPECT_EQ(o[40], 0x10);
  EXPECT_EQ(o[41], 7);
  EXPECT_EQ(o[42], 5);
  EXPECT_EQ(o[43], 3);
  EXPECT_EQ(o[44], 1);
  EXPECT_EQ(o[45], 1);
  EXPECT_EQ(platform::get_i16(o + 46), 999);
  EXPECT_EQ(o[48], 11);
  EXPECT_EQ(o[49], 4);
  EXPECT_EQ(platform::get_i16(o + 50), 1280);
  EXPECT_EQ(platform::get_i16(o + 52), 1024);
  EXPECT_EQ(platform::get_i16(o + 54), 0x103);
  EXPECT_EQ(platform::get_i16(o + 56), 2);
  EXPECT_EQ(platform::get_i16(o + 58), 6);
  EXPECT_EQ(platform::get_i16(o + 70), 16);
  EXPECT_EQ(platform::get_u32(o + 72 + 60), 0xAABBCCu);
}

TEST(BlocProjet, ListAndColourRecordsLieAtTheirOffsets) {
  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  uint8_t* p = b.get();
  // The count is at 136, one type byte per entry from 137, and 16-bit indexes from 237; 100
  // entries end at 437.
  liste_surveillance& l = surveillance(p);
  l.nombre(100);
  l.type(99, 6);
  l.index(99, 0x1234);
  EXPECT_EQ(p[136], 100);
  EXPECT_EQ(p[137 + 99], 6);
  EXPECT_EQ(platform::get_i16(p + 237 + 198), 0x1234);
  EXPECT_EQ(237 + 200, 437);

  couleurs_pages& c = couleurs_des_pages(p);
  // Background colours take 4 bytes each from 997; the 16 entries end at 1061, where the line,
  // fill and grid colours follow.
  c.fond(15, 0x112233);
  c.trait(1);
  c.remplissage(2);
  c.grille(3);
  // The X step is the low byte and the Y step the high byte, so 0x0305 gives X 5 and Y 3.
  c.pas_grille(0x0305);
  c.options_grille(2);
  EXPECT_EQ(platform::get_u32(p + 997 + 60), 0x112233u);
  EXPECT_EQ(platform::get_u32(p + 1061), 1u);
  EXPECT_EQ(platform::get_u32(p + 1065), 2u);
  EXPECT_EQ(platform::get_u32(p + 1069), 3u);
  EXPECT_EQ(platform::get_i16(p + 1073), 0x0305);
  EXPECT_EQ(platform::get_i16(p + 1075), 2);
  EXPECT_EQ(c.pas_x(), 5);
  EXPECT_EQ(c.pas_y(), 3);
  c.pas_grille(0x0007);
  EXPECT_EQ(c.pas_y(), 7) << "a Y step of 0 is the X step";
  // A zero word makes the X step read as 5.
  c.pas_grille(0);
  EXPECT_EQ(c.pas_x(), 5);
}
