/*
 * Checks the clipboard block format. bloc_cf_objets lays copied objects end to end as 235-byte
 * entries and, when room allows, adds a terminator whose type is -1 and whose group field holds
 * the source page. objets_cf_objets reads such a block back and drops per-instance cache and 3D
 * slot indices. If any entry fails its checks, the whole block is rejected.
 */
#include "synoptic/edition/presse_papier_objets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "enregistrements/types_objets.h"

namespace {

// entree builds an entry with a label and all five variables empty, so only the fields a test
// changes differ.
objet_ima_dyn entree(int type, int groupe = 0) {
  objet_ima_dyn c{};
  c.type_objet(static_cast<int16_t>(type));
  c.groupe(static_cast<int16_t>(groupe));
  c.xa(10);
  c.libelle(u"PUMP 1");
  for (int k = 0; k < 5; ++k) c.variable(k).type(K_VIDE);
  return c;
}

std::vector<uint8_t> bloc_de(const std::vector<objet_ima_dyn>& entrees, int page) {
  return bloc_cf_objets(entrees, page);
}

}  // namespace

TEST(PressePapierObjets, EntriesOf235BytesAndATerminatorNamingThePage) {
  const std::vector<objet_ima_dyn> deux = {entree(104), entree(700)};
  const std::vector<uint8_t> bloc = bloc_de(deux, 3);
  ASSERT_EQ(bloc.size(), 3 * 235u);
  EXPECT_EQ(std::memcmp(bloc.data() + 235, deux[1].octets, 235), 0);
  // Within an entry the type sits at byte 18 and the group at byte 16.
  EXPECT_EQ(platform::get_i16(bloc.data() + 2 * 235 + 18), -1) << "type of the terminator";
  EXPECT_EQ(platform::get_i16(bloc.data() + 2 * 235 + 16), 3) << "its group field: the source page";

  const auto lus = objets_cf_objets(bloc);
  ASSERT_TRUE(lus);
  EXPECT_EQ(lus->objets.size(), 2u);
  EXPECT_EQ(lus->page_source, 3);
  EXPECT_EQ(lus->objets[1].type_objet(), 700);

  // 126 objects still get a terminator (127 entries), 127 and 128 none.
  EXPECT_EQ(bloc_de(std::vector<objet_ima_dyn>(126, entree(104)), 0).size(), 127 * 235u);
  EXPECT_EQ(bloc_de(std::vector<objet_ima_dyn>(127, entree(104)), 0).size(), 127 * 235u);
  EXPECT_EQ(bloc_de(std::vector<objet_ima_dyn>(128, entree(104)), 0).size(), 128 * 235u);
  // Without a terminator, the source page reads as -1.
  const auto sans_fin = objets_cf_objets(bloc_de(std::vector<objet_ima_dyn>(127, entree(104)), 0));
  ASSERT_TRUE(sans_fin);
  EXPECT_EQ(sans_fin->objets.size(), 127u);
  EXPECT_EQ(sans_fin->page_source, -1);
}

TEST(PressePapierObjets, CacheIndexesAndThreeDSlotsOfTheCopyingInstanceAreNotKept) {
  // police 4 is reset to -1 for images, GIFs and 3D objects, but a text entry keeps it.
  std::vector<objet_ima_dyn> e = {entree(OBJ_IMAGE), entree(OBJ_GIF), entree(objet_graphique::type_obj3d), entree(700)};
  for (objet_ima_dyn& c : e) c.police(4);
  const auto lus = objets_cf_objets(bloc_de(e, 0));
  ASSERT_TRUE(lus);
  EXPECT_EQ(lus->objets[0].police(), -1);
  EXPECT_EQ(lus->objets[1].police(), -1);
  EXPECT_EQ(lus->objets[2].police(), -1);
  EXPECT_EQ(lus->objets[3].police(), 4) << "a text keeps its font";
}

TEST(PressePapierObjets, AForeignOrDamagedBlockIsRefusedWhole) {
  const std::vector<uint8_t> bon = bloc_de({entree(104), entree(50, 2)}, 1);
  ASSERT_TRUE(objets_cf_objets(bon));
  struct cas {
    const char* quoi;
    std::vector<uint8_t> bloc;
  };
  std::vector<cas> mauvais;
  mauvais.push_back({"empty", {}});
  mauvais.push_back({"not whole entries", std::vector<uint8_t>(bon.begin(), bon.end() - 1)});
  mauvais.push_back({"more than 128 entries", bloc_de(std::vector<objet_ima_dyn>(128, entree(104)), 0)});
  // Padding to 129 entries makes the block longer than the 128 accepted.
  mauvais.back().bloc.resize(129 * 235);
  auto altere = [&](const char* quoi, size_t decalage, const std::vector<uint8_t>& octets) {
    std::vector<uint8_t> b = bon;
    std::memcpy(b.data() + decalage, octets.data(), octets.size());
    mauvais.push_back({quoi, b});
  };
  // Each altered copy of the good block changes one field at its offset: type at 18, group at 16,
  // label from 40, and the terminator's page at 2*235+16.
  altere("a hidden working copy", 18, {60, 0});
  altere("an unknown type", 18, {0x41, 0x06});  // 1601
  altere("a group number beyond 127", 16, {200, 0});
  altere("a terminator naming page 16", 2 * 235 + 16, {16, 0});
  std::vector<uint8_t> libelle_plein(60, 'A');
  altere("a label without its NUL", 40, libelle_plein);
  altere("an input beyond the table", 100 + 1, {0, 40, 0, 0, 0});
  std::vector<uint8_t> apres = bon;
  apres.insert(apres.end(), bon.begin(), bon.begin() + 235);
  mauvais.push_back({"an entry after the terminator", apres});
  for (const cas& c : mauvais) EXPECT_FALSE(objets_cf_objets(c.bloc)) << c.quoi;
}
