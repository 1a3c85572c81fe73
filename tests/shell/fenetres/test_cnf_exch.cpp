/*
 * Drives the exchange configuration dialog, opened from the navigator's Exchanges item, and checks
 * the config_echanges section of the project plus header byte 43 after each way of closing it.
 * SetUp builds a fresh project with two named variables and fills bytes that no control shows. It
 * then keeps a copy through garde, and intacte compares against that copy. The helpers act as a
 * user would: choisit skips disabled combos, and tape sends key presses so the field's own input
 * handling applies. The tests cover the driver and target relabelling, storing on OK, refused
 * values, the yellow highlighting of symbol fields, and the run state.
 */
#include "shell/fenetres/cnf_exch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <cstring>
#include <functional>

#include "enregistrements/config_echanges.h"
#include "enregistrements/entete_projet.h"
#include "platform/local_address.h"
#include "shell/fenetres/navigateur.h"
#include "shell/fenetres/vues_enregistrees.h"
#include "shell/projet/nouveau_projet.h"
#include "shell/variables/tables_variables.h"
#include "dialogue_modal.h"
#include "fenetre_test.h"

namespace {

using c_e = config_echanges;

class CnfExch : public FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    efface_enregistrements_vues();
    enregistre_cnf_exch();
    remplit_nouveau_projet(projet().bloc, projet().dico, 1);
    tables_vers_projet();
    // COUNT, an integer at index 24, and LAMP, a bit at index 7, give the symbol fields one
    // numeric name and one bit name to resolve.
    fiche_projet(ENTIER, 24).symbole("COUNT");
    fiche_projet(BIT, 7).symbole("LAMP");
    // Bytes no control shows, to see that nothing writes them.
    for (size_t i = c_e::TEXTES_LIBRES; i < c_e::TEXTE_CIBLE; ++i)
      echanges(projet().bloc).octets[i] = static_cast<uint8_t>(i * 13);
    w = fenetre_principale;
    w->resize(800, 600);
    w->place_vues();
    w->construit_navigateur();
    ASSERT_NE(w->navigateur.data(), nullptr);
    garde();
  }
  void TearDown() override {
    efface_enregistrements_vues();
    FenetreTest::TearDown();
  }
  // Byte 43 lies outside the section but is written by the dialog too, so it is kept with the
  // section.
  void garde() {
    std::memcpy(section_avant, projet().bloc + offset_config_echanges, c_e::taille);
    octet_43_avant = projet().bloc[43];
  }
  bool intacte() const {
    return std::memcmp(section_avant, projet().bloc + offset_config_echanges, c_e::taille) == 0 &&
           projet().bloc[43] == octet_43_avant;
  }

  // Opens the dialog from the navigator's Exchanges item and runs `action` on
  // it once it is shown; the dialog must be closed by then.
  void ouvre(const std::function<void(cnf_exch&)>& action) {
    bool vu = false;
    // The handler is set up before setCurrentItem opens the dialog modally. vu goes to
    // sur_dialogue and is checked afterwards, so a dialog that never opened fails the test.
    sur_dialogue<cnf_exch>(
        [&action](cnf_exch& d) {
          EXPECT_EQ(dialogue_courant.data(), &d);
          action(d);
        },
        &vu);
    w->navigateur->setCurrentItem(w->navigateur->item_de(VUE_ECHANGES));
    EXPECT_TRUE(vu);
    EXPECT_EQ(dialogue_courant.data(), nullptr);
  }
  static QComboBox* combo(cnf_exch& d, int id) { return dynamic_cast<QComboBox*>(d.controle(id)); }
  static QLineEdit* champ(cnf_exch& d, int id) { return dynamic_cast<QLineEdit*>(d.controle(id)); }
  static QString libelle(cnf_exch& d, int id) { return dynamic_cast<QLabel*>(d.controle(id))->text(); }
  static void clique(cnf_exch& d, int id) { dynamic_cast<QAbstractButton*>(d.controle(id))->click(); }
  // As the user would: a disabled combo does not change.
  static void choisit(cnf_exch& d, int id, int index) {
    if (combo(d, id)->isEnabled()) combo(d, id)->setCurrentIndex(index);
  }
  // Replaces a field's text by typing it.
  static void tape(cnf_exch& d, int id, const QString& texte) {
    // Select-all followed by Delete empties the field first. Each character then arrives as the
    // text of a key press, so the field receives the same input as from a keyboard. That is how
    // "count" comes to read "COUNT".
    QLineEdit* e = champ(d, id);
    e->setFocus();
    e->selectAll();
    QKeyEvent efface(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(e, &efface);
    for (QChar c : texte) {
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &k);
    }
  }
  // The field's Base palette colour is the background that turns yellow for a used numeric
  // variable.
  static QColor fond(cnf_exch& d, int id) { return d.controle(id)->palette().color(QPalette::Base); }

  dor32_win* w = nullptr;
  uint8_t section_avant[c_e::taille];
  uint8_t octet_43_avant = 0;
};

TEST_F(CnfExch, NewProjectShowsFirstEntriesAndTheMachineAddress) {
  ouvre([](cnf_exch& d) {
    EXPECT_EQ(d.windowTitle(), "Configuration Echanges");
    for (int id : {EX_CARTE_BINAIRE, EX_PILOTE, EX_CIBLE, EX_PORT, EX_VITESSE, EX_CHOIX_ADRESSE})
      EXPECT_EQ(combo(d, id)->currentIndex(), 0) << id;
    // The driver combo lists 13 entries.
    EXPECT_EQ(combo(d, EX_PILOTE)->count(), 13);
    EXPECT_EQ(champ(d, EX_SYMBOLE_EMIS)->text(), "");
    // The local address field is filled from the machine's own IPv4 address at opening.
    EXPECT_EQ(champ(d, EX_IP_LOCALE)->text().toStdString(), platform::local_ipv4_address());
    EXPECT_FALSE(combo(d, EX_CIBLE)->isEnabled()) << "no driver";
    // Choosing driver 1 enables the target combo, so target index 2 can then be set.
    choisit(d, EX_PILOTE, 1);
    choisit(d, EX_CIBLE, 2);
    // The picture is saved in the build folder to be looked at by eye.
    d.grab().save(QString(DOSSIER_CONSTRUCTION) + "/cnf_exch.png");
    clique(d, cnf_exch::id_annuler);
  });
  EXPECT_TRUE(intacte()) << "the address looked up is not stored on Cancel";
}

// The driver step seen through the widgets, one row per driver and target.
TEST_F(CnfExch, DriverAndTargetRelabelAndEnable) {
  // Each row gives a driver index, a target index, the three label texts and the first port entry
  // expected after choosing them, and whether the block field, port combo and speed combo are
  // enabled.
  struct cas {
    int d, t;
    const char *bloc, *adresse, *essais, *premier_port;
    bool bloc_actif, port_actif, vitesse_active;
  } table[] = {
      {1, 0, "", "First PLC Word Number", "Retries", "Default", false, true, true},
      {1, 4, "", "Modbus address access", "Delay before retry (s)", "TCP502", false, true, false},
      {3, 2, "File number Nx", "First PLC Word Number", "Retries", "Default", true, true, true},
      {5, 0, "File number Nx", "First PLC Word Number", "Retries", "Default", true, false, false},
      {7, 0, "DBx number", "First PLC Word Number", "Retries", "Default", false, false, false},
      {10, 0, "DBx number", "First PLC Word Number", "Delay before retry (s)", "TCP102", true, true, false},
      {11, 0, "Ethernet Module", "Ethernet Module", "Delay before retry (s)", "TCP44818", false, true, false},
  };
  ouvre([&](cnf_exch& d) {
    // The rows run in one dialog in order, so each choice starts from the previous row's state.
    // The port combo goes back to index 0 after every change.
    for (const cas& c : table) {
      choisit(d, EX_PILOTE, c.d);
      choisit(d, EX_CIBLE, c.t);
      const std::string nom = std::to_string(c.d) + "/" + std::to_string(c.t);
      EXPECT_EQ(libelle(d, EX_LIBELLE_BLOC_EMIS), c.bloc) << nom;
      EXPECT_EQ(libelle(d, EX_LIBELLE_ADRESSE_RECUS), c.adresse) << nom;
      EXPECT_EQ(libelle(d, EX_LIBELLE_ESSAIS), c.essais) << nom;
      EXPECT_EQ(combo(d, EX_PORT)->itemText(0), c.premier_port) << nom;
      EXPECT_EQ(combo(d, EX_PORT)->currentIndex(), 0) << nom;
      EXPECT_EQ(d.controle(EX_BLOC_EMIS)->isEnabled(), c.bloc_actif) << nom;
      EXPECT_EQ(combo(d, EX_PORT)->isEnabled(), c.port_actif) << nom;
      EXPECT_EQ(combo(d, EX_VITESSE)->isEnabled(), c.vitesse_active) << nom;
    }
    EXPECT_EQ(champ(d, EX_BLOC_EMIS)->text(), "") << "EIP-SERVER empties the block numbers";
    clique(d, cnf_exch::id_annuler);
  });
  EXPECT_TRUE(intacte()) << "S7 target 0 wrote its block numbers into the copy only";
}

TEST_F(CnfExch, OkStoresTheControlsAndCancelLeavesEveryByte) {
  // Every control is moved away from its opening value, and text fields are filled through tape so
  // their input handling applies.
  auto change = [](cnf_exch& d) {
    choisit(d, EX_PILOTE, 3);
    choisit(d, EX_CIBLE, 2);
    choisit(d, EX_PORT, 1);
    choisit(d, EX_VITESSE, 3);
    choisit(d, EX_CHOIX_ADRESSE, 2);
    choisit(d, EX_CARTE_BINAIRE, 2);
    tape(d, EX_ENTREES_AUTOMATE, "4");
    tape(d, EX_MOTS_EMIS, "8");
    tape(d, EX_BLOC_EMIS, "-7");
    tape(d, EX_SYMBOLE_EMIS, "count");
    tape(d, EX_IP_LOCALE, "10.0.0.1");
    clique(d, EX_PERMUTE_ANA_EMIS);
  };
  // The same changes are tried with Cancel and then with Escape before the OK run.
  ouvre([&](cnf_exch& d) {
    change(d);
    clique(d, cnf_exch::id_annuler);
  });
  EXPECT_TRUE(intacte());
  ouvre([&](cnf_exch& d) {
    change(d);
    d.reject();
  });
  EXPECT_TRUE(intacte()) << "Escape";

  ouvre([&](cnf_exch& d) {
    change(d);
    EXPECT_EQ(champ(d, EX_SYMBOLE_EMIS)->text(), "COUNT") << "typed in upper case";
    clique(d, cnf_exch::id_ok);
  });
  const c_e& e = echanges(projet().bloc);
  EXPECT_EQ(e.mot(c_e::PILOTE), 3);
  EXPECT_EQ(e.mot(c_e::CIBLE), 2);
  EXPECT_EQ(e.mot(c_e::PORT), 1);
  EXPECT_EQ(e.mot(c_e::VITESSE), 3);
  EXPECT_EQ(e.mot(c_e::CARTE_BINAIRE), 2);
  EXPECT_EQ(e.mot(c_e::ENTREES_AUTOMATE), 4);
  EXPECT_EQ(e.mot(c_e::MOTS_EMIS), 8);
  EXPECT_EQ(e.mot_signe(c_e::BLOC_EMIS), -7);
  // The typed symbol resolves to COUNT's type and index 24.
  EXPECT_EQ(e.mot_signe(c_e::TYPE_VARIABLE_EMISE), ENTIER);
  EXPECT_EQ(e.mot_signe(c_e::INDEX_VARIABLE_EMISE), 24);
  // The received symbol was left empty, so it stores aucune_variable.
  EXPECT_EQ(e.mot_signe(c_e::TYPE_VARIABLE_RECUE), c_e::aucune_variable);
  EXPECT_EQ(e.texte(c_e::IP_LOCALE), "10.0.0.1");
  // One click on the analog swap box stores permute_analogiques in the PERMUTE_EMIS byte.
  EXPECT_EQ(e.octet(c_e::PERMUTE_EMIS), c_e::permute_analogiques);
  // Byte 43, outside the section, also takes the value 2.
  EXPECT_EQ(projet().bloc[43], 2);
  EXPECT_EQ(std::memcmp(section_avant + c_e::TEXTES_LIBRES, e.octets + c_e::TEXTES_LIBRES,
                        c_e::TEXTE_CIBLE - c_e::TEXTES_LIBRES), 0)
      << "the unused texts go through unchanged";

  // Reopened and confirmed at once: the same bytes.
  garde();
  ouvre([](cnf_exch& d) {
    EXPECT_EQ(combo(d, EX_PORT)->currentIndex(), 1) << "the stored port shows again";
    EXPECT_EQ(champ(d, EX_SYMBOLE_EMIS)->text(), "COUNT");
    clique(d, cnf_exch::id_ok);
  });
  EXPECT_TRUE(intacte());
}

TEST_F(CnfExch, RefusedFieldsWarnAndKeepTheDialogOpen) {
  ouvre([this](cnf_exch& d) {
    // Driver 3 is chosen first so the received fields are live.
    choisit(d, EX_PILOTE, 3);
    // 99999 exceeds 65535, and LAMP is a bit, not an integer or real variable.
    tape(d, EX_MOTS_RECUS, "99999");
    tape(d, EX_SYMBOLE_RECU, "LAMP");
    clique(d, cnf_exch::id_ok);
    EXPECT_TRUE(d.isVisible());
    // One box per refused field, in the order words first, then symbol.
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].texte, "Words amount (16 bits): a number from 0 to 65535");
    EXPECT_EQ(boites[1].texte, "First numeric variable (symbol): the symbol of an integer or real variable");
    EXPECT_EQ(boites[0].titre, "Configuration Error");
    EXPECT_TRUE(intacte());
    clique(d, cnf_exch::id_annuler);
  });
  EXPECT_TRUE(intacte());
}

TEST_F(CnfExch, SymbolFieldsTurnYellowForAUsedNumericVariable) {
  ouvre([](cnf_exch& d) {
    // The field's opening background is kept as the grey reference.
    const QColor gris = fond(d, EX_SYMBOLE_EMIS);
    choisit(d, EX_PILOTE, 3);
    tape(d, EX_SYMBOLE_EMIS, "COUNT");
    EXPECT_EQ(fond(d, EX_SYMBOLE_EMIS), gris) << "no words sent yet";
    tape(d, EX_MOTS_EMIS, "2");
    // The field turns yellow once the words sent are nonzero and the symbol names a numeric
    // variable.
    EXPECT_EQ(fond(d, EX_SYMBOLE_EMIS), QColor(255, 255, 0));
    tape(d, EX_SYMBOLE_EMIS, "LAMP");
    EXPECT_EQ(fond(d, EX_SYMBOLE_EMIS), gris) << "a bit stays grey";
    clique(d, cnf_exch::id_annuler);
  });
}

TEST_F(CnfExch, WhileRunningOnlyTheSymbolsStayLive) {
  projet().etat = etat_run::en_marche;
  ouvre([](cnf_exch& d) {
    for (int id : {EX_CARTE_BINAIRE, EX_PILOTE, EX_VITESSE, EX_CHOIX_ADRESSE})
      EXPECT_FALSE(d.controle(id)->isEnabled()) << id;
    // The word count and the binary swap box are disabled as well.
    for (int id : {EX_MOTS_EMIS, EX_PERMUTE_BIN_EMIS}) EXPECT_FALSE(d.controle(id)->isEnabled()) << id;
    clique(d, cnf_exch::id_annuler);
  });
  // The edition state is restored before the section is compared.
  projet().etat = etat_run::edition;
  EXPECT_TRUE(intacte());
}

}  // namespace
