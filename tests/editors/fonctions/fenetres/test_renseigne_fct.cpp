/*
 * Tests of the block properties dialog and of the dialogs reached from it or next to it: the type
 * chooser, the couples dialog and the PID variables dialog, in English and in French. The fixture
 * turns every message box into a "title: text" line in `boites`, answered with IDOK, so the tests
 * read errors as text and no box waits for a click. Some tests build a dialog directly on a block
 * of the table and call CloseWindow or close to check what it writes back. Others go through the
 * page's Create command, whose modal loops block the test, so `repond` answers those dialogs from
 * a timer that runs inside the loops.
 */
#include "editors/fonctions/fenetres/renseigne_fct.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "editors/fonctions/fenetres/couple_fct.h"
#include "editors/fonctions/fenetres/enregistre_outils_fonction.h"
#include "editors/fonctions/fenetres/fonction_choix.h"
#include "editors/fonctions/fenetres/pid_rens.h"
#include "editors/fonctions/catalogue_blocs.h"
#include "editors/fonctions/parametres_blocs.h"
#include "enregistrements/config_echanges.h"
#include "editors/fonctions/textes_fonctions.h"
#include "editors/fonctions/fenetres/controles_blocs.h"
#include "platform/bytes.h"
#include "platform/qt/message_box.h"
#include "runtime/blocs/travail_bloc.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/traductions.h"
#include "tests/editors/fonctions/fenetres/fonction_essai.h"

namespace {

// Values in the 0x00BBGGRR order of platform::to_colorref, so 0x00FFFF is red and green at full:
// yellow.
constexpr uint32_t jaune = 0x00FFFF, blanc = 0xFFFFFF, gris_clair = 0xC0C0C0, vert_clair = 0x00FF00;

class RenseigneFct : public FonctionEssai {
 protected:
  // The hook is set after the base SetUp and removed before the base TearDown, so it captures
  // `this` only while the fixture is whole.
  void SetUp() override {
    FonctionEssai::SetUp();
    platform::set_message_box_hook([this](const QString& texte, const QString& titre, unsigned) {
      boites.push_back(titre + ": " + texte);
      return platform::IDOK;
    });
  }
  void TearDown() override {
    platform::set_message_box_hook({});
    FonctionEssai::TearDown();
  }
  // Answers the modal dialogs the page opens, in turn, until `actions` is empty.
  void repond(std::vector<std::function<bool(QWidget*)>> actions) {
    // Parented to the page, so the timer goes with it; it must be started before the command that
    // opens the first modal loop, because it only fires from inside that loop.
    auto* t = new QTimer(page);
    t->setInterval(5);
    // An action returns false when the active modal widget is not the dialog it expects (the
    // previous one still closing, or the next not yet up); it then stays at the front and is tried
    // again 5 ms later, and is removed only once it has acted.
    QObject::connect(t, &QTimer::timeout, [t, actions = std::move(actions)]() mutable {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || actions.empty()) return;
      if (actions.front()(w)) actions.erase(actions.begin());
      if (actions.empty()) t->stop();
    });
    t->start();
  }
  // Reads a palette colour in the same byte order as the constants above, so the two compare
  // directly.
  static uint32_t fond(QWidget* w, QPalette::ColorRole r) { return platform::to_colorref(w->palette().color(r)); }

  std::vector<QString> boites;
};

}  // namespace

TEST_F(RenseigneFct, ANewIntegratorAcceptedUnchangedTakesTheDefaults) {
  enregistre_outils_fonction();
  ouvre();
  clic(160, 160);
  QString titre;
  QStringList legendes, champs;
  // First the chooser picks the type, then the properties dialog of the new block is read and
  // accepted without any change.
  repond({[](QWidget* w) {
            auto* choix = dynamic_cast<fonction_choix*>(w);
            if (!choix) return false;
            auto* arbre = choix->findChild<QTreeWidget*>("1036");
            arbre->setCurrentItem(arbre->topLevelItem(1)->child(0));  // Circuits, Integrator
            return true;
          },
          [&](QWidget* w) {
            auto* d = dynamic_cast<renseigne_fct*>(w);
            if (!d) return false;
            titre = d->windowTitle();
            for (int i = 0; i < 5; ++i) {
              legendes << d->legende(i)->text();
              champs << d->champ(i)->text();
            }
            // Pressing the button named "1" accepts the dialog as it stands; the defaults it shows
            // are what gets stored.
            d->findChild<QPushButton*>("1")->click();
            return true;
          }});
  page->menu()->command(CM_FCT_CREER);
  ASSERT_EQ(nombre(), 1);
  const bloc_fonction& b = B(0);
  EXPECT_EQ(b.type(), B_INTEGRATEUR);
  EXPECT_EQ(b.libelle(), "Integrator");
  EXPECT_EQ(b.cellule(), 9);
  EXPECT_EQ(titre, "Function Properties Integrator");
  EXPECT_EQ(legendes, QStringList({"Duration of samples(sec)", "Block Gain", "Saturation", "Initial Value", "Minimum"}));
  // Three fields are filled in, and the last two are left empty: the real values below are stored
  // as K_CONST_REEL, and the empty "Initial Value" leaves operand 3 as K_VIDE.
  EXPECT_EQ(champs, QStringList({"0.1", "1.0", "10000.0", "", ""}));
  const float attendus[] = {0.1f, 1.0f, 10000.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.operande_bloc(i).type(), K_CONST_REEL) << i;
    EXPECT_EQ(platform::bits_float(b.operande_bloc(i).valeur()), attendus[i]) << i;
  }
  EXPECT_EQ(b.operande_bloc(3).type(), K_VIDE);
  EXPECT_TRUE(boites.empty());
}

// 60 is below the minimum of 90 the legend gives: the error names field 0 with p=0, the dialog
// stays open and the focus goes back to field 0, even though field 1 had it. 360 is then accepted
// and stored.
TEST_F(RenseigneFct, AWavePulseOfSixtySamplesIsRefusedOnItsFirstField) {
  bloc_fonction& b = ajoute(B_PULSATIONS, 4);
  renseigne_fct d(nullptr, b);
  d.show();
  d.activateWindow();
  EXPECT_EQ(d.legende(0)->text(), "Samples (90 min)");
  d.champ(1)->setFocus();
  d.champ(0)->setText("60");
  d.CloseWindow(1);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "Function block error: No card configured or unavailable parameter p=0");
  EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
  EXPECT_EQ(d.focusWidget(), d.champ(0));
  d.champ(0)->setText("360");
  d.CloseWindow(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(platform::bits_float(b.operande_bloc(0).valeur()), 360.0f);
}

TEST_F(RenseigneFct, AnInAnaBlockNeedsACard) {
  bloc_fonction& b = ajoute(B_E_ANA, 4);
  {
    renseigne_fct d(nullptr, b);
    EXPECT_EQ(d.champ(2)->text(), "0.0");
    d.show();
    d.champ(4)->setText("10");
    d.CloseWindow(1);
    ASSERT_EQ(boites.size(), 1u);
    // With no analogue card configured, the error carries p=-1 rather than the number of a field.
    EXPECT_TRUE(boites[0].endsWith("p=-1"));
    EXPECT_TRUE(d.isVisible());
  }
  // Card 3: channel 2, module 3 from "2.3".
  echanges(projet().bloc).mot(config_echanges::CARTE_ANALOGIQUE, 3);
  renseigne_fct d(nullptr, b);
  d.champ(2)->setText("2.3");
  d.champ(3)->setText("0.5");
  d.champ(4)->setText("10");
  d.CloseWindow(1);
  EXPECT_EQ(d.result(), 1);
  // The text "2.3" is split into two port values; the second is only checked to within 1e-5.
  EXPECT_EQ(b.port(2, 2), 2.0f);
  EXPECT_NEAR(b.port(2, 3), 3.001f, 1e-5);
}

TEST_F(RenseigneFct, ColoursTellVariablesConstantsAndTrueBooleans) {
  // Declaring DEBIT as a real project symbol is what lets operand 1 read as a variable instead of
  // a constant.
  fiche_projet(REEL, 1).symbole("DEBIT");
  bloc_fonction& b = ajoute(B_ORDRE_1, 4);
  std::string t = "DEBIT";
  lit_champ_bloc(t, b.operande_bloc(1));
  t = "1";
  lit_champ_bloc(t, b.operande_bloc(6));
  renseigne_fct d(nullptr, b);
  EXPECT_EQ(d.champ(1)->text(), "DEBIT");
  EXPECT_EQ(fond(d.champ(1), QPalette::Base), jaune) << "a variable";
  EXPECT_EQ(fond(d.champ(6), QPalette::Base), blanc) << "a constant";
  EXPECT_EQ(fond(d.champ(7), QPalette::Base), gris_clair) << "empty";
  EXPECT_EQ(fond(d.legende(6), QPalette::Window), vert_clair) << "a true boolean";
  EXPECT_EQ(fond(d.legende(7), QPalette::Window), gris_clair);
  // A field read when it loses the focus is coloured by what it now holds.
  d.champ(7)->setText("0");
  // Losing the focus is what makes the field's text be read into its operand; the colour then
  // follows the new operand type.
  QFocusEvent sortie(QEvent::FocusOut);
  QApplication::sendEvent(d.champ(7), &sortie);
  EXPECT_EQ(b.operande_bloc(7).type(), K_CONST_BIN);
  EXPECT_EQ(fond(d.champ(7), QPalette::Base), blanc);
}

// Values written by the couples dialog are dropped when the properties dialog is cancelled
// afterwards: the first member keeps its initial -1.
TEST_F(RenseigneFct, CancelDiscardsWhatTheCouplesDialogWrote) {
  enregistre_outils_fonction();
  bloc_fonction& b = ajoute(B_CONSIGNES, 4);
  ouvre();
  clic(60, 60);
  QString titre_couples;
  repond({[](QWidget* w) {
            auto* d = dynamic_cast<renseigne_fct*>(w);
            if (!d) return false;
            // Posted: the couples dialog's own loop must not run inside this timer.
            QTimer::singleShot(0, d->bouton_vi(), &QPushButton::click);
            return true;
          },
          [&](QWidget* w) {
            auto* c = dynamic_cast<couple_fct*>(w);
            if (!c) return false;
            titre_couples = c->windowTitle();
            c->edit(couple_fct::id_premier_membre)->setText("2");
            c->close();
            return true;
          },
          [](QWidget* w) {
            auto* d = dynamic_cast<renseigne_fct*>(w);
            if (!d) return false;
            // The button named "2" is Cancel; in the French test below its text is "Annuler".
            d->findChild<QPushButton*>("2")->click();
            return true;
          }});
  page->menu()->command(CM_FCT_CREER);
  EXPECT_EQ(titre_couples, "Time Ti (end=-1)/ Instruction Vi");
  EXPECT_EQ(premier_membre(b, 0), -1.0f) << "the table keeps its block as it was";
}

// The edits numbered from 1350 hold the first members and those from 1362 the second ones; the
// close box stores them and closes only when every text reads as a real number.
TEST_F(RenseigneFct, TheCouplesAreStoredWhenTheCloseBoxIsPressed) {
  bloc_fonction& b = ajoute(B_POLYNOME, 4);
  couple_fct d(nullptr, b);
  EXPECT_EQ(d.windowTitle(), "Degree Ni (end=-1) / Coeff. Ci");
  EXPECT_EQ(d.findChild<QLabel*>("1375")->text(), "N1=");
  EXPECT_EQ(d.findChild<QLabel*>("1398")->text(), "C12=");
  EXPECT_EQ(d.edit(1350)->text(), "-1.0");
  EXPECT_EQ(d.edit(1362)->text(), "0.0");
  d.show();
  d.activateWindow();
  for (int i = 0; i < 4; ++i) {
    d.edit(1350 + i)->setText(QString::number(i));
    d.edit(1362 + i)->setText(QString::number(10 * i + 0.5));
  }
  d.edit(1354)->setText("abc");
  d.close();
  EXPECT_TRUE(d.isVisible()) << "a text that is no real number keeps the dialog open";
  EXPECT_EQ(d.focusWidget(), d.edit(1354));
  // The first members typed before the bad field are already stored when the close is refused.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(premier_membre(b, i), static_cast<float>(i)) << i;
  EXPECT_EQ(second_membre(b, 0), 0.0f) << "the second members come after all the first ones";
  d.edit(1354)->setText("-1");
  d.close();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(premier_membre(b, 4), -1.0f);
  EXPECT_EQ(second_membre(b, 3), 30.5f);
}

TEST_F(RenseigneFct, ThePidDialogNamesRealVariablesOnly) {
  fiche_projet(REEL, 2).symbole("PART_P");
  fiche_projet(ENTIER, 0).symbole("COMPTE");
  bloc_fonction& b = ajoute(B_PID_PARALLELE, 4);
  variable_pid(b, 0, 3);
  variable_pid(b, 1, 3);
  pid_rens d(nullptr, b);
  EXPECT_EQ(d.windowTitle(), "P, I, D Outvalues");
  EXPECT_EQ(d.champ(0)->text(), "PART_P");
  EXPECT_EQ(fond(d.champ(0), QPalette::Base), jaune);
  EXPECT_EQ(fond(d.champ(2), QPalette::Base), gris_clair);
  auto sort = [](myedt* e) {
    QFocusEvent sortie(QEvent::FocusOut);
    QApplication::sendEvent(e, &sortie);
  };
  // Emptied: no variable for that part.
  d.champ(0)->setText("");
  sort(d.champ(0));
  EXPECT_EQ(variable_pid(b, 0), 0.0f);
  EXPECT_EQ(fond(d.champ(0), QPalette::Base), gris_clair);
  // An integer variable is refused by the parser: the part keeps its variable.
  d.champ(1)->setText("COMPTE");
  sort(d.champ(1));
  EXPECT_EQ(variable_pid(b, 1), 3.0f);
  d.champ(2)->setText("PART_P");
  sort(d.champ(2));
  EXPECT_EQ(variable_pid(b, 2), 3.0f);
}

// The translations, the French block names and the translator are set up at the start and undone
// at the end, so the later tests see English again.
TEST_F(RenseigneFct, TheFrenchDialogs) {
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  choisit_langue_blocs(langue_blocs::francais);
  installe_traducteur_fonctions([](const char* t) { return QCoreApplication::translate(contexte_page_fonction, t).toStdString(); });
  bloc_fonction& b = ajoute(B_INTEGRATEUR, 4);
  {
    renseigne_fct d(nullptr, b);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Propriétés Fonction Intégrateur"));
    EXPECT_EQ(d.findChild<QPushButton*>("2")->text(), "Annuler");
    d.champ(0)->setText("0");
    d.CloseWindow(1);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0], QString::fromUtf8("Erreur bloc fonction: Pas de carte configurée ou paramètre indisponible p=0"));
  }
  b.type(B_CONSIGNES);
  EXPECT_EQ(couple_fct(nullptr, b).windowTitle(), "Temps Ti (fin=-1)/ Consigne Vi");
  EXPECT_EQ(pid_rens(nullptr, b).windowTitle(), "Sorties P, I, D");
  EXPECT_EQ(fonction_choix(nullptr, b).windowTitle(), "Fonctions");
  retire_traductions();
  installe_traducteur_fonctions(nullptr);
  choisit_langue_blocs(langue_blocs::anglais);
}
