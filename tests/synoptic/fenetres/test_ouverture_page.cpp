#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <cstring>

#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/var_dyn.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/navigateur/etat_vues.h"
#include <QImage>
#include "shell/listes/liste_var_dyn.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/fenetres/menus_page.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "enregistrements/couleurs_pages.h"
#include "synoptic/fenetres/dessine_objet.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/page_ima.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/objet_ima_dyn.h"
#include "tests/shell/fenetres/fenetre_test.h"
#include "shell/projet/projet_ouvert.h"

namespace {

void rectangle_plein(rendu_page&, platform::Dc& dc, objet_ima_dyn&, const cadre_dessin& c) {
  dc.rectangle(c.xa, c.ya, c.xb, c.yb);
}

// A filled rectangle of type 102 on page 0, object 0.
void rectangle_page_0(int xb, int yb, uint32_t fond) {
  objet_graphique& o = objet_bloc(projet().bloc, 0, 0);
  std::memset(o.octets, 0, sizeof o.octets);
  o.type_objet(102);
  o.xa(0);
  o.ya(0);
  o.xb(xb);
  o.yb(yb);
  o.epaisseur(1);
  o.style_fond(6);
  o.couleur_fond(fond);
  for (int k = 0; k < 5; ++k) o.variable(k).type(128);
}

class OuverturePage : public FenetreTest {
 protected:
  // The page window's registration goes with the test, or later tests open real pages.
  void TearDown() override {
    FenetreTest::TearDown();
    efface_enregistrements_vues();
  }
};

}  // namespace

TEST_F(OuverturePage, TheNavigatorViewsOpenOneWindowForEveryPage) {
  ASSERT_TRUE(projet().bloc);
  donne_verrou_dessin();
  enregistre_page_ima();
  enregistre_dessin(102, 102, rectangle_plein);
  couleurs_des_pages(projet().bloc).fond(0, 0xFFFFFF);
  couleurs_des_pages(projet().bloc).fond(5, 0x00FFFF);
  rectangle_page_0(50, 40, 0xFF0000);
  objet_bloc(projet().bloc, 0, 0).xa(10);
  objet_bloc(projet().bloc, 0, 0).ya(10);

  fenetre_principale->show();
  QApplication::processEvents();
  fenetre_principale->affiche_vue(301);
  QApplication::processEvents();
  auto* page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->installee());
  EXPECT_EQ(page->rendu().etat.page, 0);
  {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    ASSERT_TRUE(passe);
    EXPECT_EQ(platform::to_colorref(passe.image().pixelColor(20, 20)), 0xFF0000u);
  }
  fenetre_principale->affiche_vue(306);
  QApplication::processEvents();
  EXPECT_EQ(fenetre_principale->vues[vue_synoptique].data(), page) << "the same window shows page 5";
  EXPECT_EQ(page->rendu().etat.page, 5);
  {
    platform::BackBuffer::Pass passe(*page->rendu().tampon, std::chrono::milliseconds(500));
    EXPECT_EQ(platform::to_colorref(passe.image().pixelColor(20, 20)), 0x00FFFFu);
  }
  std::shared_ptr<rendu_page> rendu = page->rendu_partage();
  page->EvCommand(564);
  QApplication::processEvents();
  EXPECT_TRUE(rendu->tampon->dead());
  EXPECT_EQ(fenetre_principale->vues[vue_synoptique].data(), nullptr) << "the window is gone";
}

// Save as and Close close the page window; it goes away only once the event loop
// runs again, so a page asked for before that gets a new window. The closed page
// leaves the view history, the other kinds stay.
TEST_F(OuverturePage, AClosedPageWindowIsForgottenAtOnce) {
  donne_verrou_dessin();
  enregistre_page_ima();
  fenetre_principale->show();
  QApplication::processEvents();
  fenetre_principale->empile_vue(HISTO_CHRONO, 202);
  fenetre_principale->affiche_vue(301);
  QApplication::processEvents();
  QPointer<QWidget> ancienne = fenetre_principale->vues[vue_synoptique];
  ASSERT_FALSE(ancienne.isNull());
  ASSERT_GT(fenetre_principale->historique_vues.entrees[HISTO_SYNOPTIQUE].age, 0);

  ancienne->close();
  EXPECT_EQ(fenetre_principale->historique_vues.entrees[HISTO_SYNOPTIQUE].age, 0);
  EXPECT_GT(fenetre_principale->historique_vues.entrees[HISTO_CHRONO].age, 0);
  EXPECT_EQ(fenetre_principale->vues[vue_synoptique].data(), nullptr);

  fenetre_principale->affiche_vue(301);
  QWidget* nouvelle = fenetre_principale->vues[vue_synoptique].data();
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_NE(nouvelle, ancienne.data());
  EXPECT_TRUE(nouvelle->isVisible());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ancienne.isNull());
  EXPECT_EQ(fenetre_principale->vues[vue_synoptique].data(), nouvelle);
}

// VisuDyn of a running page, from its menu or a click of the other button off
// every object, opens the main window's list of the monitored variables.
TEST_F(OuverturePage, VisuDynOfARunningPageOpensTheMonitoredList) {
  donne_verrou_dessin();
  enregistre_page_ima();
  liste_surveillance& s = surveillance(projet().bloc);
  s.nombre(1);
  s.type(0, ENTIER);
  s.index(0, 22);
  fiche_projet(ENTIER, 22).symbole("NIVEAU");
  fiche_projet(ENTIER, 22).format(1);
  fenetre_principale->show();
  QApplication::processEvents();
  fenetre_principale->affiche_vue(301);
  QApplication::processEvents();
  auto* page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);
  projet().etat = etat_run::en_marche;

  page->EvCommand(CM_PAGE_VISUDYN);
  auto* liste = dynamic_cast<var_dyn*>(fenetre_principale->listes[1].data());
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->isVisible());
  EXPECT_EQ(liste->windowTitle(), "Selected Variables");
  ASSERT_EQ(liste->boite()->count(), 1);
  EXPECT_EQ(liste->boite()->item(0)->text(), "NIVEAU\t0");
  liste->ferme_var_dyn();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(fenetre_principale->listes[1].data(), nullptr);

  // The other button on no object.
  QWidget* surface = page->surface();
  const QPoint ici(surface->width() - 5, surface->height() - 5);
  QMouseEvent presse(QEvent::MouseButtonPress, ici, surface->mapToGlobal(ici), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
  QApplication::sendEvent(surface, &presse);
  EXPECT_NE(dynamic_cast<var_dyn*>(fenetre_principale->listes[1].data()), nullptr);
  projet().etat = etat_run::edition;
  for (auto& l : fenetre_principale->listes)
    if (l) delete l.data();
}

// A view in front hides the page behind it, while editing and while the run
// thread draws the page: the page paints only its own window, and the page behind
// does not take the front back when the frame is activated again.
TEST_F(OuverturePage, TheVariablesPageInFrontHidesThePageBehindIt) {
  donne_verrou_dessin();
  enregistre_page_ima();
  enregistre_page_var();
  enregistre_dessin(102, 102, rectangle_plein);
  couleurs_des_pages(projet().bloc).fond(0, 0xFFFFFF);
  rectangle_page_0(2000, 2000, 0x0000FF);  // red over the whole page
  fenetre_principale->resize(1000, 800);
  fenetre_principale->show();
  QApplication::processEvents();
  fenetre_principale->affiche_vue(301);
  QApplication::processEvents();
  auto* page = dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data());
  ASSERT_NE(page, nullptr);
  fenetre_principale->affiche_vue(402);
  QApplication::processEvents();
  QWidget* variables = fenetre_principale->vues[vue_variables].data();
  ASSERT_NE(variables, nullptr);
  // Below the rows of the variables page, where it has no control of its own.
  const QPoint sous_les_lignes(variables->width() / 2, variables->height() - 20);
  const QColor rouge(255, 0, 0);
  for (etat_run etat : {etat_run::edition, etat_run::en_marche}) {
    projet().etat = etat;
    page->rendu().tampon->invalidate(QRect(0, 0, 2000, 2000));
    page->surface()->update();
    QApplication::processEvents();
    const QImage vue = fenetre_principale->grab().toImage();
    const QPoint ici = variables->mapTo(fenetre_principale, sous_les_lignes);
    EXPECT_NE(vue.pixelColor(ici), rouge) << "the page shows through the variables page, state " << numero(etat);
    const QImage page_seule = page->surface()->grab().toImage();
    EXPECT_EQ(page_seule.pixelColor(10, 10), rouge) << "the page itself is drawn";
  }
  projet().etat = etat_run::edition;

  QEvent activation(QEvent::ActivationChange);
  QApplication::sendEvent(page, &activation);
  EXPECT_EQ(vue_active.load(), ACTIVE_VARIABLES) << "the page behind does not take the front";
}
