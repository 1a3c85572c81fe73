#include "synoptic/projet_defaut/projet_defaut.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/files.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/fichier_sim.h"
#include "enregistrements/liste_surveillance.h"
#include "shell/variables/operandes_defaut.h"
#include "enregistrements/objet_graphique.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/etat_programmes.h"
#include "runtime/programmes/programme_execute.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/journal/erreur_math.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/bloc_projet.h"
#include "shell/variables/tables_variables.h"
#include "tests/synoptic/animation/objet_essai.h"
#include "runtime/run/run_en_cours.h"

namespace {

class ProjetDefaut : public ObjetEssai {
 protected:
  void SetUp() override {
    ObjetEssai::SetUp();
    table_fonctions_init();
    run().cycle_programmes.tache_enregistree = true;
    installe_temoin_journal([this](const char*, const char* texte, int) { lignes.push_back(texte); });
  }
  void TearDown() override {
    installe_temoin_journal(nullptr);
    run().cycle_programmes.tache_enregistree = false;
    ObjetEssai::TearDown();
  }
  // One cycle of the main program and the change detection. As the run cycle
  // does, the floating-point flags raised before it (by other tests) are cleared.
  static void cycle() {
    test_erreur_fpu();
    programme_execute(0);
    for (int t = 0; t < nombre_types_var; ++t)
      for (int i = 0; i < 32; ++i) fiche_projet(t, i).precedente(fiche_projet(t, i).courante());
  }
  static void fixe(int type, int indice, int32_t v) { fiche_projet(type, indice).courante(v); }
  std::vector<std::string> lignes;
};

TEST_F(ProjetDefaut, TheFileReadsBackAsThePlantAndItsProgramLightsTheLamps) {
  const std::string chemin = (std::filesystem::temp_directory_path() / "projet_defaut_essai.sim").string();
  ASSERT_TRUE(ecrit_projet_defaut(chemin));
  const auto octets = platform::read_file(chemin);
  std::filesystem::remove(chemin);
  ASSERT_TRUE(octets);
  auto dico = std::make_unique<dictionnaire>();
  uint8_t verrou = 0;
  ASSERT_TRUE(lit_image_sim(*octets, projet().bloc, *dico, &verrou));

  const objet_graphique& inter = objet_bloc(projet().bloc, 0, OBJET_INTER);
  EXPECT_EQ(inter.type_objet(), 405);
  EXPECT_EQ(inter.options() & 3, 3) << "animated and clickable";
  EXPECT_EQ(inter.variable(0).type(), BIT);
  EXPECT_EQ(inter.variable(0).valeur(), BIT_MARCHE);
  EXPECT_EQ(objet_bloc(projet().bloc, 0, OBJET_POUSSOIR).mode(), 1) << "held while pressed";
  EXPECT_EQ(objet_bloc(projet().bloc, 0, OBJET_LAMPE_MARCHE).variable(0).type(), SORTIE);
  EXPECT_EQ(entete(projet().bloc).horodatage(), 1);
  EXPECT_EQ(surveillance(projet().bloc).nombre(), 5);
  EXPECT_EQ(fiche_projet(BIT, BIT_MARCHE).symbole(), "START");

  programmes_prepare_run();
  cycle();
  EXPECT_EQ(courante(SORTIE, SORTIE_MARCHE), 0);
  fixe(BIT, BIT_MARCHE, 1);
  cycle();
  EXPECT_EQ(courante(SORTIE, SORTIE_MARCHE), 1);
  EXPECT_EQ(courante(SORTIE, SORTIE_SEULE), 1);
  fixe(BIT, BIT_POUSSOIR, 1);
  cycle();
  EXPECT_EQ(courante(SORTIE, SORTIE_POUSSOIR), 1);
  EXPECT_EQ(courante(SORTIE, SORTIE_SEULE), 0);
  EXPECT_TRUE(lignes.empty()) << (lignes.empty() ? "" : lignes[0]);
}

// The value object shows the tenths of a second as a number, and each object
// reads its variable under its type's allowed mask, as the editor leaves it.
TEST_F(ProjetDefaut, TheValueObjectShowsTheClockTenths) {
  remplit_projet_defaut(projet().bloc, *std::make_unique<dictionnaire>());
  for (int i = OBJET_INTER; i <= OBJET_HORLOGE; ++i) {
    objet_graphique& o = objet_bloc(projet().bloc, 0, i);
    objet_graphique type_seul{};
    type_seul.type_objet(o.type_objet());
    operandes_defaut_objet(type_seul);
    for (int k = 0; k < objet_graphique::nombre_variables; ++k)
      EXPECT_EQ(o.variable(k).masque(), type_seul.variable(k).masque()) << "object " << i << " variable " << k + 1;
  }
  fixe(ENTIER, 0, 37);
  objet_ima_dyn c{};
  std::memcpy(c.octets, objet_bloc(projet().bloc, 0, OBJET_HORLOGE).octets, objet_graphique::taille);
  etat_objet(contexte, c);
  EXPECT_FLOAT_EQ(c.valeur_1(), 37.0f);
}

}  // namespace
