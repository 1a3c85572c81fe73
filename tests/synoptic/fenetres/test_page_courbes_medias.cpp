// A page with one object of every curve, fill, picture and media type, saved
// as page_courbes_medias.png in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <list>

#include "runtime/affichage/tampons_tendance.h"
#include "enregistrements/fiche_variable.h"
#include "synoptic/fenetres/dessin_courbes.h"
#include "synoptic/fenetres/dessin_medias.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

constexpr uint32_t fond_courbe = 0x202020, vert_clair = 0x00FF80;

TEST(PageCourbesMedias, EveryTypeDrawnOnOnePage) {
  QTemporaryDir dossier;
  QImage pompe(60, 40, QImage::Format_RGB32);
  pompe.fill(QColor(0, 120, 255));
  for (int x = 0; x < 60; ++x) pompe.setPixelColor(x, 20, QColor(255, 255, 0));
  ASSERT_TRUE(pompe.save(dossier.path() + "/pompe.png"));
  ASSERT_TRUE(pompe.save(dossier.path() + "/ancien.bmp", "BMP"));

  toile_essai p(760, 400, false, dossier.path().toStdString());
  enregistre_dessin_courbes();
  enregistre_dessin_medias();

  // A trend buffer for the CURVE_UG: a sine-like ramp over 180 samples.
  fiche_variable valeur{};
  run().tampons_tendance = std::make_unique<tampons_tendance_t>();
  tampon_tendance& t = run().tampons_tendance->tampons[0];
  t.page = 0;
  t.objet = 2;
  t.variables[1] = &valeur;
  for (int i = 0; i < 180; ++i) {
    t.courbes[0][i] = i;
    t.courbes[1][i] = (i * 7) % 100;
  }
  t.index = 180;
  p.page->etat.page = 0;
  courbes_page_entiere = true;

  std::list<objet_ima_dyn> objets;
  auto ajoute = [&](int type, int xa, int ya, int xb, int yb, uint32_t fond = fond_courbe) -> objet_ima_dyn& {
    objets.push_back(objet_essai(type, xa, ya, xb, yb, fond));
    objet_ima_dyn& o = objets.back();
    o.couleur_trait(vert_clair);
    o.options(1);
    o.valeur_1(180);
    o.valeur_2(100);
    return o;
  };
  ajoute(1400, 10, 10, 250, 110);
  ajoute(1401, 260, 10, 500, 110);
  ajoute(1402, 510, 10, 750, 120);
  ajoute(1403, 10, 130, 250, 240);
  {
    objet_ima_dyn& o = ajoute(1404, 260, 130, 500, 240);
    o.libelle(u"100/-100/4");
    o.valeur_2(1000);
  }
  {
    objet_ima_dyn& o = ajoute(1405, 510, 130, 750, 240);
    o.libelle(u"5/1");
    o.valeur_2(1000);
  }
  {
    objet_ima_dyn& o = ajoute(1500, 10, 260, 90, 340, rouge);
    o.couleur_trait(noir);
    o.variable(1).masque(2);
    o.variable(1).type(K_CONST_DEC);
    o.variable(1).valeur(3);
  }
  {
    objet_ima_dyn& o = ajoute(1503, 100, 260, 190, 320);
    o.texte("POMPE.PNG");
    o.libelle(u"POMPE.PNG");
    o.police(-1);
    o.options(0);
  }
  {
    objet_ima_dyn& o = ajoute(1501, 200, 260, 290, 320);
    o.texte("ancien.bmp");
    o.couleur_trait(noir);
    o.valeur_1(1);
  }
  {
    objet_ima_dyn& o = ajoute(1600, 300, 260, 380, 340, jaune);
    o.texte("pompe.png");
    o.couleur_trait(noir);
  }
  ajoute(1502, 400, 260, 440, 300).texte("absent.wav");
  ajoute(1510, 450, 260, 490, 300).texte("absent.avi");
  {
    objet_ima_dyn& o = ajoute(1507, 500, 260, 540, 300);
    o.texte("absent.gif");
    o.police(-1);
  }

  projet().etat = etat_run::en_marche;  // the curves replay their buffer; the media are drawn as in the editor
  int indice = 0;
  for (objet_ima_dyn& o : objets) {
    p.page->objet_courant = indice++;
    if (o.type_objet() >= 1500) projet().etat = etat_run::edition;
    p.dessine(o);
  }
  courbes_page_entiere = false;
  run().tampons_tendance.reset();
  const std::string fichier = (std::filesystem::path(DOSSIER_CONSTRUCTION) / "page_courbes_medias.png").string();
  ASSERT_TRUE(p.image.save(QString::fromStdString(fichier)));

  // Landmarks: the UG curve's history, the star's centre, the picture, the bitmap.
  EXPECT_GT(p.compte(bleu, 560, 20, 740, 120), 50);
  EXPECT_EQ(p.px(50, 300), rouge);
  EXPECT_EQ(p.px(145, 275), 0xFF7800u);
  EXPECT_EQ(p.px(245, 275), 0xFF7800u);
}

}  // namespace
