// The GRAFCET cell dialog over a started main window: its operand field's
// right-click menu and search keys, its colours while typing.
#include "editors/grafcet/fenetres/grf_rens.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include "enregistrements/case_grafcet.h"
#include "enregistrements/fiche_variable.h"
#include "shell/codec/symboles_recents.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/fenetres/enregistre_page_var.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/page_var.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/journal/message_journal.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/page_var/etat_page_var.h"
#include "shell/palette.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

// Each test uses a new project with its own dictionary, the variables page registered and the
// navigator built. The cell is a transition on bit 10, named START; etapes starts empty.
class GrfRens : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    remplit_nouveau_projet(projet().bloc, dico, 1);
    tables_vers_projet();
    fenetre_principale->resize(900, 600);
    fenetre_principale->place_vues();
    enregistre_page_var();
    fenetre_principale->construit_navigateur();
    // A transition on bit 10, START.
    fiche_projet(BIT, 10).symbole("START");
    cellule.nature(CASE_TRANSITION);
    cellule.variable().masque(T_BOOL);
    cellule.variable().type(BIT);
    cellule.variable().valeur(10);
  }
  void TearDown() override {
    efface_enregistrements_vues();
    texte_recherche.clear();
    // Clears the recent symbols so that one test's entries don't reach the next test's menu.
    for (auto& s : symboles_recents) s.clear();
    FenetreTest::TearDown();
  }
  // Sends a key press straight to w, with no focus needed.
  static void touche(QWidget* w, Qt::Key cle, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {}) {
    QKeyEvent e(QEvent::KeyPress, cle, m, texte);
    QApplication::sendEvent(w, &e);
  }
  // Returns the colour of a palette role as 0xRRGGBB, with alpha dropped.
  static uint32_t fond(QWidget* w, QPalette::ColorRole role) {
    return static_cast<uint32_t>(w->palette().color(role).rgb() & 0xFFFFFF);
  }
  // Swaps the palette's 0x00BBGGRR order into Qt's 0x00RRGGBB, so 0x00112233 becomes 0x00332211.
  static uint32_t couleur(int indice) {
    const uint32_t c = programme().palette[indice];  // 0x00BBGGRR
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  }

  dictionnaire dico;
  case_grafcet cellule{};
  etapes_utilisees etapes;
};

}  // namespace

// The field marks itself focused, so its menu opens; Ctrl+F and F3 search the
// variables page that is open.
TEST_F(GrfRens, TheFieldsMenuOpensAndItsSearchKeysSearchTheVariablesPage) {
  // VALVE is made a recent symbol, so it is the menu's first item.
  symbole_recent("VALVE");
  // Selects the navigator item 401 + BIT so that the variables page is open for the search keys.
  fenetre_principale->navigateur->setCurrentItem(fenetre_principale->navigateur->item_de(401 + BIT));
  QCoreApplication::processEvents();
  page_var* page = page_var_ouverte();
  ASSERT_NE(page, nullptr);

  grf_rens d(fenetre_principale, cellule, etapes);
  d.show();
  QCoreApplication::processEvents();
  QFocusEvent entree(QEvent::FocusIn, Qt::OtherFocusReason);
  QApplication::sendEvent(d.champ(), &entree);
  // The field sets its own focus flag when focus enters it, and only then is its menu filled.
  EXPECT_EQ(d.champ()->focus, 1);
  const std::vector<myedt::item_menu> items = d.champ()->items_menu();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].texte, "VALVE");

  fiche_projet(REEL, 27).symbole("MOTOR");
  // REEL 27 is named MOTOR and is the search text, so F3 moves the page to REEL and selects 27.
  texte_recherche = "MOTOR";
  const QString texte = d.champ()->text();
  touche(d.champ(), Qt::Key_F3);
  EXPECT_EQ(page->etat().genre, REEL) << "F3 is the page's Next";
  EXPECT_TRUE(page->etat().selection[27]);
  EXPECT_EQ(d.champ()->text(), texte) << "the field's text stays";

  QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(d.champ(), &sortie);
  // After focus leaves, the flag is 0 and the menu is empty.
  EXPECT_EQ(d.champ()->focus, 0);
  EXPECT_TRUE(d.champ()->items_menu().empty());
}

// The field's and the label's colours follow the text as it is typed.
TEST_F(GrfRens, TheColoursFollowTheTextWhileTyping) {
  grf_rens d(fenetre_principale, cellule, etapes);
  d.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(fond(d.champ(), QPalette::Base), couleur(YELLOW)) << "a variable";
  std::vector<std::string> lignes;
  // Collects every journal line written while text is typed.
  installe_temoin_journal([&](const char* t, const char*, int) { lignes.push_back(t); });
  d.champ()->setText("1");
  EXPECT_EQ(fond(d.champ(), QPalette::Base), couleur(WHITE)) << "a constant";
  EXPECT_EQ(fond(d.libelle(), QPalette::Window), couleur(L_GREEN)) << "true";
  d.champ()->setText("0");
  EXPECT_EQ(fond(d.libelle(), QPalette::Window), couleur(L_GRAY)) << "false";
  // An unknown name turns both the field and the label grey.
  d.champ()->setText("NO_SUCH_THING");
  EXPECT_EQ(fond(d.champ(), QPalette::Base), couleur(L_GRAY)) << "nothing OK would take";
  EXPECT_EQ(fond(d.libelle(), QPalette::Window), couleur(L_GRAY));
  installe_temoin_journal(nullptr);
  EXPECT_TRUE(lignes.empty()) << "typing reports nothing";
  // The dialog was never accepted, so the cell still holds bit 10.
  EXPECT_EQ(cellule.variable().type(), BIT) << "the cell changes only on OK";
  EXPECT_EQ(cellule.variable().valeur(), 10);
}
