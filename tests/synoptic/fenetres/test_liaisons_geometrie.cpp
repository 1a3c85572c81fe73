#include "synoptic/fenetres/liaisons_geometrie.h"

#include "enregistrements/ligne_programme.h"
#include "enregistrements/types_objets.h"
#include "runtime/fonctions/liaisons_systeme.h"
#include "shell/variables/operandes_defaut.h"
#include "synoptic/fenetres/rendu_page.h"
#include "synoptic/objets/liste_objets.h"
#include "tests/synoptic/fenetres/run_projet_defaut.h"

namespace {

constexpr int mot_position = 25, mot_x1 = 26, mot_bas = 27;

operande op(uint8_t masque, uint8_t type, int32_t valeur) {
  operande o{};
  o.masque(masque);
  o.type(type);
  o.valeur(valeur);
  return o;
}

// A calculation line of program 0: resultat := a <code> b.
void calcul(int n, operande a, int code, operande b, operande resultat) {
  ligne_programme& l = ligne_bloc(projet().bloc, 0, n);
  init_ligne(l, LIGNE_CALCUL, "");
  for (int i = 0; i < ligne_programme::nombre_operandes; ++i) l.operande_ligne(i) = op(0, K_VIDE, 0);
  l.operande_ligne(0) = op(T_BOOL, K_CONST_BIN, 1);
  l.operande_ligne(2) = a;
  l.operande_ligne(3) = b;
  l.operande_ligne(7) = op(T_INSTR, static_cast<uint8_t>(code), 0);
  l.operande_ligne(9) = resultat;
}

struct geometrie_en_marche : RunProjetDefaut {
  void TearDown() override {
    liaisons_systeme().geometrie_objet = nullptr;
    liaisons_systeme().zoom_synoptique = nullptr;
    RunProjetDefaut::TearDown();
  }
};

}  // namespace

// A mobile moved by an integer the instruction list counts up: the list reads
// back its point A and its bottom with GetX1 and GetBottomY in the same cycle.
TEST_F(geometrie_en_marche, GetX1AndGetBottomYOfAMovingObjectFollowItWhileRunning) {
  installe_liaisons_geometrie();
  fenetre_principale->timers().advance(250);
  ASSERT_EQ(projet().nom, "EV0_APPELS.SIM");
  // The mobile after the page's objects; the main program is the test's own list.
  const int objet_mobile = compte_objets(projet().bloc, 0);
  ASSERT_LT(objet_mobile, 128);
  objet_graphique& m = objet_bloc(projet().bloc, 0, objet_mobile);
  m.type_objet(OBJ_MOBILE_RX);
  m.xa(300), m.ya(200), m.xb(330), m.yb(230);
  m.epaisseur(1);
  m.style_fond(6);
  m.options(objet_graphique::anime);
  for (int k = 0; k < 5; ++k) m.variable(k) = op(0, K_VIDE, 0);
  m.variable(0) = op(T_INT, ENTIER, mot_position);  // HORIZONTAL
  m.variable(1) = op(T_INT, ENTIER, mot_position);  // VERTICAL, up as it grows
  m.variable(4) = op(T_INT, K_CONST_DEC, 100);
  const operande position = op(T_INT, ENTIER, mot_position);
  calcul(0, position, 50, op(T_INT, K_CONST_DEC, 1), position);
  calcul(1, op(T_INT, K_CONST_DEC, 0), 112, op(T_INT, K_CONST_DEC, objet_mobile), op(T_INT, ENTIER, mot_x1));
  calcul(2, op(T_INT, K_CONST_DEC, 0), 119, op(T_INT, K_CONST_DEC, objet_mobile), op(T_INT, ENTIER, mot_bas));
  init_ligne(ligne_bloc(projet().bloc, 0, 3), LIGNE_FIN, "");
  for (int n = 4; n < lignes_par_programme; ++n) init_ligne(ligne_bloc(projet().bloc, 0, n), LIGNE_LIBRE, "");

  ouvre_page();
  fenetre_principale->timers().advance(250);
  ASSERT_TRUE(attend([] { return projet().etat == etat_run::en_marche; }));

  // Values of one cycle: the position and what the list read back right after it.
  auto suit = [&](int32_t defilement) {
    return attend([&] {
      const int32_t w = vue(ENTIER, mot_position);
      return w >= 5 && vue(ENTIER, mot_x1) == 300 + w - defilement && vue(ENTIER, mot_bas) == 230 - w &&
             vue(ENTIER, mot_position) == w;
    });
  };
  EXPECT_TRUE(suit(0)) << "W" << mot_position << "=" << vue(ENTIER, mot_position) << " X1=" << vue(ENTIER, mot_x1)
                       << " bottom=" << vue(ENTIER, mot_bas);
  // The page window scrolled: the place is the drawn one.
  defile_page(page->rendu(), 40, 0);
  EXPECT_TRUE(suit(40)) << "W" << mot_position << "=" << vue(ENTIER, mot_position) << " X1=" << vue(ENTIER, mot_x1);

  // Without a page window shown: the stored object at no scroll.
  page_synoptique_montree(nullptr);
  EXPECT_TRUE(suit(0));
}
