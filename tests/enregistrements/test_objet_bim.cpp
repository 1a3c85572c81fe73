/*
 * Tests the conversion between an objet_graphique and its taille_objet_bim byte form.
 * objet_v8_vers_v7 writes the type, colours, label and variables at fixed offsets, and
 * objet_v7_vers_v8 reads them back. The round trip must give back every byte, while the label goes
 * from UTF-16 to one byte per character and back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "enregistrements/objet_bim.h"

TEST(ObjetBim, ConversionsKeepEveryField) {
  objet_graphique o{};
  o.xa(1); o.ya(2); o.xb(3); o.yb(4);
  o.groupe(5); o.type_objet(1200); o.options(1); o.mode(7); o.police(4096);
  o.epaisseur(2); o.style_trait(1); o.style_fond(6);
  o.couleur_fond(0x112233); o.couleur_trait(0x445566);
  o.libelle(u"Pompe \u00e9t\u00e9");
  o.variable(2).type(3); o.variable(2).valeur(17); o.variable(4).modificateur(8);
  o.couleur(4, 0xABCDEF);

  uint8_t bim[taille_objet_bim];
  // Fills the buffer with 0xEE first, so any byte the conversion does not write would stand out.
  std::memset(bim, 0xEE, sizeof bim);
  objet_v8_vers_v7(o, bim);
  EXPECT_EQ(platform::get_i16(bim + 18), 1200);
  EXPECT_EQ(platform::get_u32(bim + 32), 0x112233u);
  EXPECT_EQ(platform::get_u32(bim + 36), 0x445566u);
  // é becomes the single byte 0xE9.
  EXPECT_STREQ(reinterpret_cast<const char*>(bim + 40), "Pompe \xE9t\xE9");
  // Variable entries are 14 bytes apart from 70, so entry 2 lies at 70 + 14; its kind is at +1 and
  // its value at +2.
  EXPECT_EQ(bim[70 + 14 + 1], 3);
  EXPECT_EQ(platform::get_i32(bim + 70 + 14 + 2), 17);
  EXPECT_EQ(platform::get_u32(bim + 105 + 16), 0xABCDEFu);

  objet_graphique retour{};
  // Reading back must restore every byte of the original object.
  objet_v7_vers_v8(bim, retour);
  EXPECT_EQ(std::memcmp(retour.octets, o.octets, objet_graphique::taille), 0);
}

TEST(ObjetBim, ValueObjectsWithoutDecimalsShowZero) {
  const struct { const char* libelle; const char16_t* attendu; } table[] = {
      {"%d", u"0"}, {"0.00", u"0.00"}, {"", u"0"}};
  for (auto c : table) {
    uint8_t bim[taille_objet_bim] = {};
    // Sets type 701 with the label below as the only other field.
    platform::put_i16(bim + 18, 701);
    platform::put_text(bim + 40, 30, c.libelle);
    objet_graphique o{};
    objet_v7_vers_v8(bim, o);
    EXPECT_EQ(o.libelle(), c.attendu) << c.libelle;
  }
}
