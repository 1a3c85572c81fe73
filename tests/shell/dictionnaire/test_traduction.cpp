/*
 * Checks label translation and the dictionary export and import. traduit_application rewrites
 * object labels on every synoptic page from one dictionary language to another and updates
 * programme().langue. traduit_pour_run and retraduit_apres_run switch between the header's
 * creation and run languages. collecte_libelles adds object labels to the dictionary, and
 * exporte_dictionnaire and importe_dictionnaire go through the text file. The fixture uses a
 * project from ProjetTest and empties its dictionary before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/dictionnaire/echange_dictionnaire.h"
#include "shell/dictionnaire/fichier_dictionnaire.h"
#include "shell/dictionnaire/traduction.h"
#include "shell/dictionnaire/traduction_run.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/champs_objet.h"
#include "tests/shell/journal_capture.h"
#include "tests/shell/projet_test.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"

namespace {

using objet = champs_objet<taille_objet_graphique>;

class Traduction : public ProjetTest {
 protected:
  void SetUp() override {
    ProjetTest::SetUp();
    projet().dico.vide();
    projet().dico.editeur_unicode("");
  }
  void TearDown() override {
    projet().dico.vide();
    ProjetTest::TearDown();
  }
  // Objects placed so far on each page, so pose fills the next free slot of that page.
  int poses[nombre_pages_synoptique] = {};
  // Views the bytes at the object's address in the project block as graphic object fields.
  objet& o(int page, int i) { return *reinterpret_cast<objet*>(adresse_objet(projet().bloc, page, i)); }
  void pose(int page, int16_t type, std::u16string_view libelle) {
    objet& x = o(page, poses[page]++);
    x.type_objet(type);
    x.libelle(libelle);
  }
  // Two languages and two words; "Stop" has no French form.
  void anglais_francais() {
    dictionnaire& d = projet().dico;
    d.nombre_langues(2);
    d.code_langue(0, "EN");
    d.code_langue(1, "FR");
    d.nombre_mots(2);
    d.mot(0, 0, u"Start");
    d.mot(1, 0, u"D\u00E9marrer");
    d.mot(0, 1, u"Stop");
  }
};

TEST_F(Traduction, LabelsGoToTheOtherLanguageAndBack) {
  anglais_francais();
  pose(0, 700, u"Start");
  pose(0, 1501, u"Start");
  pose(15, 105, u"Stop");
  pose(15, 702, u"Start");
  capture_journal journal;
  programme().langue = "EN";
  // The last argument means running: labels and programme().langue change but the header's
  // creation language does not.
  EXPECT_TRUE(traduit_application("EN", "FR", true));
  EXPECT_EQ(o(0, 0).libelle(), u"D\u00E9marrer");
  EXPECT_EQ(o(0, 1).libelle(), u"Start") << "types 1501 to 1503 keep their label";
  EXPECT_EQ(o(15, 0).libelle(), u"Stop") << "no French word: the label stays";
  EXPECT_EQ(o(15, 1).libelle(), u"D\u00E9marrer");
  EXPECT_EQ(programme().langue, "FR");
  EXPECT_EQ(entete(projet().bloc).langue_creation(), "??") << "running: the header keeps its language";

  EXPECT_TRUE(traduit_application("FR", "EN", true));
  EXPECT_EQ(o(0, 0).libelle(), u"Start");
  EXPECT_EQ(o(15, 1).libelle(), u"Start");
  EXPECT_EQ(programme().langue, "EN");
  // EN to FR succeeds, then FR to FR fails, so the whole expression is false and the language ends
  // as FR.
  EXPECT_FALSE(traduit_application("EN", "FR", true) && traduit_application("FR", "FR", true));

  const auto lignes = journal.lignes();
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes[0].titre, "APP Translation");
  EXPECT_EQ(lignes[0].texte, "From EN to FR");
}

TEST_F(Traduction, NothingHappensWithoutBothLanguages) {
  anglais_francais();
  pose(0, 700, u"Start");
  capture_journal journal;
  programme().langue = "EN";
  EXPECT_FALSE(traduit_application("??", "FR", true));
  EXPECT_FALSE(traduit_application("EN", "EN", true));
  EXPECT_FALSE(traduit_application("EN", "DE", true));
  EXPECT_EQ(o(0, 0).libelle(), u"Start");
  EXPECT_EQ(programme().langue, "EN");
  const auto lignes = journal.lignes();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Language EN or DE not found");
  projet().dico.nombre_langues(1);
  EXPECT_FALSE(traduit_application("EN", "FR", true)) << "one language";
}

TEST_F(Traduction, RunShowsTheRunLanguageAndStopTheEditOne) {
  anglais_francais();
  pose(3, 701, u"Start");
  entete(projet().bloc).langue_creation("EN");
  entete(projet().bloc).langue_run("FR");
  programme().langue = "EN";
  capture_journal journal;
  // Translates from the creation language EN to the run language FR. retraduit_apres_run goes
  // back, and a second call has nothing left to undo.
  traduit_pour_run();
  EXPECT_EQ(o(3, 0).libelle(), u"D\u00E9marrer");
  EXPECT_EQ(programme().langue, "FR");
  retraduit_apres_run();
  EXPECT_EQ(o(3, 0).libelle(), u"Start");
  EXPECT_EQ(programme().langue, "EN");
  retraduit_apres_run();
  EXPECT_EQ(programme().langue, "EN") << "a second Stop translates nothing";
}

// From source language 0, type 700 "Stop" is already a word, and type 1502 is never collected.
// With EXPORTE_TEXTES only type 703 adds "Level"; with 0, type 1200 "Valve" is added too. The
// returned flags mark the used rows: Start unused, Stop and the new rows used.
TEST_F(Traduction, ExportCollectsTheChosenLabels) {
  anglais_francais();
  entete(projet().bloc).langue_creation("EN");
  pose(0, 1200, u"Valve");  // a valve
  pose(1, 700, u"Stop");
  pose(1, 703, u"Level");
  pose(1, 1502, u"Hidden");
  struct {
    int options;
    std::vector<std::u16string> ajoutes;
    std::vector<bool> utilises;
  } table[] = {
      {EXPORTE_TEXTES, {u"Level"}, {false, true, true}},
      {0, {u"Valve", u"Level"}, {false, true, true, true}},
  };
  for (const auto& c : table) {
    // The dictionary is reset before each row so the added words start at index 2.
    anglais_francais();
    const std::vector<bool> u = collecte_libelles(projet().bloc, projet().dico, 0, c.options);
    EXPECT_EQ(projet().dico.nombre_mots(), 2 + static_cast<int>(c.ajoutes.size())) << c.options;
    for (size_t k = 0; k < c.ajoutes.size(); ++k) EXPECT_EQ(projet().dico.mot(0, 2 + int(k)), c.ajoutes[k]);
    EXPECT_EQ(std::vector<bool>(u.begin(), u.begin() + long(c.utilises.size())), c.utilises) << c.options;
    EXPECT_EQ(projet().dico.mot(1, 2), u"") << "the other languages of a new row stay empty";
  }
}

TEST_F(Traduction, ExportThenImportRestoresTheDictionary) {
  anglais_francais();
  entete(projet().bloc).langue_creation("EN");
  pose(1, 700, u"Stop");
  const std::string chemin = (dossier / nom_fichier_dictionnaire).string();
  // The export holds the three rows Start, Stop and Level, which the import must bring back.
  ASSERT_EQ(exporte_dictionnaire(chemin, EXPORTE_INUTILISES | EXPORTE_TEXTES), issue_export::fait);
  const auto octets = platform::read_file(chemin);
  ASSERT_TRUE(octets);
  const auto avant = std::make_unique<dictionnaire>(projet().dico);

  raz_dictionnaire();
  capture_journal journal;
  ASSERT_TRUE(importe_dictionnaire(*octets));
  EXPECT_EQ(projet().dico.nombre_mots(), 3);
  EXPECT_EQ(projet().dico.mots, avant->mots);
  EXPECT_EQ(projet().dico.code_langue(1), "FR");
  EXPECT_EQ(journal.lignes().front().titre, "RAZ Dictionary");
  // The last import log line has colour 12.
  EXPECT_EQ(journal.lignes().back().couleur, 12);

  // The import leaves the source language to be chosen again.
  EXPECT_EQ(exporte_dictionnaire(chemin, EXPORTE_TEXTES), issue_export::langue_source_absente);
  entete(projet().bloc).langue_creation("EN");
  // Only the used row, then a damaged file that changes nothing.
  ASSERT_EQ(exporte_dictionnaire(chemin, EXPORTE_TEXTES), issue_export::fait);
  // With only EXPORTE_TEXTES, only row 1 ("Stop") is marked, matching a write with that selection.
  EXPECT_EQ(*platform::read_file(chemin),
            texte_dictionnaire(projet().dico, {false, true, false}));
  std::vector<uint8_t> abime = *octets;
  // Dropping one byte gives an odd length, which the import refuses.
  abime.pop_back();
  const auto importe = std::make_unique<dictionnaire>(projet().dico);
  EXPECT_FALSE(importe_dictionnaire(abime));
  EXPECT_EQ(projet().dico.mots, importe->mots);
  EXPECT_EQ(projet().dico.nombre_mots(), 3);
}

TEST_F(Traduction, ExportNeedsTheSourceLanguageAmongSeveral) {
  anglais_francais();
  entete(projet().bloc).langue_creation("DE");
  const std::string chemin = (dossier / nom_fichier_dictionnaire).string();
  // DE is not among the dictionary's languages, so nothing is exported and no file is created.
  EXPECT_EQ(exporte_dictionnaire(chemin, 0), issue_export::langue_source_absente);
  EXPECT_FALSE(platform::file_exists(chemin));

  projet().dico.vide();
  pose(0, 700, u"Start");
  // With an empty dictionary the creation language DE becomes the only language and the placed
  // label its first word.
  EXPECT_EQ(exporte_dictionnaire(chemin, 0), issue_export::fait);
  EXPECT_EQ(projet().dico.code_langue(0), "DE") << "the creation language becomes the first";
  EXPECT_EQ(projet().dico.nombre_langues(), 1);
  EXPECT_EQ(projet().dico.mot(0, 0), u"Start");

  // A folder that does not exist gives fichier_non_cree.
  EXPECT_EQ(exporte_dictionnaire((dossier / "absent" / "D.TXT").string(), 0), issue_export::fichier_non_cree);
}

}  // namespace
