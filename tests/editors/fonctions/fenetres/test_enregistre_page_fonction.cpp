#include "editors/fonctions/fenetres/enregistre_page_fonction.h"

#include <QApplication>
#include <QMouseEvent>

#include "editors/fonctions/arbre_blocs.h"
#include "editors/fonctions/fenetres/page_fonction.h"
#include "editors/fonctions/geometrie_fonctions.h"
#include "runtime/blocs/evaluateur_blocs.h"
#include "runtime/run/run_en_cours.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/navigateur/ids_vues.h"
#include "shell/projet/liaisons_projet.h"
#include "shell/variables/operandes_defaut.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// The main window's function page over two blocks entered out of their
// execution order: cell (2, 0) first, then (1, 0).
class GardeFonctions : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    ASSERT_TRUE(projet().bloc);
    donne_verrou_dessin();
    enregistre_page_fonction();
    ajoute(100, cellule_c);
    ajoute(100, cellule_b);
    fenetre_principale->resize(900, 600);
    fenetre_principale->show();
    fenetre_principale->affiche_vue(VUE_FONCTION_PRINCIPALE);
    QApplication::processEvents();
  }
  void TearDown() override {
    run().liens_indices = false;
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    desinstalle_table("liaisons_page_fonction");
  }

  static constexpr int cellule_b = 4 + 1 * 4, cellule_c = 4 + 2 * 4;
  static bloc_fonction* table() { return table_blocs_projet(); }
  static int en(int cellule) { return cherche_bloc_niveau(table(), compte_blocs(table()), 0, cellule); }
  static void ajoute(int16_t type, int cellule) {
    bloc_fonction& b = table()[compte_blocs(table())];
    b.type(type);
    init_bloc_fonction(b, 0, static_cast<uint8_t>(cellule));
  }
  page_fonction* page() { return dynamic_cast<page_fonction*>(fenetre_principale->vues[vue_fonctions].data()); }
  void souris(QEvent::Type genre, int colonne, int rangee) {
    const rectangle_entier r = rect_cellule(page()->rendu().geometrie, colonne, rangee);
    const QPointF p((r.gauche + r.droite) / 2, (r.haut + r.bas) / 2);
    QMouseEvent m(genre, p, page()->surface()->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page()->surface(), &m);
  }
};

}  // namespace

// An end the program does not choose (and Save) keeps what closing the page
// would: the table in its execution order, except between Run and Stop, and a
// move dragged and not dropped put back. The page stays open and usable and
// nothing is asked.
TEST_F(GardeFonctions, AnEndKeepsWhatClosingThePageKeepsWithThePageOpen) {
  struct cas {
    const char* nom;
    bool deplacement_en_cours, entre_run_et_stop;
    int premiere_cellule;
  };
  const cas cas_[] = {
      {"the blocks entered take their execution order", false, false, cellule_b},
      {"a move dragged puts its block back, in order", true, false, cellule_b},
      {"between Run and Stop the links hold indexes: the order stays", false, true, cellule_c},
  };
  const std::vector<bloc_fonction> avant(table(), table() + 2);
  for (const cas& c : cas_) {
    SCOPED_TRACE(c.nom);
    std::copy(avant.begin(), avant.end(), table());
    page_fonction* p = page();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->installee());
    if (c.deplacement_en_cours) {
      // A click frames the block, a press inside the frame cuts it, the drag goes on.
      souris(QEvent::MouseButtonPress, 1, 0);
      souris(QEvent::MouseButtonRelease, 1, 0);
      souris(QEvent::MouseButtonPress, 1, 0);
      souris(QEvent::MouseMove, 3, 2);
      ASSERT_EQ(en(cellule_b), -1) << "the move cut its block";
    }
    run().liens_indices = c.entre_run_et_stop;

    liaisons_projet().garde_saisies();
    run().liens_indices = false;
    EXPECT_EQ(compte_blocs(table()), 2);
    EXPECT_GE(en(cellule_b), 0);
    EXPECT_GE(en(cellule_c), 0);
    EXPECT_EQ(table()[0].cellule(), c.premiere_cellule);
    EXPECT_EQ(page(), p) << "the page stays open";
    EXPECT_EQ(fenetre_principale->vues_ouvertes[vue_fonctions], 1);
    EXPECT_TRUE(boites.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The release that comes after lands nothing; the page goes on.
    if (c.deplacement_en_cours) souris(QEvent::MouseButtonRelease, 3, 2);
    QApplication::processEvents();
    EXPECT_EQ(en(4 + 3 * 4 + 2), -1);
    EXPECT_GE(en(cellule_b), 0);
  }
}
