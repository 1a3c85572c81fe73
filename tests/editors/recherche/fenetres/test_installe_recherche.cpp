#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editors/recherche/fenetres/installe_recherche.h"
#include "editors/recherche/recherche_programmes.h"
#include "shell/fenetres/saisie_txt.h"
#include "shell/fenetres/traductions.h"
#include "tests/shell/fenetres/fenetre_test.h"

namespace {

class InstalleRecherche : public FenetreTest {
 protected:
  void TearDown() override {
    liaisons_recherche() = liaisons_recherche_t{};
    retire_traductions();
    FenetreTest::TearDown();
  }
};

}  // namespace

TEST_F(InstalleRecherche, TheQuestionsAreTheTextEntryInUpperCaseAndCutToTheirLength) {
  installe_recherche_programmes();
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  QString titre;
  QTimer::singleShot(0, [&titre] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    titre = d->windowTitle();
    EXPECT_EQ(d->champ()->text(), "MOT") << "the search text so far";
    d->champ()->setText("pump station number twelve and more");
    d->touche(14)->click();
  });
  std::string texte = "MOT";
  EXPECT_TRUE(liaisons_recherche().saisie("Search a string", texte, longueur_saisie_recherche));
  EXPECT_EQ(titre, "Chercher un texte");
  EXPECT_EQ(texte, "PUMP STATION NUMBER TWELVE A");
}

TEST_F(InstalleRecherche, ClosingTheQuestionCancelsTheSearch) {
  installe_recherche_programmes();
  QTimer::singleShot(0, [] {
    auto* d = dynamic_cast<saisie_txt*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->close();
  });
  std::string texte;
  EXPECT_FALSE(liaisons_recherche().saisie("Replace by ", texte, longueur_saisie_recherche));
}
