#include "synoptic/projet_defaut/projet_defaut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

#include "enregistrements/bloc_dsk.h"
#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/entete_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/page_litterale.h"
#include "enregistrements/types_objets.h"
#include "platform/files.h"
#include "runtime/blocs/liens_blocs.h"
#include "runtime/grafcet/controle_grafcet.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "runtime/run/controle_run.h"
#include "runtime/run/installation_run.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "shell/projet/fichier_sim.h"
#include "shell/variables/operandes_defaut.h"
#include "synoptic/projet_defaut/redaction_projet.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/programme_execute.h"
#include "runtime/run/base_temps.h"
#include "runtime/run/etat_cycle.h"
#include "runtime/run/file_commandes.h"
#include "runtime/run/run_en_cours.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/tables_run.h"
#include "runtime/run/tache_run.h"
#include "runtime/run/variables_run.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/liaisons_ecriture.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/run/horloge_virtuelle.h"
#include "tests/nom_temporaire.h"

using namespace usine;

namespace {

float reel(int indice) { return platform::bits_float(fiche_acces(REEL, indice)->courante()); }
int32_t valeur(int type, int indice) { return fiche_acces(type, indice)->courante(); }
bool active(int etape) { return (valeur(ETAPE, etape) & 0xFF) != 0; }

// The default project as Open and Run take it: written by the generator into a
// folder, read back, its literal program compiled, saved, read again with INIT,
// and run cycle by cycle on a virtual clock at its own 50 ms period.
class UsineEnMarche : public ::testing::Test {
 protected:
  void SetUp() override {
    bloc.assign(taille_bloc_projet, 0);
    projet().bloc = bloc.data();
    dossier = chemin_temporaire("usine_en_marche");
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    projet().dossier = dossier.string();
    projet().fichier = nom_projet_defaut;
    projet().nom = nom_projet_defaut;
    installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
      if (couleur == ERREUR) erreurs.push_back(std::string(titre) + " " + texte);
    });
    table_fonctions_init();
    installe_horloge(&horloge);
    run().attente_fin_ms = 0;
    std::string faute;
    ASSERT_TRUE(ecrit_projet_defaut((dossier / nom_projet_defaut).string(), &faute)) << faute;
    ASSERT_TRUE(lit_projet(true));
    tables_vers_projet();
    desinstalle_table("liaisons_run");
    run_installe();
    // No instance registry and no viewers in this test.
    liaisons_run().enregistre_instance = [] { return true; };
    liaisons_run().retire_instance = [] {};
    liaisons_run().arret_externe = [] { return false; };
    liaisons_run().videos_fermees = [] {};
    ASSERT_EQ(run_pages_programmes(), -1) << "every literal program compiles";
    // Run saves the project before it reads it again.
    const std::vector<uint8_t> image = image_sim(projet().bloc, projet().dico);
    ASSERT_EQ(platform::write_file_atomic((dossier / nom_projet_defaut).string(), image.data(), image.size()),
              platform::WriteResult::done);
    run_prepare(nullptr);
    run_enregistrements();
    run_situation_initiale();
    liaisons_run().liens_resout();
    projet().etat = etat_run::demarrage;
    tache_demarre();
  }
  void TearDown() override {
    projet().etat = etat_run::arret_demande;
    run().enregistreur.reset();
    installe_temoin_journal(nullptr);
    quitte_tache_run();
    installe_horloge(nullptr);
    desinstalle_table("liaisons_run");
    desinstalle_table("liaisons_ecriture");
    run_neuf();
    projet_neuf();
    std::filesystem::remove_all(dossier);
  }
  void cycles(int n) {
    for (int i = 0; i < n; ++i) {
      cycle_execute();
      cycle_rythme();
    }
  }
  // Runs until `condition` holds, at most `secondes` of simulated time; the
  // simulated seconds it took, or -1.
  template <class F>
  double jusqua(F condition, double secondes) {
    const uint32_t debut = run().cycle.temps_simule;
    while (!condition()) {
      if (run().cycle.temps_simule - debut > secondes * 1000) return -1;
      cycles(1);
    }
    return (run().cycle.temps_simule - debut) / 1000.0;
  }
  // The operator presses a push button: held down for two cycles.
  void appuie(int entree) {
    fiche_acces(ENTREE, entree)->courante(1);
    cycles(2);
    fiche_acces(ENTREE, entree)->courante(0);
    cycles(1);
  }
  std::vector<uint8_t> bloc;
  std::filesystem::path dossier;
  horloge_virtuelle horloge;
  std::vector<std::string> erreurs;
};

TEST_F(UsineEnMarche, OneBatchFillsHeatsToTheSetPointAndDrains) {
  cycles(10);
  EXPECT_TRUE(active(ATTENTE));
  EXPECT_EQ(valeur(SORTIE, POMPE), 0) << "nothing moves before START";
  EXPECT_EQ(reel(NIVEAU), 0.0f);
  EXPECT_FLOAT_EQ(reel(TEMPERATURE), ambiante);

  appuie(BOUTON_MARCHE);
  EXPECT_EQ(valeur(BIT, EN_MARCHE), 1) << "START latches RUNNING";
  ASSERT_GE(jusqua([] { return active(REMPLISSAGE); }, 1), 0);
  cycles(2);
  EXPECT_EQ(valeur(SORTIE, VANNE_ENTREE), 1);
  EXPECT_EQ(valeur(SORTIE, POMPE), 1) << "the pump runs into the open valve";

  // The level rises while the tank fills, and the pump's wheel turns.
  float avant = reel(NIVEAU);
  const int32_t angle = valeur(ENTIER, ANGLE_POMPE);
  for (int s = 0; s < 4; ++s) {
    cycles(20);
    EXPECT_GT(reel(NIVEAU), avant + 7.0f) << "about 8 % a second, second " << s;
    avant = reel(NIVEAU);
  }
  EXPECT_NE(valeur(ENTIER, ANGLE_POMPE), angle);

  // Full at 80 %: the pump stops and the heating starts.
  ASSERT_GE(jusqua([] { return active(CHAUFFE); }, 10), 0);
  EXPECT_GE(reel(NIVEAU), niveau_haut);
  EXPECT_LT(reel(NIVEAU), niveau_haut + 1.0f);
  cycles(2);
  EXPECT_EQ(valeur(SORTIE, POMPE), 0);
  EXPECT_EQ(valeur(SORTIE, VANNE_ENTREE), 0);
  EXPECT_EQ(valeur(SORTIE, CHAUFFAGE), 1);
  cycles(6);
  EXPECT_GT(reel(PUISSANCE), 99.0f) << "full power while far below the set point, at the next block period";

  // The PID brings the temperature to its set point, then holds it there the
  // five seconds the timer counts before the sequence goes on to drain.
  float maxi = 0.0f;
  double atteinte = -1;
  bool retombee = false;
  const double chauffe = jusqua(
      [&] {
        maxi = std::max(maxi, reel(TEMPERATURE));
        if (valeur(BIT, TEMPERATURE_ATTEINTE) && atteinte < 0) atteinte = run().cycle.temps_simule / 1000.0;
        if (atteinte >= 0 && !valeur(BIT, TEMPERATURE_ATTEINTE)) retombee = true;
        return active(VIDANGE);
      },
      60);
  ASSERT_GE(chauffe, 5.0) << "the sequence reaches the drain step";
  EXPECT_LT(chauffe, 30.0);
  EXPECT_NEAR(run().cycle.temps_simule / 1000.0 - atteinte, 5.0, 0.2) << "five seconds at temperature, uninterrupted";
  EXPECT_FALSE(retombee) << "settled: it never fell back below the set point";
  EXPECT_NEAR(reel(TEMPERATURE), consigne_initiale, 1.0f);
  EXPECT_LT(maxi, consigne_initiale + 1.0f) << "no overshoot to speak of";
  EXPECT_NEAR(reel(PUISSANCE), 50.0f, 10.0f) << "about the power that holds 40 degrees above the ambient";

  // Drained down to 5 %: one batch done, back to IDLE and stopped.
  cycles(2);
  EXPECT_EQ(valeur(SORTIE, CHAUFFAGE), 0);
  EXPECT_EQ(valeur(SORTIE, VANNE_SORTIE), 1);
  EXPECT_EQ(valeur(ENTIER, LOTS), 1);
  ASSERT_GE(jusqua([] { return active(ATTENTE); }, 15), 0);
  EXPECT_LE(reel(NIVEAU), niveau_bas);
  cycles(2);
  EXPECT_EQ(valeur(BIT, EN_MARCHE), 0) << "one batch only without CONTINUOUS";
  EXPECT_EQ(valeur(SORTIE, VANNE_SORTIE), 0);
  EXPECT_TRUE(erreurs.empty()) << ::testing::PrintToString(erreurs);
}

TEST_F(UsineEnMarche, ContinuousChainsBatchesAndStopPausesThePlant) {
  fiche_acces(ENTREE, SELECTEUR_CONTINU)->courante(1);
  appuie(BOUTON_MARCHE);
  ASSERT_GE(jusqua([] { return valeur(ENTIER, LOTS) == 1 && active(ATTENTE); }, 120), 0);
  ASSERT_GE(jusqua([] { return active(REMPLISSAGE); }, 1), 0) << "the next batch starts by itself";
  cycles(20);
  const float niveau = reel(NIVEAU);
  appuie(BOUTON_ARRET);
  EXPECT_EQ(valeur(BIT, EN_MARCHE), 0);
  EXPECT_EQ(valeur(SORTIE, POMPE), 0) << "STOP closes the inlet and stops the pump";
  cycles(40);
  EXPECT_NEAR(reel(NIVEAU), niveau, 1.0f) << "the level holds while stopped";
  EXPECT_TRUE(active(REMPLISSAGE)) << "the sequence waits where it was";
  appuie(BOUTON_MARCHE);
  EXPECT_EQ(valeur(SORTIE, POMPE), 1) << "START resumes the filling";
  EXPECT_TRUE(erreurs.empty()) << ::testing::PrintToString(erreurs);
}

// A click on a page button as the page window posts it: the press inverts and
// forces the bit, the release of the held button inverts it back and unforces it.
// The page changes on the release, so browsing leaves nothing forced.
TEST_F(UsineEnMarche, ThePageButtonsChangeThePageOnTheirReleaseAndLeaveNothingForced) {
  cycles(2);
  auto page = [] { return fiche_projet(ENTIER, entier_page).courante(); };
  auto clic_edite = [this](int bit) {
    operande o{};
    o.type(BIT);
    o.valeur(static_cast<int16_t>(bit));
    ASSERT_EQ(commande_poste(499, &o, 0), 1);
    cycles(2);
  };
  for (auto [bit, vers] : {std::pair{VOIR_COURBES, PAGE_COURBES}, std::pair{VOIR_USINE, PAGE_USINE}}) {
    clic_edite(bit);
    EXPECT_NE(page(), vers) << "not while the button is held";
    EXPECT_EQ(projet().nombre_forcages.load(), 1);
    clic_edite(bit);
    EXPECT_EQ(page(), vers) << "the release shows the page";
    EXPECT_EQ(fiche_acces(BIT, bit)->forcage(), 0);
    EXPECT_EQ(projet().nombre_forcages.load(), 0) << "nothing stays forced";
  }
}

TEST_F(UsineEnMarche, TheLevelAndTheTemperatureAreTimeStamped) {
  appuie(BOUTON_MARCHE);
  cycles(40);
  ASSERT_TRUE(run().enregistreur);
  run().enregistreur.reset();
  std::uintmax_t taille = 0;
  for (const auto& f : std::filesystem::directory_iterator(dossier))
    if (f.path().extension() == ".HVS") taille += f.file_size();
  EXPECT_GT(taille, 34u + 40u * 11 + 10u * 40) << "a header, 11 channels and the changes of two seconds";
}

// What a user opens: the file reads back as the described plant, and every
// part passes the checks its editor would make.
TEST(ProjetDefaut, TheFileReadsBackAsThePlantItsEditorsWouldAccept) {
  const auto chemin = chemin_temporaire("projet_defaut_essai.sim");
  ASSERT_TRUE(ecrit_projet_defaut(chemin.string()));
  const auto octets = platform::read_file(chemin.string());
  std::filesystem::remove(chemin);
  ASSERT_TRUE(octets);
  std::vector<uint8_t> bloc(taille_bloc_projet);
  projet().bloc = bloc.data();
  auto dico = std::make_unique<dictionnaire>();
  uint8_t verrou = 0;
  ASSERT_TRUE(lit_image_sim(*octets, bloc.data(), *dico, &verrou));

  const entete_projet& e = entete(bloc.data());
  EXPECT_EQ(e.horodatage(), 1);
  EXPECT_EQ(e.periode(), 50);
  EXPECT_EQ(surveillance(bloc.data()).nombre(), 11);
  EXPECT_EQ(fiche_projet(REEL, NIVEAU).symbole(), "LEVEL");
  EXPECT_EQ(fiche_projet(ETAPE, CHAUFFE).symbole(), "HEATING");

  EXPECT_EQ(compte_objets_page(bloc.data(), PAGE_USINE), NOMBRE_OBJETS_USINE);
  EXPECT_EQ(compte_objets_page(bloc.data(), PAGE_COURBES), NOMBRE_OBJETS_COURBES);
  EXPECT_EQ(objet_bloc(bloc.data(), PAGE_USINE, OBJET_CUVE).type_objet(), OBJ_TANK_H_T1);
  EXPECT_EQ(objet_bloc(bloc.data(), PAGE_USINE, OBJET_BOUTON_MARCHE).options() & 3, 3) << "animated and clickable";
  EXPECT_EQ(objet_bloc(bloc.data(), PAGE_COURBES, OBJET_COURBE).type_objet(), OBJ_CURVE_UG);
  // Each object reads its variables under its type's allowed masks, as the editor leaves them.
  for (int page : {PAGE_USINE, PAGE_COURBES})
    for (int i = 0; i < compte_objets_page(bloc.data(), page); ++i) {
      const objet_graphique& o = objet_bloc(bloc.data(), page, i);
      objet_graphique type_seul{};
      type_seul.type_objet(o.type_objet());
      operandes_defaut_objet(type_seul);
      for (int k = 0; k < objet_graphique::nombre_variables; ++k)
        EXPECT_EQ(o.variable(k).masque(), type_seul.variable(k).masque()) << "page " << page << " object " << i;
    }

  EXPECT_EQ(ligne_bloc(bloc.data(), PROGRAMME_VERROUILLAGES, 0).operande_ligne(9).type(), 21) << "calls Plant_model";
  EXPECT_TRUE(page_litterale_bloc(bloc.data(), PROGRAMME_MODELE).est_litteral());
  EXPECT_EQ(page_litterale_bloc(bloc.data(), PROGRAMME_MODELE).nombre_compile(), -1) << "compiled again at Run";

  // Every English word of the dictionary is a label of the pages, and its French
  // word is another, so that switching there and back gives the same pages.
  ASSERT_EQ(dico->nombre_langues(), 2);
  EXPECT_EQ(dico->code_langue(1), "FRA");
  EXPECT_EQ(e.langue_creation(), "ENG");
  std::set<std::u16string> libelles, francais;
  for (int page : {PAGE_USINE, PAGE_COURBES})
    for (int i = 0; i < compte_objets_page(bloc.data(), page); ++i) libelles.insert(objet_bloc(bloc.data(), page, i).libelle());
  for (int m = 0; m < dico->nombre_mots(); ++m) {
    EXPECT_TRUE(libelles.count(dico->mot(0, m))) << "word " << m;
    EXPECT_TRUE(francais.insert(dico->mot(1, m)).second) << "word " << m << " translates one word only";
  }

  EXPECT_EQ(nombre_blocs_table(bloc.data()), 4);
  const resultat_controle controle = verifie_structure(bloc.data(), 0);
  EXPECT_EQ(controle.cellule.page, -1) << "no structure fault in the chart";
  EXPECT_EQ(controle.etape_incorrecte, -1) << "the jump back to IDLE is consistent";
  projet_neuf();
}

// A description that no longer matches the program fails the generation.
TEST(ProjetDefaut, AMisspeltSymbolStopsTheWriting) {
  std::vector<uint8_t> bloc(taille_bloc_projet);
  redaction_projet r(bloc.data());
  r.variable(BIT, 10, "RUNNING");
  r.equation(0, 0, "typo", {{"RUNING"}}, "RUNNING");
  EXPECT_FALSE(r.reussie());
  EXPECT_NE(r.faute().find("RUNING"), std::string::npos) << r.faute();
}

}  // namespace
