// Faceplates as the program runs them: a running page opened through the view
// dispatcher, a faceplate opened by a click on its object and another by
// DialogOpen from the instruction list, an edit writing its variable through
// the run's ring, and the run thread refreshing the faceplate.
#include "synoptic/fenetres/boites_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <chrono>
#include <fstream>

#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "runtime/run/file_commandes.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/fenetres/dor32_win.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/menus/commandes.h"
#include "shell/projet/fichier_sim.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/variables_systeme.h"
#include "platform/gui_post.h"
#include "platform/qt/back_buffer.h"
#include "synoptic/fenetres/enregistre_page_ima.h"
#include "synoptic/fenetres/page_ima.h"
#include "synoptic/fenetres/table_boites.h"
#include "synoptic/fenetres/userbox.h"
#include "synoptic/projet_defaut/projet_defaut.h"
#include "tests/runtime/run/variables_vues.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

constexpr int OBJET_CLIC = 6, OBJET_PROGRAMME = 7;
// A real the plant leaves alone: what the faceplate writes stays (the heating
// power, which a block of the plant writes, was overwritten when the run was slow).
constexpr int REEL_NIVEAU = 9, BIT_OUVRE = 8, ENTIER_RESULTAT = 27;
constexpr int DIALOG_OPEN = 151, DIALOG_CLOSE = 152;

operande op(uint8_t masque, uint8_t type, int32_t valeur, uint8_t modificateur = 0) {
  operande o{};
  o.masque(masque);
  o.type(type);
  o.valeur(valeur);
  o.modificateur(modificateur);
  return o;
}

void panneau(uint8_t* bloc, int i, int32_t x) {
  objet_graphique& o = objet_bloc(bloc, 0, i);
  o = objet_graphique{};
  o.type_objet(OBJ_CUSTOM);
  operandes_defaut_objet(o);
  o.xa(x);
  o.ya(220);
  o.xb(x + 40);
  o.yb(260);
  o.epaisseur(1);
  o.style_fond(6);
  o.couleur_fond(0xC0C0C0);
  o.options(objet_graphique::anime | objet_graphique::force);
  o.mode(12);
  o.libelle(u"PANEL.TXT");
  o.variable(0) = op(15, REEL, REEL_NIVEAU);
  const uint32_t couleurs[5] = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0xC0FFFF};
  for (int k = 0; k < 5; ++k) o.couleur(k, couleurs[k]);
}

// A calculation line: when `validation` holds, result := function(page 0; object).
void appel(uint8_t* bloc, int n, const operande& validation, int fonction, int objet) {
  ligne_programme& l = ligne_bloc(bloc, 0, n);
  init_ligne(l, LIGNE_CALCUL, "faceplate");
  for (int i = 0; i < 10; ++i) l.operande_ligne(i) = op(0, K_VIDE, 0);
  l.operande_ligne(0) = validation;
  l.operande_ligne(2) = op(T_INT, K_CONST_DEC, 0);
  l.operande_ligne(3) = op(T_INT, K_CONST_DEC, objet);
  l.operande_ligne(7) = op(T_INSTR, static_cast<uint8_t>(fonction), 0);
  l.operande_ligne(9) = op(T_INT, ENTIER, ENTIER_RESULTAT);
}

class BoitesEnRun : public FenetreTest {
 protected:
  std::vector<std::string> arguments() override {
    std::unique_ptr<uint8_t[]> bloc(new uint8_t[taille_bloc_projet]());
    auto dico = std::make_unique<dictionnaire>();
    remplit_projet_defaut(bloc.get(), *dico);
    panneau(bloc.get(), OBJET_CLIC, 40);
    panneau(bloc.get(), OBJET_PROGRAMME, 120);
    variable_bloc(bloc.get(), REEL, REEL_NIVEAU).symbole("LEVEL");
    variable_bloc(bloc.get(), BIT, BIT_OUVRE).symbole("OPEN_PANEL");
    // The default list ends at line 3: the two calls take lines 3 and 4.
    appel(bloc.get(), 3, op(T_BOOL, BIT, BIT_OUVRE, M_FRONT_MONTANT), DIALOG_OPEN, OBJET_PROGRAMME);
    appel(bloc.get(), 4, op(T_BOOL, BIT, BIT_OUVRE, M_FRONT_DESCENDANT), DIALOG_CLOSE, OBJET_PROGRAMME);
    init_ligne(ligne_bloc(bloc.get(), 0, 5), LIGNE_FIN, "");
    const std::vector<uint8_t> image = image_sim(bloc.get(), *dico);
    EXPECT_EQ(platform::write_file_atomic((dossier / "BOITES.SIM").string(), image.data(), image.size()),
              platform::WriteResult::done);
    std::ofstream(dossier / "PANEL.TXT") << "32150\n-1\t-1\t200\t150\tLevel\n"
                                            "81\t10\t20\t80\t20\ta\tb\tc\td\n"
                                            "8\t0\t1\t2\t0\t4\t4\t4\t4\n"
                                            "-1\t1\t-1\t1\t0\t-1\t0.0\t10.0\n";
    return {(dossier / "BOITES.SIM").string()};
  }
  void SetUp() override {
    FenetreTest::SetUp();
    donne_verrou_dessin();
  }
  void TearDown() override {
    if (projet().etat == etat_run::en_marche) fenetre_principale->EvCommand(CM_STOP);
    FenetreTest::TearDown();
    efface_enregistrements_vues();
    desinstalle_table("liaisons_run");
    platform::set_gui_poster(nullptr);
  }

  page_ima* page() { return dynamic_cast<page_ima*>(fenetre_principale->vues[vue_synoptique].data()); }
  // The faceplate of object i of page 0, or null.
  userbox* boite(int i) {
    page_ima* p = page();
    if (!p) return nullptr;
    for (const entree_boite& e : p->rendu().boites->entrees)
      if (!e.libre() && e.objet == i && e.page == 0) return static_cast<userbox*>(e.fenetre.data());
    return nullptr;
  }
  void clic(int x, int y) {
    QWidget* s = page()->surface();
    const float e = page()->rendu().geometrie.echelle;
    const QPointF p(x / e, y / e);
    // Under the drawing: a press that cannot see the page in time is dropped.
    platform::BackBuffer::Pass passe(*page()->rendu().tampon, std::chrono::seconds(60));
    ASSERT_TRUE(passe) << "the page's drawing never let go";
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent m(t, p, s->mapToGlobal(p), Qt::LeftButton,
                    t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(s, &m);
    }
  }
  static void bit(int indice, int32_t v) {
    const operande o = op(T_BOOL, BIT, indice);
    ASSERT_EQ(commande_poste(498, &o, v), 1);
  }
  variables_vues variables;
};

TEST_F(BoitesEnRun, AClickAndDialogOpenOpenFaceplatesWhoseEditWritesTheVariable) {
  enregistre_page_ima();
  variables.suit();
  fenetre_principale->show();
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "BOITES.SIM");
  fenetre_principale->affiche_vue(301);
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));
  ASSERT_NE(page(), nullptr);
  ASSERT_TRUE(attend([] { return run().pages_affichees[0] == 0; }));
  // What the first drawing of the page posted is done before the operator clicks.
  QApplication::processEvents();

  // A click on the object opens its faceplate beside it.
  clic(60, 240);
  ASSERT_TRUE(attend([&] { return boite(OBJET_CLIC) != nullptr; }));
  userbox* b = boite(OBJET_CLIC);
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(b->windowTitle(), "Level");
  const QPoint origine = page()->surface()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(b->pos().x(), origine.x() + 80 + 20) << "right of the object";
  clic(60, 240);
  QApplication::processEvents();
  int ouvertes = 0;
  for (const entree_boite& e : page()->rendu().boites->entrees) ouvertes += e.libre() ? 0 : 1;
  EXPECT_EQ(ouvertes, 1) << "a second click leaves it as it is";

  // Its edit writes the variable through the ring, and the run refreshes it.
  auto* edition = qobject_cast<QLineEdit*>(b->objet_controle(0));
  ASSERT_NE(edition, nullptr);
  EXPECT_EQ(edition->text(), "0.0");
  edition->setText("5");
  QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edition, &entree);
  EXPECT_TRUE(attend([this] { return variables.reel(REEL_NIVEAU) == 5.0f; }));
  EXPECT_TRUE(attend([&] { return edition->text() == "5.0"; })) << "the run thread's refresh shows the value";

  // DialogOpen and DialogClose from the instruction list.
  EXPECT_EQ(boite(OBJET_PROGRAMME), nullptr);
  bit(BIT_OUVRE, 1);
  ASSERT_TRUE(attend([&] { return boite(OBJET_PROGRAMME) != nullptr; }));
  EXPECT_TRUE(attend([this] { return variables.courante(ENTIER, ENTIER_RESULTAT) == OBJET_PROGRAMME; }));
  bit(BIT_OUVRE, 0);
  EXPECT_TRUE(attend([&] { return boite(OBJET_PROGRAMME) == nullptr; }));
  EXPECT_NE(boite(OBJET_CLIC), nullptr);

  // Stop closes the page window and its faceplates with it.
  fenetre_principale->EvCommand(CM_STOP);
  EXPECT_TRUE(attend([&] { return boite(OBJET_CLIC) == nullptr; }));
}

}  // namespace
