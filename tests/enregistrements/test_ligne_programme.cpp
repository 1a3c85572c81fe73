/*
 * Checks the 108-byte program line layout and the literal page that reuses a program's whole slot.
 * A literal page keeps a line-like header, with the LITTERAL marker as comment and the code at
 * byte 35. Editor state words follow from 36, and the text starts at 108. The page reads the text
 * length up to the first NUL or up to the end of the slot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "enregistrements/ligne_programme.h"
#include "enregistrements/page_litterale.h"

TEST(LigneProgramme, FieldsLieAtTheirOffsets) {
  ligne_programme l{};
  l.commentaire("End of program");
  l.label("ENDXX");
  l.code(LIGNE_FIN);
  // Operands take 7 bytes each from 36, so operand 9's kind lies at 36 + 63 + 1 and its modifier
  // at 36 + 63 + 6.
  l.operande_ligne(9).type(128);
  l.operande_ligne(9).modificateur(0x80);
  l.mot_travail(-3);
  const uint8_t* o = l.octets;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o)), "End of program");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o + 30)), "ENDX") << "label keeps 4 characters";
  EXPECT_EQ(o[35], 255);
  EXPECT_EQ(o[36 + 63 + 1], 128);
  EXPECT_EQ(o[36 + 63 + 6], 0x80);
  // The work word follows the ten operands: 36 + 70 = 106.
  EXPECT_EQ(platform::get_i16(o + 106), -3);

  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  ligne_bloc(b.get(), 15, 15).code(30);
  // ligne_bloc uses the same strides as adresse_ligne: 1728 bytes per program and 108 per line.
  EXPECT_EQ(b[329333 + 1728 * 15 + 108 * 15 + 35], 30);
}

TEST(PageLitterale, HeaderAndTextLieAtTheirOffsets) {
  std::unique_ptr<uint8_t[]> b(alloue_bloc_projet());
  page_litterale& p = page_litterale_bloc(b.get(), 3);
  p.entete().commentaire(page_litterale::marque);
  p.code(2);
  p.nombre_lignes(4);
  p.longueur_texte(20);
  p.debut_selection(5);
  p.fin_selection(6);
  p.nombre_compile(-1);
  p.premiere_ligne(7);
  p.texte("A := 1;\r\n");
  const uint8_t* o = b.get() + 329333 + 1728 * 3;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o)), "LITTERAL");
  EXPECT_EQ(o[35], 2);
  EXPECT_EQ(platform::get_i16(o + 36), 4);
  EXPECT_EQ(platform::get_i16(o + 38), 20);
  EXPECT_EQ(platform::get_i16(o + 40), 5);
  EXPECT_EQ(platform::get_i16(o + 42), 6);
  EXPECT_EQ(platform::get_i16(o + 44), -1);
  EXPECT_EQ(platform::get_i16(o + 46), 7);
  EXPECT_EQ(o[108], 'A');
  EXPECT_EQ(p.longueur(), 9u);
  EXPECT_EQ(p.texte(), "A := 1;\r\n");

  // A 2000-byte text is cut to longueur_texte_max.
  p.texte(std::string(2000, 'x'));
  EXPECT_EQ(p.longueur(), page_litterale::longueur_texte_max);
  // Fills the whole 1620-byte text area, 1728 minus the 108-byte header, leaving no NUL.
  std::memset(b.get() + 329333 + 1728 * 3 + 108, 'y', 1620);
  EXPECT_EQ(p.longueur(), 1620u) << "a text without NUL stops at the end of the slot";
}
