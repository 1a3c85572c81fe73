/*
 * Tests the faceplate window (userbox) that a CUSTOM object opens from a tab-separated text file
 * named by its label. The fixture writes that file into a fresh temporary project folder, sets
 * variable values in the project tables, and builds the faceplate the way the page window does,
 * with a copy of the object and entry 0 of the page's faceplate table. Commands the controls post
 * go to puits_essai, or to the run's sink, and lines starting with "Error" are gathered from the
 * journal. Later tests drive the page-level ouvre_userbox and ferme_boites against the table's ten
 * entries.
 */
#include "synoptic/fenetres/userbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "enregistrements/fiche_variable.h"
#include "platform/bytes.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/run_en_cours.h"
#include "platform/qt/tr_text.h"
#include "shell/fenetres/traductions.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/commandes/puits_file_run.h"
#include "synoptic/fenetres/boites_page.h"
#include "synoptic/fenetres/table_boites.h"
#include "tests/synoptic/fenetres/page_essai.h"
#include "synoptic/fenetres/liaisons_page_ima.h"
#include "tests/nom_temporaire.h"

namespace {

// What the faceplates post, in order.
struct puits_essai : puits_commandes {
  // Keeps every posted command in arrival order across calls. Tests index into it and clear it
  // between steps.
  std::vector<commande_clic> postes;
  // Copies the whole batch and always answers posted, so no command is ever refused or held back
  // here.
  resultat_poste poste(std::span<const commande_clic> s, const impulsion_clic*) override {
    postes.insert(postes.end(), s.begin(), s.end());
    return resultat_poste::poste;
  }
};

// One colour per operand slot. qcouleur reads the low byte as red, so 0x0000FF is pure red and
// 0xFF0000 pure blue.
constexpr uint32_t couleurs[5] = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0xC0FFFF};
// These are indices into the variable tables, not values.
constexpr int REEL_NIVEAU = 3, ENTIER_DEBIT = 9, BIT_MARCHE = 4;

class Userbox : public ::testing::Test {
 protected:
  // The folder is removed and made again, so no file left by an earlier test can be read.
  void SetUp() override {
    dossier = chemin_temporaire("userbox_fenetre");
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    projet().dossier = dossier.string();
    tables_vers_projet();
    // The faceplates' own reports (the page window journals its work size).
    installe_temoin_journal([this](const char* t, const char*, int) {
      // rfind with position 0 is a prefix test, so only lines that begin with "Error" are kept.
      if (std::string(t).rfind("Error", 0) == 0) journal.push_back(t);
    });
  }
  // The journal hook is removed first because its lambda captures this fixture. Faceplates already
  // destroyed show as null QPointers and are skipped. processEvents runs the pending deletions
  // before the folder goes.
  void TearDown() override {
    installe_temoin_journal(nullptr);
    for (auto& b : boites)
      if (b) delete b.data();
    QApplication::processEvents();
    std::filesystem::remove_all(dossier);
  }

  // A CUSTOM object whose operands are the real LEVEL, the integer FLOW and the bit RUN.
  objet_graphique& panneau(int i, const char16_t* fichier) {
    // Every test's object sits at (100,60)-(140,100). All five slots get mask 15 and colour
    // couleurs[k], so colour checks can name a selector by its slot.
    objet_graphique& o = essai.objet(i, OBJ_CUSTOM, 100, 60, 140, 100);
    o.libelle(fichier);
    o.options(objet_graphique::anime | objet_graphique::force);
    o.mode(12);
    for (int k = 0; k < 5; ++k) {
      o.variable(k).masque(15);
      o.couleur(k, couleurs[k]);
    }
    lie(o, 0, REEL, REEL_NIVEAU);
    lie(o, 1, ENTIER, ENTIER_DEBIT);
    lie(o, 2, BIT, BIT_MARCHE);
    return o;
  }
  static void lie(objet_graphique& o, int k, int type, int indice) {
    o.variable(k).type(static_cast<uint8_t>(type));
    o.variable(k).valeur(indice);
  }
  // The current and the initial value are both set, as raw float bits, so either one a faceplate
  // reads holds v.
  static void reel(int indice, float v) {
    fiche_projet(REEL, indice).courante(platform::float_bits(v));
    fiche_projet(REEL, indice).initiale(platform::float_bits(v));
  }
  static void entier(int type, int indice, int32_t v) {
    fiche_projet(type, indice).courante(v);
    fiche_projet(type, indice).initiale(v);
  }
  // The file is written in binary so each "\n" stays a single line feed, which the test of a
  // missing last line feed depends on.
  void fichier(const char* nom, const std::string& texte) { std::ofstream(dossier / nom, std::ios::binary) << texte; }

  // A faceplate of object i made as the page window makes it, writing into `puits`.
  userbox* ouvre(int i, puits_commandes& puits) {
    // The page window is opened once, at 400 by 300, and reused by every later call in the same
    // test.
    page_ima& p = fenetre ? *fenetre : *(fenetre = &essai.ouvre(400, 300));
    objet_ima_dyn copie{};
    // The faceplate gets a byte copy of the stored object, so later changes to the block do not
    // reach it.
    std::memcpy(copie.octets, objet_bloc(projet().bloc, 0, i).octets, objet_graphique::taille);
    auto* b = new userbox(&p, copie, p.rendu().boites, 0, projet().dossier, puits);
    // Entry 0 is filled by hand whatever i is. The close test checks that this entry comes free
    // again.
    p.rendu().boites->entrees[0].fenetre = b;
    p.rendu().boites->entrees[0].objet = i;
    p.rendu().boites->entrees[0].page = 0;
    cadre_placement placement;
    placement.zone_largeur = 1280;
    placement.zone_hauteur = 1024;
    placement.hauteur_page = 1000;
    b->SetupWindow(placement);
    b->show();
    // 7 is the full refresh, the one that applies every control, so the first look already shows
    // the table values.
    b->rafraichit_userbox(7);
    // Each faceplate is kept through a QPointer, so TearDown deletes only the windows that still
    // exist.
    boites.push_back(b);
    return b;
  }
  // Only a key press is sent, with no release. That is enough for the Return, Enter and Escape
  // handling tested here.
  static void touche(QWidget* w, int cle, const QString& texte = QString()) {
    QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
  }
  static QColor qcouleur(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

  page_essai essai;
  page_ima* fenetre = nullptr;
  std::filesystem::path dossier;
  std::vector<std::string> journal;
  std::vector<QPointer<userbox>> boites;
};

// Line A, B and C of one control in the TAB form.
std::string controle(const std::string& a, const std::string& b, const std::string& c) {
  return a + "\n" + b + "\n" + c + "\n";
}

TEST_F(Userbox, AControlOfClientCoordinatesIsPlacedInTheFrameAndBoundedByTheOuterSize) {
  panneau(0, u"MISE.TXT");
  fichier("MISE.TXT", "32151\n10\t10\t200\t150\tLayout\n" +
                          controle("51\t0\t0\t0\t200\ta\tb\tc\td", "8\t0\t0\t0\t0\t0\t1\t2\t3",
                                   "-1\t1\t-1\t1\t0\t-1\t0.00\t100.00"));
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  ASSERT_EQ(b->nombre_controles(), 1);
  EXPECT_EQ(b->objet_controle(0)->geometry(), QRect(2, 8, 189, 108));
  EXPECT_EQ(b->windowTitle(), "Layout");
  // 200 by 150 outer gives a client of 194 by 125: 6 for the two 3-pixel sides, and 25 for the
  // caption and frame together.
  EXPECT_EQ(b->size(), QSize(200 - 6, 150 - 25)) << "the client area inside a 3-pixel frame and a caption";
}

// The range 0.00 to 100.00 comes from line C. 42.5 lies inside it and takes selector 1, -1 lies
// below and takes 0, 150 lies above and takes 2.
TEST_F(Userbox, ARealValueShowsTwoDecimalsInTheColourOfItsRange) {
  panneau(0, u"VALEUR.TXT");
  fichier("VALEUR.TXT", "32150\n10\t10\t200\t150\tValue\n" +
                            controle("51\t10\t30\t80\t20\ta\tb\tc\td", "8\t0\t1\t1\t0\t0\t1\t2\t3",
                                     "-1\t1\t-1\t1\t0\t-1\t0.00\t100.00"));
  reel(REEL_NIVEAU, 42.5f);
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  auto* l = qobject_cast<QLabel*>(b->objet_controle(0));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(b->controle(0).format, "%1.2f");
  const struct cas {
    float v;
    const char* texte;
    int selecteur;
  } table[] = {{42.5f, "42.50", 1}, {-1.0f, "-1.00", 0}, {150.0f, "150.00", 2}};
  for (const cas& c : table) {
    reel(REEL_NIVEAU, c.v);
    b->rafraichit_userbox(userbox::rafraichit_controles | userbox::lit_valeurs);
    EXPECT_EQ(l->text(), c.texte);
    EXPECT_EQ(l->palette().color(QPalette::Window), qcouleur(couleurs[c.selecteur])) << c.v;
    // The grabbed pixel near the right edge checks the colour actually painted, not only the
    // palette entry.
    const QImage image = l->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() / 2), qcouleur(couleurs[c.selecteur])) << c.v;
  }
}

TEST_F(Userbox, AnIntegerOf40000ShowsWhole) {
  panneau(0, u"ENTIER.TXT");
  fichier("ENTIER.TXT", "32150\n10\t10\t200\t150\tFlow\n" +
                            controle("51\t10\t30\t80\t20\ta\tb\tc\td", "8\t0\t1\t1\t0\t0\t1\t2\t3",
                                     "-1\t1\t-1\t1\t1\t-1\t0\t100000"));
  entier(ENTIER, ENTIER_DEBIT, 40000);
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  EXPECT_EQ(qobject_cast<QLabel*>(b->objet_controle(0))->text(), "40000");
}

// 5 lies within 0.0 to 10.0 and is posted once, with code 498, as the bits of 5.0f. 12 lies above
// the maximum, so nothing more is posted.
TEST_F(Userbox, AnEditPostsItsValueOnEnterAndTheValueLandsInTheTable) {
  panneau(0, u"EDIT.TXT");
  fichier("EDIT.TXT", "32150\n10\t10\t200\t150\tEdit\n" +
                          controle("81\t10\t30\t80\t20\ta\tb\tc\td", "8\t0\t1\t1\t0\t0\t1\t2\t3",
                                   "-1\t1\t-1\t1\t0\t-1\t0.0\t10.0"));
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  auto* e = qobject_cast<QLineEdit*>(b->objet_controle(0));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text(), "0.0");
  e->setText("5");
  touche(e, Qt::Key_Return);
  ASSERT_EQ(puits.postes.size(), 1u);
  EXPECT_EQ(puits.postes[0].code, 498);
  EXPECT_EQ(puits.postes[0].variable.type(), REEL);
  EXPECT_EQ(puits.postes[0].variable.valeur(), REEL_NIVEAU);
  EXPECT_EQ(puits.postes[0].valeur, platform::float_bits(5.0f));
  e->setText("12");
  touche(e, Qt::Key_Return);
  EXPECT_EQ(puits.postes.size(), 1u) << "above the maximum";

  // Through the run's ring: the value is in the table after the cycle's commands.
  projet().etat = etat_run::en_marche;
  // The ring is emptied first, so commandes_execute applies only this Enter. That also shows
  // Key_Enter is taken like Key_Return.
  file_commandes_vide();
  userbox* r = ouvre(0, puits_run());
  auto* er = qobject_cast<QLineEdit*>(r->objet_controle(0));
  er->setText("5");
  touche(er, Qt::Key_Enter);
  commandes_execute();
  EXPECT_EQ(platform::bits_float(fiche_projet(REEL, REEL_NIVEAU).courante()), 5.0f);
  projet().etat = etat_run::edition;
}

TEST_F(Userbox, ButtonsChecksAndListsWriteTheirOperands) {
  panneau(0, u"CLICS.TXT");
  fichier("CLICS.TXT", "32150\n10\t10\t300\t250\tClicks\n" +
                           controle("62\t10\t30\t80\t20\tOff\tOn\tc\td", "8\t15\t0\t1\t0\t3\t1\t2\t3",
                                    "-1\t1\t-1\t1\t2\t-1\t1\t0") +
                           controle("72\t10\t60\t20\t20\ta\tb\tc\td", "8\t0\t0\t0\t0\t0\t1\t2\t3",
                                    "-1\t1\t-1\t1\t2\t1\t1\t0") +
                           controle("90\t10\t90\t80\t60\tA\tBB\t\tCCC", "8\t0\t1\t0\t0\t0\t1\t2\t3",
                                    "-1\t1\t-1\t1\t1\t0\t0\t3"));
  entier(BIT, BIT_MARCHE, 0);
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  ASSERT_EQ(b->nombre_controles(), 3);
  auto* bouton = qobject_cast<QPushButton*>(b->objet_controle(0));
  EXPECT_EQ(bouton->text(), "Off");
  // The bit is 0 and the button shows "Off". Its click posts 1 to the bit operand.
  bouton->click();
  ASSERT_EQ(puits.postes.size(), 1u);
  EXPECT_EQ(puits.postes[0].variable.type(), BIT);
  EXPECT_EQ(puits.postes[0].valeur, 1);
  // The button's face is its state's colour.
  const QImage face = bouton->grab().toImage();
  EXPECT_EQ(face.pixelColor(face.width() / 2, 3), qcouleur(couleurs[3]));

  auto* c = qobject_cast<QCheckBox*>(b->objet_controle(1));
  // The checkbox posts twice, once per operand: 1 to the bit, then 0 to the integer.
  c->click();  // now checked: minimum to operand 1, maximum to operand 2
  ASSERT_EQ(puits.postes.size(), 3u);
  EXPECT_EQ(puits.postes[1].valeur, 1);
  EXPECT_EQ(puits.postes[2].variable.type(), ENTIER);
  EXPECT_EQ(puits.postes[2].valeur, 0);

  auto* l = qobject_cast<QListWidget*>(b->objet_controle(2));
  // Of the four texts A, BB, an empty one and CCC, only BB and CCC become items.
  ASSERT_EQ(l->count(), 2);
  EXPECT_EQ(l->item(0)->text(), "BB");
  EXPECT_EQ(l->item(1)->text(), "CCC");
  puits.postes.clear();
  // Selecting row 1 posts the row index to the integer operand and, as 1.0f, to the real one.
  l->setCurrentRow(1);
  ASSERT_EQ(puits.postes.size(), 2u);
  EXPECT_EQ(puits.postes[0].variable.type(), ENTIER);
  EXPECT_EQ(puits.postes[0].valeur, 1);
  EXPECT_EQ(puits.postes[1].variable.type(), REEL);
  EXPECT_EQ(puits.postes[1].valeur, platform::float_bits(1.0f));
}

// The header line lacks its last line feed, yet the title is read. The size 214 by 135 follows the
// same frame rule as 220-6 by 160-25, and nothing is reported.
TEST_F(Userbox, TwoLinesWithoutTheLastLineFeedGiveAnEmptyFaceplate) {
  panneau(0, u"VIDE.TXT");
  fichier("VIDE.TXT", "32150\n10\t10\t220\t160\tNothing here");
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  EXPECT_EQ(b->windowTitle(), "Nothing here");
  EXPECT_EQ(b->nombre_controles(), 0);
  EXPECT_EQ(b->size(), QSize(214, 135));
  EXPECT_TRUE(journal.empty());
}

// The first control's lines are too short. It is reported once, and the valid control after it
// becomes control 0.
TEST_F(Userbox, AControlOfTenFieldsIsReportedAndTheNextOneTakesItsSlot) {
  panneau(0, u"FAUTE.TXT");
  fichier("FAUTE.TXT", "32150\n10\t10\t200\t150\tT\n50\t1\t2\t3\t4\tshort\n8\t0\n-1\t1\n" +
                           controle("50\t10\t30\t80\t20\tok\tb\tc\td", "8\t0\t1\t1\t0\t0\t1\t2\t3",
                                    "-1\t1\t-1\t1\t-1\t-1\t0\t1"));
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0], "Error object 0");
  ASSERT_EQ(b->nombre_controles(), 1);
  EXPECT_EQ(b->objet_controle(0)->objectName(), "6100");
  EXPECT_EQ(qobject_cast<QLabel*>(b->objet_controle(0))->text(), "ok");
}

// "ten" cannot be read as a number, so the header fails, one "Error dialog" is journaled, and no
// control is built.
TEST_F(Userbox, AnUnreadableHeaderIsReportedAndShownInTheProgramsLanguage) {
  panneau(0, u"ABIME.TXT");
  fichier("ABIME.TXT", "32150\nten\tten\n");
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  EXPECT_EQ(b->nombre_controles(), 0);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0], "Error dialog");
  // The status bar shows the journal's title through the messages' table.
  ASSERT_TRUE(installe_traductions(":/i18n/"));
  EXPECT_EQ(platform::tr_text("messages", "Error dialog"), QString::fromUtf8("Erreur de bo\xC3\xAEte de dialogue"));
  retire_traductions();
}

// Escape leaves the faceplate open and its entry held. close() frees the entry at once, and the
// window itself is gone only after the event loop runs.
TEST_F(Userbox, EscDoesNotCloseAFaceplateItsCloseBoxDoes) {
  panneau(0, u"VIDE.TXT");
  fichier("VIDE.TXT", "32150\n10\t10\t220\t160\tClose\n");
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  touche(b, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(b->isVisible());
  EXPECT_FALSE(fenetre->rendu().boites->entrees[0].libre());
  b->close();
  EXPECT_TRUE(fenetre->rendu().boites->entrees[0].libre()) << "its entry is free again";
  QApplication::processEvents();
  EXPECT_TRUE(boites.back().isNull()) << "the window is gone";
}

// The bar sits at y 40 with height 100. 25 of 0 to 100 gives a level 25 high whose top is at
// 40+100-25 = 115, hence (20,115,20,25).
TEST_F(Userbox, BarAndScaleFollowTheValueAndAnEmptyRangeDrawsNoLevel) {
  panneau(0, u"BARRE.TXT");
  fichier("BARRE.TXT", "32150\n10\t10\t300\t250\tBars\n" +
                           controle("101\t20\t40\t20\t100\ta\tb\tc\td", "8\t0\t0\t0\t0\t1\t1\t2\t3",
                                    "-1\t1\t-1\t1\t0\t-1\t0.0\t100.0") +
                           controle("103\t120\t40\t20\t100\tLevel\tb\tc\td", "8\t0\t0\t0\t0\t0\t1\t2\t3",
                                    "-1\t1\t-1\t1\t0\t-1\t0.0\t100.0") +
                           controle("101\t60\t40\t20\t100\ta\tb\tc\td", "8\t0\t0\t0\t0\t1\t1\t2\t3",
                                    "-1\t1\t-1\t1\t0\t-1\t5.0\t5.0"));
  reel(REEL_NIVEAU, 25.0f);
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  EXPECT_EQ(b->objet_controle(0)->geometry(), QRect(20, 115, 20, 25));
  // The third control's range is 5.0 to 5.0, so its level height is 0.
  EXPECT_EQ(b->objet_controle(2)->geometry().height(), 0) << "no division by an empty range";
  const QImage image = b->grab().toImage();
  // The scale's background in selector 0's colour, its pointer in selector 1's at the level.
  EXPECT_EQ(image.pixelColor(130, 50), qcouleur(couleurs[0]));
  // The scale's top is at y 40 and its height is 100, so the level 25 puts its pointer at y 115 as
  // well.
  EXPECT_EQ(image.pixelColor(128, 115), qcouleur(couleurs[1]));
  EXPECT_EQ(image.pixelColor(250, 200), qcouleur(couleurs[4])) << "the frame in the background colour";
}

// The second control is a label that shows "running" only while RUN is 1, and it stays hidden
// while RUN is 0.
TEST_F(Userbox, TheRunRefreshesOnlyTheControlsWhoseValueChanged) {
  panneau(0, u"DEUX.TXT");
  fichier("DEUX.TXT", "32150\n10\t10\t200\t150\tTwo\n" +
                          controle("51\t10\t30\t80\t20\ta\tb\tc\td", "8\t0\t1\t1\t0\t0\t1\t2\t3",
                                   "-1\t1\t-1\t1\t1\t-1\t0\t100") +
                          controle("50\t10\t60\t80\t20\tstopped\trunning\tc\td", "8\t0\t1\t1\t0\t0\t1\t2\t3",
                                   "2\t1\t-1\t1\t2\t-1\t0\t1"));
  entier(ENTIER, ENTIER_DEBIT, 7);
  entier(BIT, BIT_MARCHE, 0);
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  auto* valeur = qobject_cast<QLabel*>(b->objet_controle(0));
  auto* etat = qobject_cast<QLabel*>(b->objet_controle(1));
  EXPECT_EQ(etat->text(), "stopped");
  EXPECT_FALSE(etat->isVisible()) << "shown when RUN is 1";
  // The label's text is changed by hand, so a partial refresh that skips an unchanged value leaves
  // that text in place.
  valeur->setText("touched");
  entier(BIT, BIT_MARCHE, 1);
  b->rafraichit_userbox(userbox::rafraichit_controles | userbox::lit_valeurs);
  EXPECT_EQ(etat->text(), "running");
  EXPECT_TRUE(etat->isVisible());
  EXPECT_EQ(valeur->text(), "touched") << "an unchanged value is not applied again";
  b->rafraichit_userbox(7);
  EXPECT_EQ(valeur->text(), "7") << "a full refresh applies every control";
}

// Twelve objects share one file. Opening all twelve takes only ten entries, and asking for object
// 3 again adds none.
TEST_F(Userbox, AtMostTenFaceplatesPerWindowAndEachObjectOnce) {
  for (int i = 0; i < 12; ++i) panneau(i, u"VIDE.TXT");
  fichier("VIDE.TXT", "32150\n-1\t-1\t120\t80\tMany\n");
  page_ima& p = essai.ouvre(400, 300);
  fenetre = &p;
  for (int i = 0; i < 12; ++i) ouvre_userbox(p, i, true);
  ouvre_userbox(p, 3, true);
  int ouvertes = 0;
  for (const entree_boite& e : p.rendu().boites->entrees)
    if (!e.libre()) ++ouvertes;
  EXPECT_EQ(ouvertes, 10);
  // Entry 9 holds object 9, so objects 10 and 11 were refused.
  EXPECT_EQ(p.rendu().boites->entrees[9].objet.load(), 9);
  ouvre_userbox(p, 3, false);
  EXPECT_TRUE(p.rendu().boites->entrees[3].libre());
  // Closing object 3 frees entry 3, and object 11 then takes that first free entry.
  ouvre_userbox(p, 11, true);
  EXPECT_EQ(p.rendu().boites->entrees[3].objet.load(), 11) << "the freed entry is taken";
  ferme_boites(p);
  for (const entree_boite& e : p.rendu().boites->entrees) EXPECT_TRUE(e.libre());
  QApplication::processEvents();
}

// The redraw that shows another page closes the old page's faceplates and opens
// the one a program asked for in the same pass.
TEST_F(Userbox, AFaceplateAskedForAsThePageChangesStaysOpen) {
  panneau(0, u"VIDE.TXT");
  panneau(1, u"VIDE.TXT");
  fichier("VIDE.TXT", "32150\n-1\t-1\t120\t80\tPanel\n");
  page_ima& p = essai.ouvre(400, 300);
  fenetre = &p;
  // Both hooks are routed to the real open and close functions, so the redraw below acts on this
  // page's table.
  liaisons_page_ima().boite = [&p](int objet, int ouvre) { ouvre_userbox(p, objet, ouvre != 0); };
  liaisons_page_ima().ferme_widgets = [&p] { ferme_boites(p); };
  ouvre_userbox(p, 0, true);
  // With page_tracee at -1, the redraw no longer matches the page it last drew.
  p.rendu().page_tracee = -1;
  p.rendu().demande_boite = 1 + 1024;
  retrace_page(p.rendu(), true);
  QApplication::processEvents();
  const table_boites& t = *p.rendu().boites;
  int ouvertes = 0;
  for (const entree_boite& e : t.entrees) ouvertes += e.libre() ? 0 : 1;
  EXPECT_EQ(ouvertes, 1) << "the old page's faceplate closed";
  EXPECT_EQ(t.entrees[0].objet.load(), 1) << "the asked one is open, in the freed entry";
  ferme_boites(p);
  liaisons_page_ima().boite = nullptr;
  liaisons_page_ima().ferme_widgets = nullptr;
  QApplication::processEvents();
}

// A DialogOpen that meets the run thread's drawing for longer than the window waits
// for it (a loaded machine) opens its faceplate once the drawing lets go.
TEST_F(Userbox, AFaceplateAskedForWhileTheDrawingIsBusyOpensOnceItLetsGo) {
  panneau(0, u"VIDE.TXT");
  fichier("VIDE.TXT", "32150\n-1\t-1\t120\t80\tPanel\n");
  page_ima& p = essai.ouvre(400, 300);
  fenetre = &p;
  projet().etat = etat_run::en_marche;
  const table_boites& t = *p.rendu().boites;
  // Counts the entries in use. The test needs it both before and after the lock is released.
  const auto ouvertes = [&t] {
    int n = 0;
    for (const entree_boite& e : t.entrees) n += e.libre() ? 0 : 1;
    return n;
  };
  std::atomic<bool> tenu{false}, lache{false};
  // A second thread holds the drawing buffer's lock until lache is set, so the open request meets
  // a busy drawing.
  std::thread dessin([&] {
    std::lock_guard verrou(p.rendu().tampon->lock());
    tenu = true;
    while (!lache) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  while (!tenu) std::this_thread::yield();
  ouvre_userbox(p, 0, true);
  EXPECT_EQ(ouvertes(), 0) << "nothing opens while the drawing is busy";
  lache = true;
  dessin.join();
  // The deferred open comes through the event loop, so events are pumped until an entry is taken,
  // for at most 30 seconds.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ouvertes() == 0 && std::chrono::steady_clock::now() < limite) {
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ouvertes(), 1) << "the request was kept";
  ferme_boites(p);
  QApplication::processEvents();
  projet().etat = etat_run::edition;
}

// Builds a full faceplate and saves its image in the build folder. The bit is 1, so the first
// label reads "Running" and the checkbox is checked. The integer is 1, so the list shows row 1.
TEST_F(Userbox, Screenshot) {
  panneau(0, u"POMPE.TXT");
  fichier("POMPE.TXT",
          "32151\n-1\t-1\t260\t230\tPump P1\n" +
              controle("50\t5\t5\t110\t18\tStopped\tRunning\tc\td", "10\t0\t1\t1\t1\t3\t1\t2\t3",
                       "-1\t1\t-1\t1\t2\t-1\t0\t1") +
              controle("62\t125\t5\t110\t22\tStart\tStop\tc\td", "9\t15\t0\t1\t1\t0\t3\t2\t3",
                       "-1\t1\t-1\t1\t2\t-1\t1\t0") +
              controle("51\t5\t35\t110\t18\ta\tb\tc\td", "9\t0\t1\t2\t0\t0\t1\t2\t3",
                       "-1\t1\t-1\t1\t0\t-1\t0.00\t100.00") +
              controle("81\t125\t35\t110\t20\ta\tb\tc\td", "9\t0\t1\t2\t0\t4\t4\t4\t4",
                       "-1\t1\t-1\t1\t0\t-1\t0.0\t100.0") +
              controle("101\t20\t70\t20\t100\ta\tb\tc\td", "8\t0\t1\t0\t0\t1\t1\t2\t3",
                       "-1\t1\t-1\t1\t0\t-1\t0.0\t100.0") +
              controle("103\t70\t75\t16\t90\tLevel\tb\tc\td", "8\t0\t0\t0\t0\t4\t2\t2\t3",
                       "-1\t1\t-1\t1\t0\t-1\t0.0\t100.0") +
              controle("90\t160\t70\t80\t50\tManual\tAuto\tRemote\tOff", "8\t0\t1\t0\t0\t4\t4\t4\t4",
                       "-1\t1\t-1\t1\t1\t-1\t0\t3") +
              controle("72\t160\t130\t20\t20\ta\tb\tc\td", "8\t0\t0\t0\t0\t4\t4\t4\t4",
                       "-1\t1\t-1\t1\t2\t-1\t1\t0"));
  reel(REEL_NIVEAU, 42.5f);
  entier(ENTIER, ENTIER_DEBIT, 1);
  entier(BIT, BIT_MARCHE, 1);
  puits_essai puits;
  userbox* b = ouvre(0, puits);
  QApplication::processEvents();
  const QImage image = b->grab().toImage();
  EXPECT_TRUE(image.save(QString::fromUtf8(DOSSIER_CONSTRUCTION) + "/userbox.png"));
  EXPECT_EQ(qobject_cast<QLabel*>(b->objet_controle(0))->text(), "Running");
  EXPECT_EQ(qobject_cast<QLabel*>(b->objet_controle(2))->text(), "42.50");
  EXPECT_EQ(qobject_cast<QListWidget*>(b->objet_controle(6))->currentRow(), 1);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(b->objet_controle(7))->isChecked());
}

}  // namespace
