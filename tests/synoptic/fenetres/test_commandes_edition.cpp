#include "synoptic/fenetres/commandes_edition.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "page_essai.h"
#include "enregistrements/types_objets.h"
#include "platform/qt/file_dialog.h"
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
