/*
 * Checks that the accessors of objet_graphique and objet_ima_dyn put each value at a fixed byte
 * offset of their octets array, low byte first, and reads them back with the platform::get_*
 * helpers. It also covers how the label is cut short and the occupancy rule that follows from the
 * object type. The last test reaches an object inside a project block from alloue_bloc_projet
 * through objet_bloc, then fills the fields that objet_ima_dyn adds after the 155 bytes of the
 * plain object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"

TEST(ObjetGraphique, FieldsLieAtTheirOffsets) {
  objet_graphique o{};
  o.xa(0x01020304);
  o.ya(-2);
  o.xb(3);
  o.yb(4);
  o.groupe(-1);
  o.type_objet(1511);
  o.options(0x101);
  o.mode(128);
  o.police(4096);
  o.epaisseur(2);
  o.style_trait(3);
  o.style_fond(6);
  o.couleur_fond(0x00112233);
  o.couleur_trait(0x00445566);
  o.libelle(u"Vanne é");
  o.variable(4).type(5);
  o.variable(4).valeur(31);
  o.couleur(4, 0xABCDEF);
  const uint8_t* b = o.octets;
  // Only the first byte is checked: 0x01020304 stored low byte first puts 0x04 at offset 0.
  EXPECT_EQ(b[0], 0x04);
  EXPECT_EQ(platform::get_i32(b + 4), -2);
  EXPECT_EQ(platform::get_i32(b + 8), 3);
  EXPECT_EQ(platform::get_i32(b + 12), 4);
  EXPECT_EQ(platform::get_i16(b + 16), -1);
  EXPECT_EQ(platform::get_i16(b + 18), 1511);
  EXPECT_EQ(platform::get_i16(b + 20), 0x101);
  EXPECT_EQ(platform::get_i16(b + 22), 128);
  EXPECT_EQ(platform::get_i16(b + 24), 4096);
  EXPECT_EQ(platform::get_i16(b + 26), 2);
  EXPECT_EQ(platform::get_i16(b + 28), 3);
  EXPECT_EQ(platform::get_i16(b + 30), 6);
  EXPECT_EQ(platform::get_u32(b + 32), 0x112233u);
  EXPECT_EQ(platform::get_u32(b + 36), 0x445566u);
  EXPECT_EQ(platform::get_u16(b + 40), u'V');
  // The label is UTF-16 from offset 40, and 'é' is unit 6 of "Vanne é", so it sits at 40 + 6 x 2 =
  // 52.
  EXPECT_EQ(platform::get_u16(b + 40 + 12), u'é');
  // Variables take 7 bytes each from offset 100, so index 4 starts at 128. Its kind byte follows
  // at 129, and its 32-bit value at 130, which the next line checks.
  EXPECT_EQ(b[100 + 28 + 1], 5) << "kind byte of variable 5 at 101 + 7 x 4";
  EXPECT_EQ(platform::get_i32(b + 102 + 28), 31);
  // Colours take four bytes each from 135, so colour 4 lands at 135 + 4 x 4 = 151.
  EXPECT_EQ(platform::get_u32(b + 135 + 16), 0xABCDEFu);
}

TEST(ObjetGraphique, LabelKeepsTwentyNineUnits) {
  objet_graphique o{};
  o.libelle(u"123456789012345678901234567890");
  // A 30-unit input keeps its first 29 units, and a zero unit is written at unit 29 (offset 40 +
  // 58).
  EXPECT_EQ(o.libelle(), u"12345678901234567890123456789");
  EXPECT_EQ(platform::get_u16(o.octets + 40 + 58), 0);
}

TEST(ObjetGraphique, SlotsAreOccupiedByTheirType) {
  objet_graphique o{};
  // The cases show that types -2, 50, 60 and 1600 occupy a slot, while 0, -1, 49 and 1601 do not.
  const struct { int16_t type; bool occupe; } table[] = {
      {0, false}, {-2, true}, {-1, false}, {49, false}, {50, true}, {1600, true}, {1601, false}, {60, true}};
  for (auto c : table) {
    o.type_objet(c.type);
    EXPECT_EQ(o.occupe(), c.occupe) << c.type;
  }
}

TEST(ObjetGraphique, BlockAccessAndWorkingCopy) {
  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  // objet_bloc returns a reference into the block itself, so every write through o3 shows at the
  // raw offset below.
  objet_graphique& o3 = objet_bloc(b.get(), 2, 3);
  o3.xa(-5);
  o3.type_objet(700);
  o3.couleur_trait(0x0080FF);
  o3.variable(0).type(3);
  o3.couleur(4, 0x123456);
  // Object 3 of page 2 starts at 1,557 + 2 x 19,840 + 3 x 155 = 41,702.
  const uint8_t* p = b.get() + 41702;
  EXPECT_EQ(platform::get_i32(p), -5);
  EXPECT_EQ(platform::get_i16(p + 18), 700);
  // couleur_trait 0x0080FF is stored low byte first: 0xFF at 36, then 0x80 at 37.
  EXPECT_EQ(p[36], 0xFF);
  EXPECT_EQ(p[37], 0x80);
  EXPECT_EQ(p[101], 3);
  EXPECT_EQ(platform::get_u32(p + 151), 0x123456u);
  // Objects are 155 bytes long, so p + 155 is the first byte of the next object.
  EXPECT_EQ(p[155], 0) << "object 4 untouched";

  // stocke() gives the embedded objet_graphique, so its type lands at offset 18 as before. The
  // fields of objet_ima_dyn begin at 155.
  objet_ima_dyn d{};
  d.stocke().type_objet(1507);
  d.valeur_1(50.0f);
  d.valeur_2(10.0f);
  d.valeur_3(1.5f);
  d.zone(3, 99);
  d.decalage_x(-7);
  d.decalage_y(8);
  d.mode_trace(3);
  d.etat(12);
  d.texte("abc");
  d.centre_x(100);
  d.centre_y(200);
  const uint8_t* o = d.octets;
  EXPECT_EQ(platform::get_i16(o + 18), 1507);
  EXPECT_EQ(platform::get_f32(o + 155), 50.0f);
  EXPECT_EQ(platform::get_f32(o + 159), 10.0f);
  EXPECT_EQ(platform::get_f32(o + 163), 1.5f);
  // zone(3, 99) writes four bytes per zone from 167, which puts index 3 at 167 + 12.
  EXPECT_EQ(platform::get_i32(o + 167 + 12), 99);
  EXPECT_EQ(platform::get_i32(o + 183), -7);
  EXPECT_EQ(platform::get_i32(o + 187), 8);
  EXPECT_EQ(platform::get_i16(o + 191), 3);
  EXPECT_EQ(platform::get_i16(o + 193), 12);
  // The text is stored as single bytes from 195, and the next field starts at 227, so the text has
  // 32 bytes.
  EXPECT_EQ(o[195], 'a');
  EXPECT_EQ(platform::get_i32(o + 227), 100);
  EXPECT_EQ(platform::get_i32(o + 231), 200);
}
