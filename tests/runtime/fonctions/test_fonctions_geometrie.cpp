/*
 * Checks the geometry built-ins 110 to 119. valeur_geometrie maps each one to a value of an
 * object's drawn layout, and valeur_geometrie_video maps each one to a value of a video record's
 * placement. The built-ins ask the page window through the geometrie_objet hook; for a video
 * object they read the shared video record that its operand names.
 */
#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "runtime/fonctions/geometrie_fonctions.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shared/fiche_video.h"
#include "shell/instances/session_instance.h"
#include "enregistrements/objet_graphique.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

// A VIDEO object whose first operand is integer variable 7.
void objet_video(int page, int k) {
  // Object k of page p in the project block, made into a video object whose operand 0 is integer
  // variable 7.
  auto& o = *reinterpret_cast<objet_graphique*>(adresse_objet(projet().bloc, page, k));
  o.type_objet(1510);
  o.variable(0).masque(T_INT);
  o.variable(0).type(ENTIER);
  o.variable(0).valeur(7);
}

}  // namespace

TEST(FonctionsGeometrie, ValuesOfTheLayout) {
  geometrie_dessin g;
  g.x1 = 10, g.y1 = 20, g.x2 = 110, g.y2 = 70, g.gauche = 8, g.haut = 18, g.droite = 112, g.bas = 72;
  // 110 is droite - gauche = 112 - 8 = 104, and 111 is bas - haut = 72 - 18 = 54. 112 to 119 read
  // x1, y1, x2, y2, gauche, haut, droite and bas.
  const int32_t attendus[] = {104, 54, 10, 20, 110, 70, 8, 18, 112, 72};
  // With x 100, y 50, 640 by 480: 110 and 111 give the size, 112 and 113 the corner, and 114 and
  // 115 the far corner, 100 + 640 = 740 and 50 + 480 = 530. 116 to 119 repeat the same values.
  const int32_t video[] = {640, 480, 100, 50, 740, 530, 100, 50, 740, 530};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(valeur_geometrie(110 + i, g), attendus[i]) << 110 + i;
    EXPECT_EQ(valeur_geometrie_video(110 + i, 100, 50, 640, 480), video[i]) << 110 + i;
  }
}

TEST_F(FichiersFonctions, GeometryBuiltIns) {
  std::vector<std::pair<int32_t, int32_t>> demandes;
  liaisons_systeme().geometrie_objet = [&](int32_t p, int32_t k, geometrie_dessin& g) {
    demandes.emplace_back(p, k);
    // With these values, 110 gives 45 - 5 = 40 and 112 gives x1, which is 7.
    g.gauche = 5, g.droite = 45, g.x1 = 7;
    return true;
  };
  EXPECT_EQ(appelle(110, 3, 1024 + 9), 40);  // the object index keeps its low 10 bits
  EXPECT_EQ(appelle(112, 3, 9), 7);
  const struct {
    int32_t page, objet;
  } dehors[] = {{16, 0}, {-1, 0}, {0, 128}, {0, 1023}};
  // Out-of-range pages and objects answer 0 without calling the hook; 1023 keeps all its low 10
  // bits and is still past 127.
  for (const auto& c : dehors) EXPECT_EQ(appelle(110, c.page, c.objet), 0) << c.page << "," << c.objet;
  EXPECT_EQ(demandes, (std::vector<std::pair<int32_t, int32_t>>{{3, 9}, {3, 9}}));
  desinstalle_table("liaisons_systeme");
  EXPECT_EQ(appelle(110, 3, 9), 0);  // no page window

  objet_video(2, 5);
  fiche_acces(ENTIER, 7)->initiale(3);  // read as the initial value while not running
  // The video zone is opened only now, after variable 7 points the object at record 3.
  ouvre_blocs_partages();
  uint8_t* zone = zone_videos();
  ASSERT_NE(zone, nullptr);
  uint8_t* f = fiche_video::fiche(zone, 3);
  platform::put_i32(f + fiche_video::x, 100);
  platform::put_i32(f + fiche_video::y, 50);
  platform::put_i32(f + fiche_video::largeur, 640);
  platform::put_i32(f + fiche_video::hauteur, 480);
  // Record 3's height is 480, and 118 then gives 100 + 640 = 740.
  EXPECT_EQ(appelle(111, 2, 5), 480);
  EXPECT_EQ(appelle(118, 2, 5), 740);
  fiche_acces(ENTIER, 7)->initiale(10);
  EXPECT_EQ(appelle(118, 2, 5), 0);  // record outside 0..9
}
