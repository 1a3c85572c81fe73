/*
 * Checks formulaire_echanges, a form model for the exchange settings built over a config_echanges
 * section. The form works on a copy of the section. choisit, tape, coche and quitte change that
 * copy and recompute labels, lists, enabled states and field colours. verifie lists refused
 * fields, and enregistre writes the copy back together with the address choice byte. The tests
 * drive it by control identifier, with no window involved.
 */
#include "shell/configuration/formulaire_echanges.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/local_address.h"
#include "shell/codec/symboles.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_essai.h"

namespace {

using c_e = config_echanges;

class FormulaireEchanges : public ProjetEssai {
 protected:
  // The section starts zeroed, with no variable chosen for either direction. The three symbols
  // give the symbol fields an integer, a real and a bit to find.
  void SetUp() override {
    ProjetEssai::SetUp();
    std::memset(section.octets, 0, sizeof section.octets);
    section.mot_signe(c_e::TYPE_VARIABLE_EMISE, c_e::aucune_variable);
    section.mot_signe(c_e::TYPE_VARIABLE_RECUE, c_e::aucune_variable);
    fiche_projet(ENTIER, 24).symbole("COUNT");
    fiche_projet(REEL, 3).symbole("LEVEL");
    fiche_projet(BIT, 7).symbole("LAMP");
  }
  // The last argument is the machine address shown when the section holds no local IP.
  formulaire_echanges ouvre(bool en_marche = false) { return formulaire_echanges(section, 0, en_marche, "10.1.2.3"); }
  // Chooses a driver and then a target. Choosing a driver recomputes the target list first, so the
  // target index refers to that driver's list.
  static formulaire_echanges& pilote(formulaire_echanges& f, int d, int t) {
    f.choisit(EX_PILOTE, d);
    f.choisit(EX_CIBLE, t);
    return f;
  }
  c_e section;
};

TEST_F(FormulaireEchanges, NewProjectOpensOnFirstEntriesWithTheMachineAddress) {
  formulaire_echanges f = ouvre();
  for (int id : {EX_CARTE_BINAIRE, EX_CARTE_ANALOGIQUE, EX_FORMAT_ANALOGIQUE, EX_PILOTE, EX_CIBLE, EX_PORT,
                 EX_VITESSE, EX_FORMAT_TRAME, EX_CHOIX_ADRESSE, EX_PREMIER_BINAIRE_EMIS, EX_PREMIER_BINAIRE_RECU})
    EXPECT_EQ(f.controle(id).selection, 0) << id;
  EXPECT_EQ(f.controle(EX_SYMBOLE_EMIS).texte, "");
  EXPECT_EQ(f.controle(EX_SYMBOLE_RECU).texte, "");
  EXPECT_EQ(f.controle(EX_IP_LOCALE).texte, "10.1.2.3");
  // The machine address goes into the form's copy only; the section keeps an empty local IP until
  // enregistre.
  EXPECT_EQ(f.copie().texte(c_e::IP_LOCALE), "10.1.2.3") << "the copy, not the section";
  EXPECT_EQ(section.texte(c_e::IP_LOCALE), "");
  // Driver 0 is a serial driver, so the port list holds six serial entries.
  EXPECT_EQ(f.controle(EX_PORT).entrees.size(), 6u) << "the serial list after the driver step";
}

TEST_F(FormulaireEchanges, DriverAndTargetSetLabelsEnablesAndPorts) {
  // Every control whose enabled state the table checks; any not listed as inactif for a case must
  // be enabled.
  const int champs[] = {EX_ADRESSE_CIBLE, EX_DELAI, EX_BLOC_EMIS, EX_BLOC_RECUS, EX_ADRESSE_EMIS, EX_ADRESSE_RECUS,
                        EX_SYMBOLE_EMIS, EX_CIBLE, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME};
  struct cas {
    int d, t;
    const char *periode, *essais, *bloc, *adresse;
    const char* cible;  // what 1124 shows
    const char* premier_port;
    // For one driver and target: the period, retries, block and address labels, the target address
    // text, the first port entry, and the controls that must be disabled.
    std::vector<int> inactifs;
  } table[] = {
      {0, 0, "Exchange period (ms)", "Delay before retry (s)", "", "", "0", "Default",
       {EX_ADRESSE_CIBLE, EX_DELAI, EX_BLOC_EMIS, EX_BLOC_RECUS, EX_ADRESSE_EMIS, EX_ADRESSE_RECUS, EX_SYMBOLE_EMIS,
        EX_CIBLE, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {1, 0, "Exchange period (ms)", "Retries", "", "First PLC Word Number", "0", "Default",
       {EX_BLOC_EMIS, EX_BLOC_RECUS}},
      {1, 1, "Exchange period (ms)", "Delay before retry (s)", "", "First PLC Word Number", "A.B.C.D", "TCP502",
       {EX_BLOC_EMIS, EX_BLOC_RECUS, EX_VITESSE, EX_FORMAT_TRAME}},
      {1, 4, "Connexion timeout (s)", "Delay before retry (s)", "", "Modbus address access", "A.B.C.D", "TCP502",
       {EX_BLOC_EMIS, EX_BLOC_RECUS, EX_VITESSE, EX_FORMAT_TRAME}},
      {2, 1, "Exchange period (ms)", "Retries", "", "First PLC Word Number", "0", "Default",
       {EX_BLOC_EMIS, EX_BLOC_RECUS}},
      {3, 2, "Exchange period (ms)", "Retries", "File number Nx", "First PLC Word Number", "0", "Default", {}},
      {4, 1, "Exchange period (ms)", "Retries", "DBx number", "First PLC Word Number", "0", "Default",
       {EX_ADRESSE_CIBLE}},
      {5, 0, "Exchange period (ms)", "Retries", "File number Nx", "First PLC Word Number", "TANDORIL", "Default",
       {EX_DELAI, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {6, 0, "Exchange period (ms)", "Retries", "Card number", "First DB Word Number", "0", "Default",
       {EX_ADRESSE_CIBLE, EX_DELAI, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {7, 0, "Exchange period (ms)", "Retries", "DBx number", "First PLC Word Number", "0", "Default",
       {EX_BLOC_EMIS, EX_BLOC_RECUS, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {7, 1, "Exchange period (ms)", "Retries", "DBx number", "First PLC Word Number", "0", "Default",
       {EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {8, 0, "Exchange period (ms)", "Retries", "Tag Name", "First PLC Word Number", "", "Default",
       {EX_DELAI, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {8, 5, "Exchange period (ms)", "Retries", "Tag Name", "First PLC Word Number", "", "Default",
       {EX_DELAI, EX_ADRESSE_EMIS, EX_ADRESSE_RECUS, EX_PORT, EX_VITESSE, EX_FORMAT_TRAME}},
      {9, 3, "Exchange period (ms)", "Delay before retry (s)", "File number Nx", "First PLC Word Number", "A.B.C.D",
       "TCP44818", {EX_VITESSE, EX_FORMAT_TRAME}},
      {10, 0, "Exchange period (ms)", "Delay before retry (s)", "DBx number", "First PLC Word Number", "A.B.C.D",
       "TCP102", {EX_VITESSE, EX_FORMAT_TRAME}},
      {11, 0, "Connexion timeout (s)", "Delay before retry (s)", "Ethernet Module", "Ethernet Module", "A.B.C.D",
       "TCP44818", {EX_BLOC_EMIS, EX_BLOC_RECUS, EX_ADRESSE_EMIS, EX_ADRESSE_RECUS, EX_VITESSE, EX_FORMAT_TRAME}},
      {12, 3, "Exchange period (ms)", "Delay before retry (s)", "Tag Name", "First PLC Word Number", "A.B.C.D",
       "TCP44818", {EX_VITESSE, EX_FORMAT_TRAME}},
  };
  for (const cas& c : table) {
    formulaire_echanges f = ouvre();
    pilote(f, c.d, c.t);
    const std::string nom = "driver " + std::to_string(c.d) + " target " + std::to_string(c.t);
    EXPECT_EQ(f.controle(EX_CIBLE).selection, c.t) << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_CIBLE).texte, "Target address") << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_PERIODE).texte, c.periode) << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_DELAI).texte, "Exchange timeout (ms)") << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_ESSAIS).texte, c.essais) << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_BLOC_EMIS).texte, c.bloc) << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_BLOC_RECUS).texte, c.bloc) << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_ADRESSE_EMIS).texte, c.adresse) << nom;
    EXPECT_EQ(f.controle(EX_LIBELLE_ADRESSE_RECUS).texte, c.adresse) << nom;
    EXPECT_EQ(f.controle(EX_ADRESSE_CIBLE).texte, c.cible) << nom;
    const etat_controle& port = f.controle(EX_PORT);
    ASSERT_FALSE(port.entrees.empty());
    EXPECT_EQ(port.entrees[0], c.premier_port) << nom;
    // TCP drivers list five ports and serial ones six, and the port selection starts at 0 in both.
    EXPECT_EQ(port.entrees.size(), std::string(c.premier_port).starts_with("TCP") ? 5u : 6u) << nom;
    EXPECT_EQ(port.selection, 0) << nom;
    for (int id : champs) {
      const bool inactif = std::find(c.inactifs.begin(), c.inactifs.end(), id) != c.inactifs.end();
      EXPECT_EQ(f.controle(id).actif, !inactif) << nom << " control " << id;
    }
    const bool serie_off = !f.controle(EX_VITESSE).actif;
    // A disabled speed control still shows an entry: 115200 for driver 0 and "Default" for the
    // others.
    if (serie_off) {
      EXPECT_EQ(f.controle(EX_VITESSE).entrees[static_cast<size_t>(f.controle(EX_VITESSE).selection)], c.d == 0 ? "115200" : "Default") << nom;
    }
  }
}

TEST_F(FormulaireEchanges, TcpPortsListTheFiveFromTheBasePort) {
  formulaire_echanges f = ouvre();
  pilote(f, 1, 4);
  // The five TCP ports run on from the base port, here 502 to 506.
  EXPECT_EQ(f.controle(EX_PORT).entrees,
            (std::vector<std::string>{"TCP502", "TCP503", "TCP504", "TCP505", "TCP506"}));
  // Going back to target 0 brings the serial list back and resets the selection to 0.
  f.choisit(EX_CIBLE, 0);
  EXPECT_EQ(f.controle(EX_PORT).entrees.front(), "Default") << "the serial list comes back";
  EXPECT_EQ(f.controle(EX_PORT).selection, 0);
}

TEST_F(FormulaireEchanges, OnlyTheFirstStepShowsTheStoredPort) {
  section.mot(c_e::PILOTE, 3);
  section.mot(c_e::CIBLE, 2);
  // The stored port is used only when the form opens; any later change of target starts the port
  // again at 0.
  section.mot(c_e::PORT, 4);
  formulaire_echanges f = ouvre();
  EXPECT_EQ(f.controle(EX_CIBLE).selection, 2);
  EXPECT_EQ(f.controle(EX_PORT).selection, 4);
  f.choisit(EX_CIBLE, 1);
  EXPECT_EQ(f.controle(EX_PORT).selection, 0) << "a new target resets the port";
  // Leaving a field with driver and target unchanged only repaints, so the reset port stays at 0.
  f.quitte(EX_SYMBOLE_EMIS);
  EXPECT_EQ(f.controle(EX_PORT).selection, 0) << "an unchanged driver and target only repaint";
  EXPECT_EQ(ouvre().controle(EX_PORT).selection, 4) << "reopened: the stored port again";
}

TEST_F(FormulaireEchanges, StoredIndexesBeyondTheListsSelectNothingButTargetAndFormat) {
  // Stored indexes past the end of their lists are handled differently. The binary card selects
  // nothing (-1), while the target and the analog format fall back to 0.
  section.mot(c_e::CARTE_BINAIRE, 40);
  section.mot(c_e::PILOTE, 2);
  section.mot(c_e::CIBLE, 9);
  section.mot(c_e::CARTE_ANALOGIQUE, 1);
  section.mot(c_e::FORMAT_ANALOGIQUE, 8);
  formulaire_echanges f = ouvre();
  EXPECT_EQ(f.controle(EX_CARTE_BINAIRE).selection, -1);
  EXPECT_EQ(f.controle(EX_CIBLE).selection, 0);
  EXPECT_EQ(f.controle(EX_FORMAT_ANALOGIQUE).selection, 0);
  // The format list still holds eight entries, so the stored index 8 is one past the end.
  EXPECT_EQ(f.controle(EX_FORMAT_ANALOGIQUE).entrees.size(), 8u);
}

TEST_F(FormulaireEchanges, S7DriverTargetZeroWritesOneIntoTheCopyOnly) {
  section.mot_signe(c_e::BLOC_EMIS, 12);
  section.mot_signe(c_e::BLOC_RECUS, 13);
  formulaire_echanges f = ouvre();
  // Driver 7 with target 0 writes 1 into both block fields and into the copy, whatever the section
  // held.
  pilote(f, 7, 0);
  EXPECT_EQ(f.controle(EX_BLOC_EMIS).texte, "1");
  EXPECT_EQ(f.controle(EX_BLOC_RECUS).texte, "1");
  EXPECT_EQ(f.copie().mot_signe(c_e::BLOC_EMIS), 1);
  EXPECT_EQ(section.mot_signe(c_e::BLOC_EMIS), 12) << "nothing reaches the section before OK";
}

TEST_F(FormulaireEchanges, UsbCardsForceTheAnalogCardAndRelabelTheAddress) {
  formulaire_echanges f = ouvre();
  // Binary card 9 forces analog card 3 and card 10 forces card 4, both disabled. The analog format
  // list shrinks to the single entry "FB Mode".
  f.choisit(EX_CARTE_BINAIRE, 9);
  EXPECT_EQ(f.controle(EX_CARTE_ANALOGIQUE).selection, 3);
  EXPECT_FALSE(f.controle(EX_CARTE_ANALOGIQUE).actif);
  EXPECT_EQ(f.controle(EX_FORMAT_ANALOGIQUE).entrees, std::vector<std::string>{"FB Mode"});
  EXPECT_EQ(f.controle(EX_LIBELLE_CARTE).texte, "Period (ms)");
  EXPECT_EQ(f.controle(EX_ENTREES_AUTOMATE).texte, "1");
  EXPECT_TRUE(f.controle(EX_ENTREES_AUTOMATE).actif);
  EXPECT_FALSE(f.controle(EX_ADRESSE_CARTE_ANALOGIQUE).actif);
  f.choisit(EX_CARTE_BINAIRE, 10);
  EXPECT_EQ(f.controle(EX_CARTE_ANALOGIQUE).selection, 4);
  EXPECT_FALSE(f.controle(EX_ENTREES_AUTOMATE).actif);
  // Card 10 shows a label without the space and disables the inputs field that card 9 enables.
  EXPECT_EQ(f.controle(EX_LIBELLE_CARTE).texte, "Period(ms)");
  f.choisit(EX_CARTE_BINAIRE, 0);
  EXPECT_FALSE(f.controle(EX_ADRESSE_CARTE_BINAIRE).actif);
  EXPECT_TRUE(f.controle(EX_CARTE_ANALOGIQUE).actif);
  // Analog card 5 enables the format but disables its address, which then shows "0".
  f.choisit(EX_CARTE_ANALOGIQUE, 5);
  EXPECT_TRUE(f.controle(EX_FORMAT_ANALOGIQUE).actif);
  EXPECT_FALSE(f.controle(EX_ADRESSE_CARTE_ANALOGIQUE).actif);
  EXPECT_EQ(f.controle(EX_ADRESSE_CARTE_ANALOGIQUE).texte, "0");
}

TEST_F(FormulaireEchanges, WhileRunningOnlySymbolsAndAddressStayLive) {
  section.mot(c_e::PILOTE, 4);
  // While running, only the two symbol fields, the retries and the local IP stay enabled.
  formulaire_echanges f = ouvre(true);
  for (int id = EX_CARTE_BINAIRE; id <= EX_FORMAT_TRAME; ++id) EXPECT_FALSE(f.controle(id).actif) << id;
  for (int id = EX_ENTREES_AUTOMATE; id <= EX_ADRESSE_RECUS; ++id) EXPECT_FALSE(f.controle(id).actif) << id;
  for (int id : {EX_CHOIX_ADRESSE, EX_PERMUTE_BIN_EMIS, EX_PREMIER_BINAIRE_EMIS}) EXPECT_FALSE(f.controle(id).actif) << id;
  for (int id : {EX_SYMBOLE_EMIS, EX_SYMBOLE_RECU, EX_ESSAIS, EX_IP_LOCALE}) EXPECT_TRUE(f.controle(id).actif) << id;
  // A card choice while running is ignored, so the analog card keeps its stored selection 0.
  f.choisit(EX_CARTE_BINAIRE, 9);
  EXPECT_EQ(f.controle(EX_CARTE_ANALOGIQUE).selection, 0) << "card changes have no effect";
}

TEST_F(FormulaireEchanges, SymbolFieldTurnsYellowWithoutWritingOrJournalling) {
  capture_journal journal;
  // dernier_symbole is reset so that the end of the test can show that colouring never writes it.
  dernier_symbole = {};
  section.mot(c_e::PILOTE, 3);
  formulaire_echanges f = ouvre();
  f.tape(EX_SYMBOLE_EMIS, "COUNT");
  f.tape(EX_MOTS_EMIS, "4");
  // A symbol field turns yellow only when it names an integer or real variable, a driver is chosen
  // and its word count is not 0.
  EXPECT_TRUE(f.fond_jaune(EX_SYMBOLE_EMIS));
  f.choisit(EX_PILOTE, 0);
  EXPECT_FALSE(f.fond_jaune(EX_SYMBOLE_EMIS)) << "no driver";
  f.choisit(EX_PILOTE, 3);
  f.tape(EX_MOTS_EMIS, "0");
  EXPECT_FALSE(f.fond_jaune(EX_SYMBOLE_EMIS)) << "no words sent";
  f.tape(EX_MOTS_RECUS, "2");
  // A bit variable, an unknown name and a misplaced '#' all leave the field uncoloured.
  for (const char* texte : {"LAMP", "NOPE", "A#B"}) {
    f.tape(EX_SYMBOLE_RECU, texte);
    EXPECT_FALSE(f.fond_jaune(EX_SYMBOLE_RECU)) << texte;
  }
  f.tape(EX_SYMBOLE_RECU, "LEVEL");
  EXPECT_TRUE(f.fond_jaune(EX_SYMBOLE_RECU));
  EXPECT_TRUE(journal.lignes().empty()) << "repaints journal nothing";
  EXPECT_EQ(dernier_symbole.type, 128);
}

TEST_F(FormulaireEchanges, StoringKeepsTheUnusedTextsAndWritesEveryControl) {
  // Each byte of the free texts gets i * 7 truncated to a byte, so any write into that range would
  // show.
  for (size_t i = c_e::TEXTES_LIBRES; i < c_e::TEXTE_CIBLE; ++i) section.octets[i] = static_cast<uint8_t>(i * 7);
  section.mot(c_e::PILOTE, 9);
  section.mot(c_e::VITESSE, 10);  // the "Default" entries a TCP driver shows
  section.mot(c_e::FORMAT_TRAME, 3);
  section.texte(c_e::IP_LOCALE, "192.168.0.4");
  section.texte(c_e::TEXTE_CIBLE, "192.168.0.77");
  section.mot_signe(c_e::TYPE_VARIABLE_EMISE, ENTIER);
  section.mot_signe(c_e::INDEX_VARIABLE_EMISE, 24);
  const c_e avant = section;
  // The address choice byte is passed separately and written back by enregistre.
  uint8_t choix = 2;

  formulaire_echanges f(section, choix, false, "10.1.2.3");
  EXPECT_TRUE(f.verifie().empty());
  c_e apres = section;
  f.enregistre(apres, choix);
  EXPECT_EQ(choix, 2);
  // Opening the form and storing it again leaves the section byte for byte as it was.
  EXPECT_EQ(std::memcmp(apres.octets, avant.octets, sizeof avant.octets), 0) << "a round trip changes nothing";

  f.tape(EX_SYMBOLE_RECU, "LEVEL");
  f.tape(EX_MOTS_EMIS, "12");
  f.tape(EX_BLOC_EMIS, "-3");
  f.tape(EX_ADRESSE_CIBLE, "10.0.0.9");
  f.coche(EX_PERMUTE_ANA_RECUS, true);
  f.choisit(EX_CHOIX_ADRESSE, 3);
  f.choisit(EX_PORT, 2);
  ASSERT_TRUE(f.verifie().empty());
  f.enregistre(apres, choix);
  // The address choice selected on the form, 3, replaces the stored choice.
  EXPECT_EQ(choix, 3);
  // The received symbol LEVEL is stored as its kind and index, REEL and 3.
  EXPECT_EQ(apres.mot_signe(c_e::TYPE_VARIABLE_RECUE), REEL);
  EXPECT_EQ(apres.mot_signe(c_e::INDEX_VARIABLE_RECUE), 3);
  EXPECT_EQ(apres.mot(c_e::MOTS_EMIS), 12);
  EXPECT_EQ(apres.mot_signe(c_e::BLOC_EMIS), -3);
  EXPECT_EQ(apres.texte(c_e::TEXTE_CIBLE), "10.0.0.9");
  // Ticking the analog swap writes the permute_analogiques value into the received swap byte.
  EXPECT_EQ(apres.octet(c_e::PERMUTE_RECUS), c_e::permute_analogiques);
  EXPECT_EQ(apres.mot(c_e::PORT), 2);
  // The free texts are still untouched after the edits.
  EXPECT_EQ(std::memcmp(apres.octets + c_e::TEXTES_LIBRES, avant.octets + c_e::TEXTES_LIBRES,
                        c_e::TEXTE_CIBLE - c_e::TEXTES_LIBRES), 0);
}

TEST_F(FormulaireEchanges, PlaceholdersAreNotStored) {
  section.mot(c_e::PILOTE, 5);
  formulaire_echanges f = ouvre();
  // Driver 5 shows "TANDORIL" in the target address, but an untouched placeholder is stored as an
  // empty text.
  EXPECT_EQ(f.controle(EX_ADRESSE_CIBLE).texte, "TANDORIL");
  uint8_t choix = 0;
  c_e apres = section;
  f.enregistre(apres, choix);
  EXPECT_EQ(apres.texte(c_e::TEXTE_CIBLE), "");
  f.choisit(EX_PILOTE, 9);
  // "A.B.C.D", the TCP placeholder, is stored as an empty text too.
  EXPECT_EQ(f.controle(EX_ADRESSE_CIBLE).texte, "A.B.C.D");
  f.enregistre(apres, choix);
  EXPECT_EQ(apres.texte(c_e::TEXTE_CIBLE), "");
}

TEST_F(FormulaireEchanges, RefusedFieldsAreNamedByTheirLabels) {
  formulaire_echanges f = ouvre();
  f.choisit(EX_PILOTE, 3);
  f.tape(EX_MOTS_EMIS, "70000");
  f.tape(EX_BLOC_RECUS, "x");
  f.tape(EX_SYMBOLE_EMIS, "LAMP");
  // Errors come in control order, each with its label and the allowed bounds. 70000 is above 65535
  // words, and "x" is not a number in the block field, whose minimum is -32768. LAMP is a bit
  // variable, not allowed there, and gives a SYMBOLE error.
  const std::vector<erreur_echange> e = f.verifie();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].id, EX_MOTS_EMIS);
  EXPECT_EQ(e[0].libelle, "Words amount (16 bits)");
  EXPECT_EQ(e[0].maximum, 65535);
  EXPECT_EQ(e[1].id, EX_BLOC_RECUS);
  EXPECT_EQ(e[1].libelle, "File number Nx");
  EXPECT_EQ(e[1].minimum, -32768);
  EXPECT_EQ(e[2].genre, erreur_echange::SYMBOLE);
}

}  // namespace
