/*
 * Tests applique_type and accepte_fichier. applique_type sets a new object's type code, its
 * default label in the chosen language and the prompt and file flag it returns, and enlarges some
 * types. accepte_fichier keeps only the bare name of a chosen file, refuses names over 29
 * characters with a journal line, and sizes image objects to the file's picture.
 */
#include <gtest/gtest.h>

#include "synoptic/objets/choix_type.h"
#include "enregistrements/objet_graphique.h"
#include "tests/shell/journal_capture.h"

namespace {

// A new object spanning (10,20) to (71,71).
objet_graphique nouvel_objet() {
  objet_graphique o{};
  o.xa(10);
  o.ya(20);
  o.xb(71);
  o.yb(71);
  return o;
}

}  // namespace

TEST(ChoixType, DefaultsByType) {
  const struct {
    int code;
    langue_objets langue;
    const char16_t* libelle;
    const char* invite;
    bool fichier;
    int32_t xb, yb;
  } cas[] = {
      {1400, langue_objets::anglais, u"CURVE_U", "Title...", false, 160, 70},
      {1400, langue_objets::francais, u"COURBE_U", "Intitulé...", false, 160, 70},
      {407, langue_objets::anglais, u"17.89", "Format...(XX.YY)", false, 71, 71},
      {406, langue_objets::francais, u"1    0    2", "Positions labels", false, 71, 71},
      {702, langue_objets::francais, u"Texte", "Libellé...", false, 71, 71},
      {1512, langue_objets::anglais, u"100.0/0.0", "Maxi/Mini", false, 160, 70},
      {1405, langue_objets::anglais, u"4", "Y parts", false, 160, 70},
      {100, langue_objets::francais, u"VANNE_H_T1", "Intitulé...", false, 71, 71},
      {1502, langue_objets::francais, u"*.WAV", "Sons (*.WAV)", true, 71, 71},
      {1507, langue_objets::anglais, u"*.GIF", "Animated GIF (*.GIF)", true, 71, 71},
      {1510, langue_objets::anglais, u"*.AVI;*.WMV", "Vidéo (*.AVI;*.WMV)", true, 71, 71},
  };
  // Types 1400, 1405 and 1512 are widened to (160,70), while the others keep (71,71).
  for (const auto& c : cas) {
    objet_graphique o = nouvel_objet();
    defaut_type d = applique_type(o, c.code, c.langue);
    EXPECT_EQ(o.type_objet(), c.code);
    EXPECT_EQ(o.libelle(), c.libelle) << c.code;
    EXPECT_EQ(d.invite, c.invite) << c.code;
    EXPECT_EQ(d.fichier, c.fichier) << c.code;
    EXPECT_EQ(o.xb(), c.xb) << c.code;
    EXPECT_EQ(o.yb(), c.yb) << c.code;
  }
}

TEST(ChoixType, FileNamesAreBareAndAtMost29Characters) {
  capture_journal journal;
  objet_graphique o = nouvel_objet();
  applique_type(o, 1503, langue_objets::anglais);
  o.police(7);
  // The 25 letters plus ".png" make 29 characters, so the name is accepted without its directory.
  // police becomes -1. The 640x480 picture gives xb = 10+640 = 650 and yb = 20+480 = 500.
  EXPECT_TRUE(accepte_fichier(o, u"C:\\projet\\abcdefghijklmnopqrstuvwxy.png", taille_image{640, 480}));
  EXPECT_EQ(o.libelle(), u"abcdefghijklmnopqrstuvwxy.png");
  EXPECT_EQ(o.police(), -1);
  EXPECT_EQ(o.xb(), 650);
  EXPECT_EQ(o.yb(), 500);
  EXPECT_TRUE(journal.lignes().empty());

  // The 26 letters plus ".png" make 30 characters, so the name is refused and one journal line
  // with code 12 is written.
  EXPECT_FALSE(accepte_fichier(o, u"/home/u/abcdefghijklmnopqrstuvwxyz.png", std::nullopt));
  EXPECT_EQ(o.libelle(), u"abcdefghijklmnopqrstuvwxy.png") << "refused: label unchanged";
  EXPECT_EQ(journal.lignes(), (std::vector<ligne_capturee>{{"Filename too long (max 29 car)", "", 12}}));

  objet_graphique m = nouvel_objet();
  applique_type(m, 1511, langue_objets::anglais);
  // Type 1511 clears police but ignores the 5x5 size.
  EXPECT_TRUE(accepte_fichier(m, u"/p/robot.obj", taille_image{5, 5}));
  EXPECT_EQ(m.police(), -1);
  EXPECT_EQ(m.xb(), 71) << "a 3D object keeps its size";
}
