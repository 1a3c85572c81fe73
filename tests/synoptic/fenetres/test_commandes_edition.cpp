#include "synoptic/fenetres/commandes_edition.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "edition_page_essai.h"
#include "page_essai.h"
#include "enregistrements/types_objets.h"
#include "platform/qt/file_dialog.h"
#include "shared/fiche_3d.h"
#include "synoptic/fenetres/dessin_medias.h"
#include "runtime/run/file_commandes.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/renseigne_obj.h"
#include "synoptic/fenetres/souris_page_run.h"
#include "synoptic/rendu/contexte_rendu.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/saisie_wtxt.h"
#include "synoptic/fenetres/animation_page.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/menus_page.h"
#include "synoptic/fenetres/objets_choix.h"
#include "synoptic/objets/catalogue_objets.h"
#include "tests/nom_temporaire.h"
#include "tests/platform/qt/gif_essai.h"

namespace {

// The chooser the page opens: picks the type `code` in its tree, as a click does.
void choisit_dans_l_arbre(int code, std::function<void()> ensuite = {}) {
  QTimer::singleShot(0, [code, ensuite] {
    auto* choix = dynamic_cast<objets_choix*>(QApplication::activeModalWidget());
    ASSERT_NE(choix, nullptr) << "Create opens the chooser";
    const QString mot = QString::fromUtf8(entree_type(code)->texte(langue_edition_objets()));
    const QList<QTreeWidgetItem*> items = choix->arbre()->findItems(mot, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(items.isEmpty()) << mot.toStdString();
    if (ensuite) QTimer::singleShot(0, ensuite);
    choix->arbre()->setCurrentItem(items.front());
  });
}

// The label entry the chooser opens next takes what it proposes.
void accepte_libelle() {
  auto* entree = dynamic_cast<saisie_wtxt*>(QApplication::activeModalWidget());
  ASSERT_NE(entree, nullptr);
  entree->accept();
}

struct CommandesEdition : ::testing::Test {
  void TearDown() override {
    platform::set_file_dialog_hook(nullptr);
    projet().etat = etat_run::edition;
    liaisons_rendu().anime_objet = nullptr;
  }
  page_essai essai;
  const objet_graphique& lu(int i) { return objet_bloc(projet().bloc, 0, i); }

  // Create from the catalogue, then Properties as a user fills it: VISU 1 the
  // input BUTTON, Animation or Force checked, OK.
  void cree_sur_bouton(page_ima& p, int type, int case_cochee) {
    tables_vers_projet();
    installe_animation_synoptique();
    fiche_projet(ENTREE, 3).symbole("BUTTON");
    choisit_dans_l_arbre(type, accepte_libelle);
    p.EvCommand(CM_PAGE_CREER);
    ASSERT_EQ(lu(p.rendu().etat.nb_objets - 1).type_objet(), type);
    QTimer::singleShot(0, [case_cochee] {
      auto* d = dynamic_cast<renseigne_obj*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->champ_variable(0)->setText("BUTTON");
      static_cast<QAbstractButton*>(d->controle(case_cochee))->click();
      d->done(1);
    });
    p.EvCommand(CM_PAGE_PROPRIETES);
  }
};

}  // namespace

TEST_F(CommandesEdition, CreateAsksForTheLabelAndStoresIt) {
  page_ima& p = essai.ouvre();
  std::string titre;
  QString propose;
  choisit_dans_l_arbre(700, [&] {
    auto* entree = dynamic_cast<saisie_wtxt*>(QApplication::activeModalWidget());
    ASSERT_NE(entree, nullptr) << "the chooser asks for the label";
    titre = entree->windowTitle().toStdString();
    propose = entree->champ()->text();
    entree->champ()->setText("Tank 1");
    entree->accept();
  });
  p.EvCommand(CM_PAGE_CREER);
  EXPECT_EQ(titre, "Label...");
  EXPECT_EQ(propose, "Text");
  EXPECT_EQ(lu(0).type_objet(), 700);
  EXPECT_EQ(lu(0).libelle(), u"Tank 1");
  EXPECT_EQ(projet().nb_objets_page[0], 1);

  // Closing the entry without OK makes no object.
  choisit_dans_l_arbre(700, [] {
    auto* entree = dynamic_cast<saisie_wtxt*>(QApplication::activeModalWidget());
    ASSERT_NE(entree, nullptr);
    entree->champ()->setText("Nothing");
    entree->reject();
  });
  p.EvCommand(CM_PAGE_CREER);
  EXPECT_EQ(projet().nb_objets_page[0], 1);
  EXPECT_EQ(lu(1).type_objet(), 0);
}

TEST_F(CommandesEdition, AGifObjectTakesItsPicturesSize) {
  const std::filesystem::path dossier = chemin_temporaire("gif_cree");
  std::filesystem::create_directories(dossier);
  ecrit_gif_essai((dossier / "anim.gif").string(), 3, 37, 23);
  projet().dossier = dossier.string();
  page_ima& p = essai.ouvre();
  ASSERT_TRUE(p.rendu().gdip_pret.load());
  platform::set_file_dialog_hook([&](const QString&, const QString&) {
    return QString::fromStdString((dossier / "anim.gif").string());
  });
  choisit_dans_l_arbre(1507);
  p.EvCommand(CM_PAGE_CREER);
  const objet_graphique& o = lu(0);
  ASSERT_EQ(o.type_objet(), 1507);
  EXPECT_EQ(o.libelle(), u"anim.gif");
  EXPECT_EQ(o.xb() - o.xa(), 37);
  EXPECT_EQ(o.yb() - o.ya(), 23);
  std::filesystem::remove_all(dossier);
}

// A fill changed into a picture shows the picture at its own size, not the
// picture's placeholder at the fill's size.
TEST_F(CommandesEdition, ChangeTypeToAPictureDrawsThePictureAtItsOwnSize) {
  const std::filesystem::path dossier = chemin_temporaire("image_change");
  std::filesystem::create_directories(dossier);
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  for (int x = 0; x < 60; ++x) image.setPixelColor(x, 20, QColor(255, 255, 0));
  ASSERT_TRUE(image.save(QString::fromStdString((dossier / "pic2.png").string())));
  projet().dossier = dossier.string();
  enregistre_dessin_medias();
  essai.objet(0, 1500, 20, 20, 40, 40).police(0x0105);  // a fill and its font word
  page_ima& p = essai.ouvre();
  ASSERT_TRUE(p.rendu().gdip_pret.load());
  essai_edition::clic(p, 30, 30);
  ASSERT_EQ(p.rendu().etat.marques[0], 1);
  platform::set_file_dialog_hook([&](const QString&, const QString&) {
    return QString::fromStdString((dossier / "pic2.png").string());
  });
  choisit_dans_l_arbre(1503);
  p.EvCommand(CM_PAGE_CHANGER_TYPE);
  const objet_graphique& o = lu(0);
  ASSERT_EQ(o.type_objet(), 1503);
  EXPECT_EQ(o.libelle(), u"pic2.png");
  EXPECT_EQ(o.xa(), 20);
  EXPECT_EQ(o.xb() - o.xa(), 60);
  EXPECT_EQ(o.yb() - o.ya(), 40);
  constexpr uint32_t bleu = 0xFF0000, jaune = 0x00FFFF, blanc = 0xFFFFFF;
  EXPECT_EQ(essai.pixel(75, 25), bleu) << "the picture, beyond the fill's size";
  EXPECT_EQ(essai.pixel(30, 40), jaune) << "its row 20";
  EXPECT_EQ(essai.pixel(30, 55), bleu);
  EXPECT_EQ(essai.pixel(85, 25), blanc);
  std::filesystem::remove_all(dossier);
}

// A 3D slot belongs to the object that took it: an object changed into OBJ3D
// uses no slot its font word happens to name, and an OBJ3D changed into another
// type gives its slot back, so that the viewer's values no longer reach it.
TEST_F(CommandesEdition, ChangeTypeTo3dTakesNoSlotItDoesNotOwnAndFrom3dGivesItsSlotBack) {
  std::vector<uint8_t> bloc_3d(fiche_3d::taille_bloc);
  const contexte_3d emplacements{bloc_3d.data(), 1};
  auto fiche = [&](int n) { return fiche_3d::dans(bloc_3d.data(), n); };
  for (int n = 0; n < fiche_3d::nombre; ++n) fiche(n).proprietaire(-1);
  fiche(3).proprietaire(2);  // another instance's
  fiche(3).zoom(77);
  fiche(3).indicateurs(fiche_3d::vivant);
  fiche(5).proprietaire(1);  // object 1's, with a 40 x 40 snapshot
  fiche(5).objet(1);
  fiche(5).largeur(40);
  fiche(5).hauteur(40);
  fiche(5).indicateurs(fiche_3d::vivant);
  enregistre_dessin_medias();
  essai.objet(0, 1502, 20, 20, 60, 60).police(3);  // a SOUND and its font word
  essai.objet(1, 1511, 100, 20, 140, 60).police(5);
  page_ima& p = essai.ouvre();
  p.rendu().slots_3d = &emplacements;
  // The window closes after this test's slots are gone: it must not see them.
  struct oublie {
    page_ima& p;
    ~oublie() { p.rendu().slots_3d = nullptr; }
  } oubli{p};

  essai_edition::clic(p, 40, 40);
  platform::set_file_dialog_hook([](const QString&, const QString&) { return QString("/projet/model.obj"); });
  choisit_dans_l_arbre(1511);
  p.EvCommand(CM_PAGE_CHANGER_TYPE);
  ASSERT_EQ(lu(0).type_objet(), 1511);
  EXPECT_EQ(lu(0).police(), -1) << "no slot yet";
  EXPECT_EQ(lu(0).xb(), 60) << "no other slot's size";
  EXPECT_EQ(lu(0).yb(), 60);
  EXPECT_EQ(fiche(3).zoom(), 77) << "nothing written into the slot of another";
  EXPECT_EQ(fiche(3).indicateurs(), fiche_3d::vivant);
  EXPECT_EQ(fiche(3).proprietaire(), 2);

  essai_edition::clic(p, 120, 40);
  ASSERT_EQ(p.rendu().etat.marques[1], 1);
  ASSERT_EQ(p.rendu().etat.marques[0], 0);
  platform::set_file_dialog_hook([](const QString&, const QString&) { return QString("/projet/clip.avi"); });
  choisit_dans_l_arbre(1510);
  p.EvCommand(CM_PAGE_CHANGER_TYPE);
  ASSERT_EQ(lu(1).type_objet(), 1510);
  EXPECT_EQ(lu(1).police(), p.rendu().etat.police_defaut) << "a new object's font word";
  EXPECT_EQ(fiche(5).proprietaire(), -1) << "its slot is free again";
  // The viewer, not yet ended, reports a turn of its model: no object takes it.
  fiche(5).zoom(250);
  fiche(5).pose(fiche_3d::change_par_utilisateur);
  const int32_t zoom_avant = lu(1).variable(0).valeur();
  p.timer(timer_objets_3d);
  EXPECT_EQ(lu(1).variable(0).valeur(), zoom_avant);
}

// A push button from the catalogue holds its variable while the mouse button is
// down, as the demo's do: its "Cmd Mode" is 1. It came with that variable empty,
// so a click inverted and forced the input and the release left it so.
TEST_F(CommandesEdition, ANewPushButtonHoldsItsBooleanOnlyWhileItIsPressed) {
  page_ima& p = essai.ouvre();
  cree_sur_bouton(p, OBJ_PUSHBUTTON, renseigne_obj::id_force);
  const objet_graphique& bouton = lu(0);
  ASSERT_EQ(bouton.options() & 3, 3) << "animated and clickable";
  EXPECT_EQ(bouton.variable(4).type(), K_CONST_DEC);
  EXPECT_EQ(bouton.variable(4).valeur(), 1);

  projet().etat = etat_run::en_marche;
  file_commandes_vide();
  p.montre_page(0);
  const int x = (bouton.xa() + bouton.xb()) / 2, y = (bouton.ya() + bouton.yb()) / 2;
  ASSERT_TRUE(souris_presse_run(p, x, y, true, false));
  commandes_execute();
  EXPECT_EQ(fiche_projet(ENTREE, 3).courante(), 1) << "held while pressed";
  ASSERT_TRUE(souris_relache_run(p, true));
  commandes_execute();
  EXPECT_EQ(fiche_projet(ENTREE, 3).courante(), 0) << "the release lets go";
  EXPECT_EQ(fiche_projet(ENTREE, 3).forcage(), 0) << "and leaves it unforced";
  EXPECT_EQ(projet().nombre_forcages.load(), 0);
}

// A new lamp or push button on the window's default green fill shows its rest
// and its lit state in two colours: the rest was the fill, the green it lights in.
TEST_F(CommandesEdition, ANewLampOrPushButtonShowsOffAndOnApart) {
  enregistre_dessins_objets();
  couleurs_des_pages(projet().bloc).remplissage(0x00FF00);
  couleurs_des_pages(projet().bloc).trait(0x000000);
  page_ima& p = essai.ouvre();
  struct cas {
    int type, dx, dy;  // a lit pixel, from the centre of the object
  } const types[] = {{OBJ_PANEL_T1, 0, -15}, {OBJ_PANEL_T3, 0, 0}, {OBJ_PUSHBUTTON, 0, 0}};
  // Each new object lies over the one before, where it is looked at.
  for (const cas& c : types) {
    cree_sur_bouton(p, c.type, renseigne_obj::id_animation);
    const int i = p.rendu().etat.nb_objets - 1;
    const objet_graphique& o = lu(i);
    const int x = (o.xa() + o.xb()) / 2 + c.dx, y = (o.ya() + o.yb()) / 2 + c.dy;
    fiche_projet(ENTREE, 3).initiale(0);
    p.montre_page(0);
    const uint32_t repos = essai.pixel(x, y);
    fiche_projet(ENTREE, 3).initiale(1);
    p.montre_page(0);
    const uint32_t allume = essai.pixel(x, y);
    EXPECT_EQ(allume, 0x00FF00u) << c.type << " lights green";
    EXPECT_EQ(repos, 0x808080u) << c.type << " rests dark grey";
  }
}
