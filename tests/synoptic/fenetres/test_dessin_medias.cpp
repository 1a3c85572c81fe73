#include "synoptic/fenetres/liaisons_page_ima.h"
#include "synoptic/fenetres/dessin_medias.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "platform/gui_post.h"
#include "platform/text_codec.h"
#include "shared/fiche_3d.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/lecture_operande.h"
#include "enregistrements/objet_graphique.h"
#include "tests/shell/projet_essai.h"
#include "tests/synoptic/fenetres/dessin_essai.h"
#include "shell/projet/projet_ouvert.h"

namespace {

void variable_entiere(objet_ima_dyn& o, int k, int32_t v) {
  o.variable(k).masque(2);
  o.variable(k).type(K_CONST_DEC);
  o.variable(k).valeur(v);
  o.variable(k).modificateur(0);
}

void nomme(objet_ima_dyn& o, const char* nom) {
  o.texte(nom);
  o.libelle(platform::cp1252_to_utf16(nom));
}

// A GIF of 1 x 1 pixel frames, frame k in colour k of red, green, blue, yellow.
void ecrit_gif(const std::string& chemin, int images) {
  std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x81, 0, 0,
                            255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
  for (int k = 0; k < images; ++k) {
    const uint8_t controle[] = {0x21, 0xF9, 4, 0, 10, 0, 0, 0};
    g.insert(g.end(), std::begin(controle), std::end(controle));
    const uint8_t descripteur[] = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0};
    g.insert(g.end(), std::begin(descripteur), std::end(descripteur));
    // Minimum code size 2: the codes clear (4), k and end (5) of 3 bits each.
    const uint8_t donnees[] = {2, 2, uint8_t(4 | (k << 3) | (1 << 6)), 1, 0};
    g.insert(g.end(), std::begin(donnees), std::end(donnees));
  }
  g.push_back(0x3B);
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(g.data()), std::streamsize(g.size()));
}

void ecrit_fichier(const std::string& chemin) { std::ofstream(chemin) << "x"; }

struct Medias : ProjetEssai {
  QTemporaryDir dossier;
  std::unique_ptr<toile_essai> p;
  void SetUp() override {
    ProjetEssai::SetUp();
    p = std::make_unique<toile_essai>(200, 120, true, dossier.path().toStdString());
    enregistre_dessin_medias();
  }
  void TearDown() override {
    p.reset();
    liaisons_page_ima().joue_son = nullptr;
    ProjetEssai::TearDown();
  }
  std::string chemin(const char* nom) const { return (dossier.path() + "/" + nom).toStdString(); }
  void dessine(objet_ima_dyn& o, int marque = 0) { dessine_objet(*p->page, p->dc, o, marque); }
  // The picture shows the resource icon `nom` stretched over the object.
  void montre_icone(const objet_ima_dyn& o, const char* nom, const char* cas) {
    const std::string dossier_avant = projet().dossier;
    const etat_run etat_avant = projet().etat;
    int differents = 0;
    {
      toile_essai attendu{200, 120};
      dessine_bmp_objet(*attendu.page, attendu.dc, o, false, nom);
      for (int y = o.ya(); y < o.yb(); y += 3)
        for (int x = o.xa(); x < o.xb(); x += 3) differents += p->px(x, y) != attendu.px(x, y);
    }
    // The second page put the globals back to their defaults.
    projet().dossier = dossier_avant;
    projet().etat = etat_avant;
    EXPECT_EQ(differents, 0) << cas << ": " << nom;
  }
  void efface() { p->image.fill(Qt::white); }
};

TEST_F(Medias, FillModes) {
  // A closed black ring for the flood fills.
  auto anneau = [&] {
    efface();
    p->dc.select_pen({0, 1, noir});
    p->dc.select_brush(platform::Brush::make_hollow());
    p->dc.rectangle(20, 20, 80, 80);
  };
  objet_ima_dyn o = objet_essai(1500, 30, 30, 70, 70);
  variable_entiere(o, 1, 0);
  anneau();
  dessine(o);
  EXPECT_EQ(p->px(22, 22), rouge);  // the whole ring, beyond the object
  EXPECT_EQ(p->px(90, 90), blanc);
  anneau();
  dessine(o, 1);  // selected in the editor: the icon instead of the fill
  EXPECT_EQ(p->px(22, 22), blanc);
  montre_icone(o, "BMP_FILL", "mode 0 selected");

  efface();
  variable_entiere(o, 1, 1);
  dessine(o);
  EXPECT_EQ(p->px(50, 50), rouge);
  EXPECT_EQ(p->px(30, 30), noir);
  efface();
  variable_entiere(o, 1, 2);
  dessine(o);
  EXPECT_EQ(p->px(50, 50), rouge);
  EXPECT_EQ(p->px(32, 32), blanc);

  // The star: its centre filled, its corners left.
  efface();
  o = objet_essai(1500, 0, 0, 100, 100);
  variable_entiere(o, 1, 3);
  dessine(o);
  EXPECT_EQ(p->px(50, 50), rouge);
  EXPECT_EQ(p->px(50, 10), rouge);
  EXPECT_EQ(p->px(5, 90), blanc);
  EXPECT_EQ(p->px(95, 5), blanc);
  EXPECT_EQ(p->px(50, 0), noir);  // the top point

  // Surface mode: the white inside the ring becomes the fill colour.
  o = objet_essai(1500, 30, 30, 70, 70);
  variable_entiere(o, 1, 10);
  anneau();
  dessine(o);
  EXPECT_EQ(p->px(22, 22), rouge);
  EXPECT_EQ(p->px(90, 90), blanc);

  efface();
  variable_entiere(o, 1, 4);
  dessine(o);
  montre_icone(o, "BMP_FILL", "mode 4");
}

TEST_F(Medias, BitmapFromAFileOfTheProjectFolder) {
  QImage vert_bmp(8, 8, QImage::Format_RGB32);
  vert_bmp.fill(QColor(0, 255, 0));
  ASSERT_TRUE(vert_bmp.save(QString::fromStdString(chemin("Vanne.bmp")), "BMP"));
  objet_ima_dyn o = objet_essai(1501, 10, 10, 90, 70);
  nomme(o, "VANNE.BMP");
  o.valeur_1(1);
  dessine(o);
  EXPECT_EQ(p->px(50, 40), vert);
  EXPECT_EQ(p->px(10, 40), noir);  // framed with the object pen
  efface();
  o.valeur_1(0);  // not visible
  dessine(o);
  EXPECT_EQ(p->px(50, 40), blanc);
  nomme(o, "absent.bmp");
  dessine(o);
  montre_icone(o, "BMP_BITMAP", "missing bitmap");
}

TEST_F(Medias, PictureTurnsAboutItsReferencePoint) {
  QImage bleu_png(40, 20, QImage::Format_RGB32);
  bleu_png.fill(QColor(0, 0, 255));
  ASSERT_TRUE(bleu_png.save(QString::fromStdString(chemin("Pompe.png"))));
  objet_ima_dyn o = objet_essai(1503, 10, 10, 50, 30);
  nomme(o, "pompe.PNG");
  o.police(-1);
  dessine(o);
  EXPECT_EQ(o.police(), 0);  // cached, found whatever the case of its name
  EXPECT_EQ(p->px(30, 20), bleu);
  EXPECT_EQ(p->px(70, 40), blanc);

  // Half a turn about corner B lands below right of it; about the centre in place.
  efface();
  o.options(1);
  o.valeur_1(5);
  o.valeur_2(180);
  dessine(o);
  EXPECT_EQ(p->px(70, 40), bleu);
  EXPECT_EQ(p->px(30, 20), blanc);
  for (float code : {0.0f, 9.0f}) {
    efface();
    o.valeur_1(code);
    dessine(o);
    EXPECT_EQ(p->px(30, 20), bleu) << code;
    EXPECT_EQ(p->px(70, 40), blanc) << code;
  }

  // A missing file or a name that leaves the folder: the icon.
  for (const char* nom : {"absent.png", "../Pompe.png"}) {
    efface();
    objet_ima_dyn m = objet_essai(1503, 10, 10, 90, 90);
    nomme(m, nom);
    m.police(-1);
    dessine(m);
    EXPECT_EQ(m.police(), -1) << nom;
    montre_icone(m, "BMP_IMAGE", nom);
  }
}

TEST_F(Medias, AnimatedPictureShowsItsFrame) {
  ecrit_gif(chemin("anim.gif"), 4);
  objet_ima_dyn o = objet_essai(1507, 10, 10, 50, 50);
  nomme(o, "anim.gif");
  o.police(-1);
  o.options(1);
  o.variable(3) = op(2, ENTIER, 0);
  o.valeur_1(6);
  dessine(o);
  EXPECT_EQ(o.valeur_1(), 2.0f);  // 6 modulo 4
  EXPECT_EQ(p->px(30, 30), bleu);
  EXPECT_EQ(valeur_courante(o.variable(3)), 2);

  // Options 0: the first frame.
  o.options(0);
  o.valeur_1(3);
  dessine(o);
  EXPECT_EQ(p->px(30, 30), rouge);
  EXPECT_EQ(o.valeur_1(), 0.0f);

  // Frame -1 blanks the picture in the page colour.
  o.options(1);
  o.valeur_1(-1);
  o.valeur_2(7);
  dessine(o);
  EXPECT_EQ(p->px(30, 30), blanc);
  EXPECT_EQ(p->px(10, 30), noir);
  EXPECT_EQ(o.valeur_2(), 0.0f);
}

std::vector<std::string> joues;
void joue(const std::string& chemin) { joues.push_back(chemin); }

TEST_F(Medias, SoundPlaysWhenSelectedOrChangedWhileRunning) {
  ecrit_fichier(chemin("bip.wav"));
  liaisons_page_ima().joue_son = joue;
  joues.clear();
  objet_ima_dyn o = objet_essai(1502, 10, 10, 50, 50);
  nomme(o, "BIP.WAV");
  o.options(1);
  o.valeur_1(1);
  dessine(o, 0);
  EXPECT_TRUE(joues.empty());
  dessine(o, 1);
  ASSERT_EQ(joues.size(), 1u);
  EXPECT_EQ(joues[0], chemin("bip.wav"));
  montre_icone(o, "BMP_SOUND", "sound in the editor");

  projet().etat = etat_run::en_marche;
  efface();
  dessine(o, -2);
  EXPECT_EQ(joues.size(), 2u);
  EXPECT_EQ(p->compte(blanc, 0, 0, 200, 120), 200 * 120);  // nothing drawn while running
  o.valeur_1(0);  // LAUNCH false
  dessine(o, -2);
  o.valeur_1(1);
  o.options(0);
  dessine(o, -2);
  EXPECT_EQ(joues.size(), 2u);

  projet().etat = etat_run::edition;
  nomme(o, "absent.wav");
  o.options(1);
  dessine(o, 1);
  EXPECT_EQ(joues.size(), 2u);
  montre_icone(o, "BMP_NOOBJ", "missing sound");
}

TEST_F(Medias, VideoAndCustomObjects) {
  ecrit_fichier(chemin("film.avi"));
  ecrit_fichier(chemin("Vue.txt"));
  objet_ima_dyn v = objet_essai(1510, 10, 10, 60, 60);
  nomme(v, "film.avi");
  dessine(v);
  montre_icone(v, "BMP_VIDEO", "video");
  nomme(v, "autre.avi");
  dessine(v);
  montre_icone(v, "BMP_NOOBJ", "missing video");

  efface();
  objet_ima_dyn c = objet_essai(1600, 100, 10, 160, 70);
  nomme(c, "vue.TXT");
  c.options(3);
  dessine(c);
  EXPECT_EQ(p->px(110, 20), noir);  // the cross
  EXPECT_EQ(p->px(150, 20), noir);
  EXPECT_EQ(p->px(125, 40), noir);  // the circle's left edge
  EXPECT_EQ(p->px(100 + 15, 40), blanc);
  projet().etat = etat_run::en_marche;
  efface();
  dessine(c);
  EXPECT_EQ(p->compte(blanc, 0, 0, 200, 120), 200 * 120);
  projet().etat = etat_run::edition;
  nomme(c, "absent.txt");
  dessine(c);
  montre_icone(c, "BMP_CUSTOM", "missing faceplate");
}

TEST_F(Medias, ThreeDObjectExchangesWithItsSlot) {
  std::vector<uint8_t> bloc(fiche_3d::taille * 2);
  contexte_3d emplacements{bloc.data(), 0};
  p->page->slots_3d = &emplacements;
  objet_ima_dyn o = objet_essai(1511, 10, 10, 90, 90);
  variable_entiere(o, 0, 150);
  o.police(1);
  fiche_3d f = fiche_3d::dans(bloc.data(), 1);

  // No answer yet: the values and the snapshot request go to the slot.
  f.indicateurs(fiche_3d::vivant);
  dessine(o);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::demande_image);
  EXPECT_EQ(f.zoom(), 150);

  // A snapshot ready: drawn at A, the answer and the request consumed.
  f.largeur(4);
  f.hauteur(4);
  f.pas(16);
  for (int i = 0; i < 16; ++i) {
    uint8_t* px = f.image() + 4 * i;
    px[0] = 0, px[1] = 0, px[2] = 255, px[3] = 255;
  }
  f.indicateurs(fiche_3d::vivant | fiche_3d::image_prete);
  dessine(o);
  EXPECT_EQ(p->px(11, 11), rouge);
  EXPECT_EQ(p->px(15, 15), blanc);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant);

  // Too large: nothing drawn, the status bar says so in red.
  std::vector<std::pair<std::string, int>> barre;
  platform::run_posted();
  installe_afficheur_message([&](const std::string& texte, int couleur, bool) { barre.emplace_back(texte, couleur); });
  efface();
  f.indicateurs(fiche_3d::vivant | fiche_3d::masque | fiche_3d::image_trop_grande);
  dessine(o);
  platform::run_posted();
  installe_afficheur_message(nullptr);
  EXPECT_EQ(p->px(11, 11), blanc);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant | fiche_3d::masque);
  EXPECT_EQ(barre, (std::vector<std::pair<std::string, int>>{{"3D object too large", 12}}));

  // The user turned the model in the viewer: the stored object takes its values
  // and no new request is made.
  f.page(2);
  f.objet(5);
  f.zoom(250);
  f.rotation(10020030);
  f.couleur_lumiere(0xFF8000);
  f.indicateurs(fiche_3d::vivant | fiche_3d::change_par_utilisateur);
  dessine(o);
  const objet_graphique& stocke = objet_bloc(projet().bloc, 2, 5);
  EXPECT_EQ(stocke.variable(0).valeur(), 250);
  EXPECT_EQ(stocke.variable(0).type(), K_CONST_DEC);
  EXPECT_EQ(stocke.variable(1).valeur(), 10020030);
  EXPECT_EQ(stocke.variable(2).valeur(), 0xFF8000);
  EXPECT_EQ(stocke.variable(2).type(), K_CONST_HEX);
  EXPECT_EQ(f.indicateurs(), fiche_3d::vivant);

  // No slot: the icon while editing, nothing while running.
  o.police(-1);
  dessine(o);
  montre_icone(o, "BMP_NOOBJ", "3D without slot");
  projet().etat = etat_run::en_marche;
  efface();
  dessine(o);
  EXPECT_EQ(p->compte(blanc, 0, 0, 200, 120), 200 * 120);
}

}  // namespace
