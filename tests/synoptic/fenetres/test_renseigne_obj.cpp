/*
 * Tests the object-properties dialog renseigne_obj. It checks how the dialog fills its fields from
 * an object record, turns corners into sizes and sizes into corners, checks operands against the
 * variables, and writes the record back on OK. It also covers the option boxes that depend on each
 * other, the injected services for variables, colours, style and font, and the navigation keys.
 * Captions are checked in English and French, and so is a variable being renamed while the dialog
 * runs. The fixture names a few project variables and builds objects as the Create command does.
 * It opens each dialog shown and active and drives it through Qt events.
 */
#include "synoptic/fenetres/renseigne_obj.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "enregistrements/bloc_projet.h"
#include "enregistrements/fiche_variable.h"
#include "platform/bytes.h"
#include "shell/codec/symboles_recents.h"
#include "shell/fenetres/myedt.h"
#include "shell/fenetres/myedtw.h"
#include "shell/fenetres/traductions.h"
#include "shell/journal/message_journal.h"
#include "shell/palette.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/operandes_defaut.h"
#include "shell/variables/tables_variables.h"
#include "synoptic/proprietes/sens_proprietes.h"

namespace {

// One captured journal line, as title and text.
struct ligne_vue {
  std::string titre, texte;
};

class RenseigneObj : public ::testing::Test {
 protected:
  // The palette feeds the colour checks; the project block and edit state are set before the
  // variable records are named.
  void SetUp() override {
    remplit_palette();
    projet().bloc = bloc.get();
    projet().etat = etat_run::edition;
    tables_vers_projet();
    // START is an input whose initial value is 1, so its legend shows in the true-variable green
    // in the first test.
    fiche_projet(ENTREE, 1).symbole("START");
    fiche_projet(ENTREE, 1).initiale(1);
    fiche_projet(SORTIE, 2).symbole("MOTOR");
    fiche_projet(REEL, 7).symbole("LEVEL");
    fiche_projet(ENTIER, 4).symbole("COUNT");
    tables_vers_projet();
    installe_temoin_journal([this](const char* t, const char* x, int) { journal.push_back({t, x}); });
  }
  void TearDown() override {
    // The hook is removed before the fixture's journal vector is destroyed, because the hook's
    // lambda captures this.
    installe_temoin_journal(nullptr);
    projet_neuf();
  }

  // A new object of the type as the page's Create command makes it.
  objet_graphique nouvel_objet(int type, int xa = 100, int ya = 50, int xb = 161, int yb = 101) {
    objet_graphique o;
    // The record is zeroed first, so every field and operand not set below starts at 0.
    std::memset(o.octets, 0, sizeof o.octets);
    o.type_objet(static_cast<int16_t>(type));
    o.xa(xa);
    o.ya(ya);
    o.xb(xb);
    o.yb(yb);
    o.epaisseur(1);
    o.style_fond(6);
    o.couleur_trait(0x000000);
    o.couleur_fond(0x00FF00);
    o.libelle(u"V12");
    // operandes_defaut_objet fills the operands this type expects by default, after the type is
    // set.
    operandes_defaut_objet(o);
    // Colours 0..4 become 0x101010 times k + 1, that is 0x101010, 0x202020, up to 0x505050; the
    // tests check these values.
    for (int k = 0; k < 5; ++k) o.couleur(k, 0x101010u * static_cast<uint32_t>(k + 1));
    return o;
  }

  std::unique_ptr<renseigne_obj> ouvre(objet_graphique& o, int page = 2, int indice = 15,
                                       renseigne_obj::services s = {}) {
    // The dialog edits o in place through its pointer, with 0xFFFFFF as the page colour. Showing
    // it, activating it and processing events lets the focus and selection settle before they are
    // read.
    auto d = std::make_unique<renseigne_obj>(nullptr, &o, page, indice, 0xFFFFFF, std::move(s));
    d->show();
    QApplication::setActiveWindow(d.get());
    QApplication::processEvents();
    return d;
  }
  static QString texte(renseigne_obj& d, int id) {
    QWidget* w = d.controle(id);
    // Returns a label's or line edit's text, and an empty string for any other control.
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return QString();
  }
  static QColor fond(QWidget* w, QPalette::ColorRole r) { return w->palette().color(r); }
  static void perd_focus(QWidget* w) {
    // A tab focus-out sets off the field's leave handling, which is where corners and sizes are
    // recomputed.
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
  }
  static void touche(QWidget* w, int cle, const QString& texte = QString()) {
    // A press and a release carrying the text, as a real keystroke sends them.
    QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
  }
  static void tape(QWidget* w, const char* texte) {
    // Each character is sent as its own key event with key code 0, so the field's input filter
    // sees it as typing.
    for (const char* c = texte; *c; ++c) touche(w, 0, QString(QChar(*c)));
  }
  static uint32_t couleur_de(int index) { return programme().palette[static_cast<size_t>(index)]; }
  // Builds the QColor from the rouge, vert and bleu parts of a colour reference.
  static QColor qcouleur(uint32_t c) { return QColor(rouge(c), vert(c), bleu(c)); }

  // The fixture owns the project block, and projet().bloc points into it for the whole test.
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  std::vector<ligne_vue> journal;
};

TEST_F(RenseigneObj, OpeningAnObjectFillsEveryField) {
  objet_graphique o = nouvel_objet(OBJ_VALVE_H_T1);
  // Options 3 checks the Animation and Force boxes and leaves Developer unchecked.
  o.options(3);
  o.variable(0).type(ENTREE);
  o.variable(0).valeur(1);
  o.variable(1).type(K_CONST_BIN);
  // Operand 1 is the binary constant 1 and shows as "1" on white; operand 2 stays empty and shows
  // on light grey.
  o.variable(1).valeur(1);
  auto d = ouvre(o);
  EXPECT_EQ(d->windowTitle(), "Valve (p=2 n=15 g=0)");
  // Corners (100,50) and (161,101) give sizes 61 = 161 - 100 and 51 = 101 - 50.
  const char* attendus[][2] = {{"1240", "100"}, {"1241", "50"}, {"1242", "161"},
                               {"1243", "101"}, {"1244", "61"}, {"1245", "51"}};
  for (auto& a : attendus) EXPECT_EQ(texte(*d, std::atoi(a[0])), a[1]) << a[0];
  EXPECT_EQ(d->champ_libelle()->text(), "V12");
  EXPECT_EQ(texte(*d, renseigne_obj::id_sens_libelle), "Object Label");
  const char* variables[] = {"SENSOR CLOSE(NC)", "SENSOR OPEN(NC)", "CTR CLOSE", "CTR OPEN", "PULSE"};
  const char* couleurs[] = {"Closed", "Opened", "Moving", "Default", "Not used"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(d->legende_variable(k)->text(), variables[k]);
    EXPECT_EQ(d->legende_couleur(k)->text(), couleurs[k]);
  }
  EXPECT_EQ(d->champ_variable(0)->text(), "START");
  EXPECT_EQ(d->champ_variable(1)->text(), "1");
  EXPECT_EQ(d->champ_variable(2)->text(), "");
  // A variable on yellow, a constant on white, nothing on light grey; a true variable's label green.
  EXPECT_EQ(fond(d->champ_variable(0), QPalette::Base), qcouleur(couleur_de(YELLOW)));
  EXPECT_EQ(fond(d->champ_variable(1), QPalette::Base), qcouleur(couleur_de(WHITE)));
  EXPECT_EQ(fond(d->champ_variable(2), QPalette::Base), qcouleur(couleur_de(L_GRAY)));
  EXPECT_EQ(fond(d->legende_variable(0), QPalette::Window), qcouleur(couleur_de(L_GREEN)));
  EXPECT_EQ(fond(d->legende_variable(2), QPalette::Window), qcouleur(couleur_de(L_GRAY)));
  // Colour labels in their colour; colour 5 is not used and follows the fill colour.
  EXPECT_EQ(fond(d->legende_couleur(0), QPalette::Window), qcouleur(0x101010));
  // Text on a colour label is white on the dark 0x101010 and black on the fill green 0x00FF00.
  EXPECT_EQ(fond(d->legende_couleur(0), QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(fond(d->legende_couleur(4), QPalette::Window), qcouleur(0x00FF00));
  EXPECT_EQ(fond(d->legende_couleur(4), QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(qobject_cast<QCheckBox*>(d->controle(renseigne_obj::id_animation))->isChecked());
  EXPECT_TRUE(qobject_cast<QCheckBox*>(d->controle(renseigne_obj::id_force))->isChecked());
  EXPECT_FALSE(qobject_cast<QCheckBox*>(d->controle(renseigne_obj::id_developpeur))->isChecked());
  EXPECT_TRUE(d->controle(renseigne_obj::id_p1x)->isEnabled());
  // The label editor has the focus with its text selected.
  EXPECT_TRUE(d->champ_libelle()->hasFocus());
  EXPECT_EQ(d->champ_libelle()->textCursor().selectedText(), "V12");

  // A group frame keeps its corners.
  objet_graphique g = nouvel_objet(OBJ_CADRE_GROUPE);
  g.groupe(4);
  auto dg = ouvre(g, 0, 3);
  EXPECT_EQ(dg->windowTitle(), "Group (p=0 n=3 g=4)");
  // A group frame disables every control from id_p1x to id_taille_y.
  for (int id = renseigne_obj::id_p1x; id <= renseigne_obj::id_taille_y; ++id) EXPECT_FALSE(dg->controle(id)->isEnabled());
}

TEST_F(RenseigneObj, ACornerRecomputesTheSizeAndASizeTheCorner) {
  objet_graphique o = nouvel_objet(OBJ_PUMP_T1);
  auto d = ouvre(o);
  auto* p1x = qobject_cast<QLineEdit*>(d->controle(renseigne_obj::id_p1x));
  auto* tx = qobject_cast<QLineEdit*>(d->controle(renseigne_obj::id_taille_x));
  // A left edge of 120 gives a size of 41 (161 - 120) once the field loses focus.
  p1x->setText("120");
  perd_focus(p1x);
  EXPECT_EQ(texte(*d, renseigne_obj::id_taille_x), "41");
  // With xa back at 100, a size of 150 moves xb to 250 (100 + 150) and leaves yb at 101.
  p1x->setText("100");
  tx->setText("150");
  perd_focus(tx);
  EXPECT_EQ(texte(*d, renseigne_obj::id_p2x), "250");
  EXPECT_EQ(texte(*d, renseigne_obj::id_p2y), "101");
  // Typing takes digits only, four at most.
  p1x->setFocus();
  p1x->selectAll();
  // The "a" is refused and "5" would be a fifth digit, so 1234 remains.
  tape(p1x, "12a345");
  EXPECT_EQ(p1x->text(), "1234");
  // done(1) is OK: the fields are written into o, giving xa 1234 and the xb of 250 computed from
  // the size.
  d->done(1);
  EXPECT_EQ(d->result(), 1);
  EXPECT_EQ(o.xa(), 1234);
  EXPECT_EQ(o.xb(), 250);
}

TEST_F(RenseigneObj, AnOperandOfTheWrongKindIsRefusedAndNothingIsStored) {
  objet_graphique o = nouvel_objet(OBJ_VALVE_H_T1);  // variable 1 takes booleans
  const objet_graphique avant = o;
  auto d = ouvre(o);
  // LEVEL is a real variable in a boolean slot, so OK refuses it, reports a type error and gives
  // the field the focus.
  d->champ_variable(0)->setText("LEVEL");
  d->done(1);
  EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back().titre, "Inad\xC3\xA9quate Type");
  EXPECT_EQ(std::memcmp(o.variable(0).octets, avant.variable(0).octets, operande::taille), 0);
  EXPECT_TRUE(d->champ_variable(0)->hasFocus());
  // Cancel: the caller does not store the working record.
  d->done(2);
  EXPECT_EQ(d->result(), 2);
  EXPECT_EQ(std::memcmp(o.octets + objet_graphique::VARIABLES, avant.octets + objet_graphique::VARIABLES,
                        5 * operande::taille),
            0);
}

TEST_F(RenseigneObj, OkStoresTheRecordAndItsSubKind) {
  objet_graphique o = nouvel_objet(OBJ_CURSOR);
  auto d = ouvre(o);
  // A cursor without an operand 0 is refused on OK.
  d->done(1);
  EXPECT_TRUE(d->isVisible()) << "a cursor needs its variable 1";
  d->champ_variable(0)->setText("LEVEL");
  // "0" is stored as a decimal constant and "100" as operand 4's value; LEVEL resolves to REEL
  // record 7 from the fixture.
  d->champ_variable(1)->setText("0");
  d->champ_variable(4)->setText("100");
  d->champ_libelle()->setText(QString::fromUtf8("Débit"));
  qobject_cast<QLineEdit*>(d->controle(renseigne_obj::id_p1y))->setText("60");
  d->done(1);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), 1);
  EXPECT_EQ(o.variable(0).type(), REEL);
  EXPECT_EQ(o.variable(0).valeur(), 7);
  EXPECT_EQ(o.variable(1).type(), K_CONST_DEC);
  EXPECT_EQ(o.variable(4).valeur(), 100);
  EXPECT_EQ(o.variable(2).type(), K_VIDE);
  EXPECT_EQ(o.mode(), 3);
  EXPECT_EQ(o.ya(), 60);
  EXPECT_EQ(o.libelle(), u"Débit");
  EXPECT_EQ(o.couleur(0), 0x101010u) << "a cursor uses its five colours";

  // A valve's colour 5 follows the fill colour chosen with Obj.Color.
  objet_graphique v = nouvel_objet(OBJ_VALVE_H_T1);
  renseigne_obj::services s;
  // The colour service gets both colours (deux true), and changements says which were picked: bit
  // 1 for the first, bit 2 for the second. Here only the fill 0x123456 is taken.
  s.choix_couleur = [](QWidget*, uint32_t& a, uint32_t& b, bool deux, uint32_t& changements) {
    EXPECT_TRUE(deux);
    a = 0x0000FF;
    b = 0x123456;
    changements = 2;  // only B picked
    return 1;
  };
  auto dv = ouvre(v, 0, 0, s);
  dv->clic_bouton(renseigne_obj::id_couleurs_objet);
  dv->done(1);
  EXPECT_EQ(v.couleur_trait(), 0x000000u) << "not picked";
  EXPECT_EQ(v.couleur_fond(), 0x123456u);
  EXPECT_EQ(v.couleur(4), 0x123456u);
  // Index 3 keeps its 0x404040 from nouvel_objet, and only index 4 follows the fill.
  EXPECT_EQ(v.couleur(3), 0x404040u);
}

TEST_F(RenseigneObj, ForceChecksAnimationAndAnimationTakesForceAlong) {
  objet_graphique o = nouvel_objet(OBJ_PUSHBUTTON);
  // Bit 4 is kept as it is: Force adds the two low bits (4 to 7), and unchecking Animation clears
  // both (7 to 4).
  o.options(4);
  auto d = ouvre(o);
  auto* animation = qobject_cast<QCheckBox*>(d->controle(renseigne_obj::id_animation));
  auto* force = qobject_cast<QCheckBox*>(d->controle(renseigne_obj::id_force));
  force->click();
  EXPECT_TRUE(force->isChecked());
  EXPECT_TRUE(animation->isChecked());
  EXPECT_EQ(o.options(), 7);
  animation->click();
  EXPECT_FALSE(animation->isChecked());
  EXPECT_FALSE(force->isChecked());
  EXPECT_EQ(o.options(), 4);
}

TEST_F(RenseigneObj, LabelsOpenTheVariablesPageAndTheColourChoice) {
  objet_graphique o = nouvel_objet(OBJ_PANEL_T2);
  renseigne_obj::services s;
  int ouvertures = 0;
  // The service returns the symbol to put in the field; MOTOR is output 2 in the fixture, so OK
  // stores SORTIE 2.
  s.choix_variable = [&](QWidget*, const operande& op) {
    ++ouvertures;
    return std::string(op.type() == SORTIE ? "MOTOR" : "MOTOR");
  };
  s.choix_couleur = [](QWidget*, uint32_t& a, uint32_t&, bool deux, uint32_t& changements) {
    EXPECT_FALSE(deux);
    a = 0x00C0C0;
    changements = 1;
    return 1;
  };
  // With the recent symbols cleared, MOTOR is seen joining slot 0 after OK.
  symboles_recents.fill("");
  auto d = ouvre(o, 0, 0, s);
  // Clicking legend 1 calls the variable service once and gives the focus to operand field 1.
  d->clic_legende_variable(1);
  EXPECT_EQ(ouvertures, 1);
  EXPECT_TRUE(d->champ_variable(1)->hasFocus());
  EXPECT_EQ(d->champ_variable(1)->text(), "MOTOR");
  // A one-colour choice (deux false) with bit 1 set stores 0x00C0C0 in colour 2, and its light
  // shade takes black text.
  d->clic_legende_couleur(2);
  EXPECT_EQ(o.couleur(2), 0x00C0C0u);
  EXPECT_EQ(fond(d->legende_couleur(2), QPalette::WindowText), QColor(Qt::black));
  // Ani.Colors: the used colours take the choice, the others the fill colour.
  d->clic_bouton(renseigne_obj::id_couleurs_animation);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(o.couleur(k), 0x00C0C0u);
  EXPECT_EQ(o.couleur(4), 0x00C0C0u) << "a PANEL_T2's colour 5 is SECONDARY";
  d->done(1);
  EXPECT_EQ(o.variable(1).type(), SORTIE);
  EXPECT_EQ(o.variable(1).valeur(), 2);
  EXPECT_EQ(symboles_recents[0], "MOTOR") << "a chosen symbol joins the recent ones";
}

TEST_F(RenseigneObj, StyleAndFontButtonsChangeWhatWasPicked) {
  renseigne_obj::services s;
  // The style service gets the page colour given to the dialog; changements 1 | 4 keeps the
  // thickness and fill it returns and drops the line style.
  s.choix_style = [](QWidget*, uint32_t page, uint32_t, uint32_t, int16_t& epaisseur, int16_t& trait, int16_t& fond,
                     uint32_t& changements) {
    EXPECT_EQ(page, 0xFFFFFFu) << "the page's colour";
    epaisseur = 4;
    trait = 2;
    fond = 3;
    changements = 1 | 4;  // thickness and fill
    return 1;
  };
  int polices = 0;
  s.choix_police = [&](QWidget*, uint16_t& mot, uint16_t& masque) {
    ++polices;
    mot = 0x0105;  // face 5, centred
    masque = 0xF000;
    return 1;
  };
  objet_graphique o = nouvel_objet(OBJ_T_FONT);
  o.police(0x1002);
  auto d = ouvre(o, 0, 0, s);
  d->clic_bouton(renseigne_obj::id_style);
  EXPECT_EQ(o.epaisseur(), 4);
  EXPECT_EQ(o.style_trait(), 0) << "not picked";
  EXPECT_EQ(o.style_fond(), 3);
  d->clic_bouton(renseigne_obj::id_police);
  // 0x1105 keeps the top nibble of the old word 0x1002 (the masque 0xF000) and takes the rest from
  // 0x0105.
  EXPECT_EQ(static_cast<uint16_t>(o.police()), 0x1105);
  EXPECT_EQ(d->champ_libelle()->face(), 5) << "the label shows in the new face";
  EXPECT_EQ(d->champ_libelle()->text(), "V12");
  // Pictures keep their cache index in the font word.
  objet_graphique image = nouvel_objet(OBJ_IMAGE);
  image.police(3);
  auto di = ouvre(image, 0, 0, s);
  // For a picture the font button does not call the service, so polices stays 1 and the word 3 is
  // kept.
  di->clic_bouton(renseigne_obj::id_police);
  EXPECT_EQ(polices, 1);
  EXPECT_EQ(image.police(), 3);
}

TEST_F(RenseigneObj, NavigationKeysMoveBetweenTheOperandFields) {
  objet_graphique o = nouvel_objet(OBJ_MOTOR_M);
  auto d = ouvre(o);
  d->champ_variable(0)->setFocus();
  // PageDown moves to the next operand field; Up from field 0 wraps to field 4, and Escape closes
  // with the Cancel result 2.
  touche(d->champ_variable(0), Qt::Key_PageDown);
  EXPECT_TRUE(d->champ_variable(1)->hasFocus());
  touche(d->champ_variable(1), Qt::Key_Up);
  touche(d->champ_variable(0), Qt::Key_Up);
  EXPECT_TRUE(d->champ_variable(4)->hasFocus()) << "round the five fields";
  touche(d->champ_variable(4), Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), 2);
}

// Caption word, variable 1, colour 1 and the label's meaning of several types in both programs.
TEST_F(RenseigneObj, CaptionsOfTheTypesInBothPrograms) {
  // Each row gives a type's caption word, first variable legend, first colour legend and label
  // meaning, in English and then in French.
  const struct cas {
    int type;
    const char *mot_en, *mot_fr, *var_en, *var_fr, *col_en, *col_fr, *libelle_en, *libelle_fr;
  } table[] = {
      {100, "Valve", "Vanne", "SENSOR CLOSE(NC)", "FDCF(NC)", "Closed", "Fermée", "Object Label", "Intitulé objet"},
      {105, "Valve 3W", "Vanne 3V", "TIMER", "TEMPO", "0..4%", "0..4%", "Object Label", "Intitulé objet"},
      {702, "Text", "Texte", "VISU 1", "VISU 1", "State 0", "Etat 0", "Text Label", "Libellé texte"},
      {409, "Value / VU meter / Cursor", "Valeur / VU mètre / Cuseur", "VALUE", "VALEUR", "V<Mini", "V<Mini",
       "Format...(XX.YY)", "Format...(XX.YY)"},
      {606, "Tank", "Cuve", "VOLUME", "VOLUME", "1-20%", "1-20%", "Object Label", "Intitulé objet"},
      {1300, "2D-Rotation", "Rotation_2D", "ROTATION ANGLE(Deg)", "ANGLE ROTATION (Deg)", "Not used", "Non utilisée",
       "Object Label", "Intitulé objet"},
      {1350, "ROD_CRANK", "BIELLE", "ROTATION ANGLE(Deg)", "ANGLE ROTATION (Deg)", "Not used", "Non utilisée",
       "Object Label", "Intitulé objet"},
      {1502, "Sound", "Son", "LAUNCH", "LANCEMENT", "Not used", "Non utilisée", "File WAV", "Fichier WAV"},
      {1510, "Video", "Vidéo", "ID", "ID", "Not used", "Non utilisée", "Fichier AVI/WMV", "Fichier AVI/WMV"},
      {1600, "Dialog", "Dialog", "VAR0", "VAR0", "COL0", "COL0", "File TXT", "Fichier TXT"},
  };
  for (bool francais : {false, true}) {
    if (francais) {
      // The French translations are installed for the second pass and removed by
      // retire_traductions at the end.
      ASSERT_TRUE(installe_traductions(":/i18n/"));
    }
    for (const cas& c : table) {
      objet_graphique o = nouvel_objet(c.type);
      auto d = ouvre(o, 1, 4);
      EXPECT_EQ(d->windowTitle(), QString::fromUtf8(francais ? c.mot_fr : c.mot_en) + " (p=1 n=4 g=0)");
      EXPECT_EQ(d->legende_variable(0)->text(), QString::fromUtf8(francais ? c.var_fr : c.var_en));
      EXPECT_EQ(d->legende_couleur(0)->text(), QString::fromUtf8(francais ? c.col_fr : c.col_en));
      EXPECT_EQ(texte(*d, renseigne_obj::id_sens_libelle), QString::fromUtf8(francais ? c.libelle_fr : c.libelle_en));
    }
  }
  // These checks run while the French translations are still installed.
  objet_graphique o = nouvel_objet(100);
  auto d = ouvre(o);
  EXPECT_EQ(d->legende_variable(4)->text(), "CLIGNOTANT");
  EXPECT_EQ(d->legende_couleur(3)->text(), "Default");
  EXPECT_EQ(qobject_cast<QPushButton*>(d->controle(renseigne_obj::id_couleurs_objet))->text(), "Col.Objet");
  EXPECT_EQ(qobject_cast<QCheckBox*>(d->controle(renseigne_obj::id_force))->text(), QString::fromUtf8("Forçable"));
  retire_traductions();
}

// Every word of every type has its French.
TEST_F(RenseigneObj, EveryWordOfTheTypesIsTranslated) {
  // The French file is loaded into a translator of the test's own, not installed, and every
  // non-empty word of types 0..1700 is looked up in the renseigne_obj context.
  QTranslator t;
  ASSERT_TRUE(t.load(":/i18n/proprietes_fr.qm"));
  auto traduit = [&](const char* s) {
    // Null and empty words are skipped.
    if (s && *s) {
      EXPECT_FALSE(t.translate("renseigne_obj", s).isEmpty()) << s;
    }
  };
  traduit(texte_non_utilise);
  for (int type = 0; type <= 1700; ++type) {
    const sens_proprietes s = sens_objet(type);
    traduit(s.mot);
    traduit(s.libelle);
    for (int k = 0; k < 5; ++k) {
      traduit(s.variables[k]);
      traduit(s.couleurs[k]);
    }
  }
}

TEST_F(RenseigneObj, Screenshot) {
  objet_graphique o = nouvel_objet(OBJ_VALVE_H_T1);
  o.options(1);
  o.variable(0).type(ENTREE);
  o.variable(0).valeur(1);
  o.variable(2).type(SORTIE);
  o.variable(2).valeur(2);
  o.couleur(0, 0x0000FF);
  o.couleur(1, 0x00FF00);
  o.couleur(2, 0x00FFFF);
  o.couleur(3, 0x808080);
  auto d = ouvre(o, 2, 15);
  const QImage image = d->grab().toImage();
  // The picture is saved into the build folder named by DOSSIER_CONSTRUCTION.
  EXPECT_TRUE(image.save(QString::fromUtf8(DOSSIER_CONSTRUCTION) + "/renseigne_obj.png"));
  // The first colour label is painted in its colour.
  const QRect r = d->legende_couleur(0)->geometry();
  // Colour 0 is 0x0000FF, which is red in colour-reference order, so the label's pixel reads
  // QColor(255, 0, 0).
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.center().y()), QColor(255, 0, 0));
}

}  // namespace

TEST(RenseigneObjRenomme, ARenameInTheVariablesPageShowsInTheFieldsThatNameTheVariable) {
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  projet().bloc = bloc.get();
  tables_vers_projet();
  fiche_projet(SORTIE, 2).symbole("MOTOR");
  fiche_projet(SORTIE, 3).symbole("FAN");
  objet_graphique o;
  std::memset(o.octets, 0, sizeof o.octets);
  o.type_objet(OBJ_PANEL_T2);
  // Operands start empty; 1 and 3 name output 2, with the M_NEG modifier on 3, and operand 4 names
  // output 3.
  for (int k = 0; k < 5; ++k) o.variable(k).type(K_VIDE);
  for (int k : {1, 3}) {
    o.variable(k).type(SORTIE);
    o.variable(k).masque(T_BOOL);
    o.variable(k).valeur(2);
  }
  o.variable(3).modificateur(M_NEG);
  o.variable(4).type(SORTIE);
  o.variable(4).masque(T_BOOL);
  o.variable(4).valeur(3);

  // The dialog is built on o without being shown first; Execute runs its loop, and the single-shot
  // timers fire inside that loop.
  renseigne_obj d(nullptr, &o, 0, 0, 0xFFFFFF, {});
  QString champs[5];
  // As the variables page does while the dialog runs: the hook, then the new symbol.
  QTimer::singleShot(0, [&] {
    renseigne_obj_variable_renommee(SORTIE, 2);
    fiche_projet(SORTIE, 2).symbole("PUMP");
    // The nested timer reads the fields one loop turn after the hook and the new symbol, so they
    // already show PUMP; it then closes with Cancel.
    QTimer::singleShot(0, [&] {
      for (int k = 0; k < 5; ++k) champs[k] = d.champ_variable(k)->text();
      d.done(2);
    });
  });
  d.Execute();
  EXPECT_EQ(champs[1], "PUMP");
  EXPECT_EQ(champs[3], "/#PUMP") << "the modifier stays";
  EXPECT_EQ(champs[4], "FAN") << "another variable is left alone";
  renseigne_obj_variable_renommee(SORTIE, 2);  // no dialog open: nothing to do
  // processEvents runs anything the hook queued while no dialog exists.
  QApplication::processEvents();
  projet_neuf();
}
