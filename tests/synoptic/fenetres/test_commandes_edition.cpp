#include "synoptic/fenetres/commandes_edition.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "page_essai.h"
#include "platform/qt/file_dialog.h"
#include "shell/fenetres/saisie_wtxt.h"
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

struct CommandesEdition : ::testing::Test {
  void TearDown() override { platform::set_file_dialog_hook(nullptr); }
  page_essai essai;
  const objet_graphique& lu(int i) { return objet_bloc(projet().bloc, 0, i); }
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
