#include "runtime/horodatage/fichier_jour_horo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/gui_post.h"
#include "runtime/horodatage/enregistreur_hvs.h"
#include "shell/palette.h"
#include "enregistrements/fiche_variable.h"
#include "tests/runtime/fichier_test_hvs.h"

namespace {

class FichierJourHoro : public ::testing::Test {
 protected:
  void SetUp() override {
    remplit_palette();
    dossier = dossier_de_test();
  }
  void TearDown() override { platform::run_posted(); }

  // A day written by the recorder: 3 channels, a record per channel and cycle;
  // `recul` sets the clock back by that many ms halfway.
  std::string ecrit_jour(int cycles, uint32_t recul = 0) {
    enregistreur_hvs r({dossier, "Usine.sim", 1, [] { return date_heure{2026, 3, 6, 14, 10, 0, 0, 0}; }});
    EXPECT_TRUE(r.horodate_demarre(DEMARRAGE_RUN, liste));
    for (int c = 0; c < cycles; ++c) {
      r.temps_hvs += 100;
      if (c == cycles / 2) r.temps_hvs -= recul;
      for (int v = 0; v < 3; ++v) r.horodate_enreg(static_cast<uint8_t>(v), c * 10 + v, 0);
      r.fin_cycle();
    }
    r.termine();
    return r.chemin();
  }

  std::string dossier;
  std::vector<variable_surveillee> liste{{ENTIER, 3, "NIVEAU", 7, 0}, {ENTIER, 4, "DEBIT", 0, 0}, {BIT, 0, "MARCHE", 1, 0}};
};

}  // namespace

// A clock set back during the day: the records come in time order in memory, none
// lost, and the file is left as it was.
TEST_F(FichierJourHoro, RecordsOutOfOrderAreSortedInMemoryOnly) {
  const std::string chemin = ecrit_jour(20, 1500);
  const auto avant = contenu_fichier(chemin);
  std::atomic<int> progression{-1};
  const chargement_horo c = charge_fichier_horo(chemin, &progression);
  ASSERT_EQ(c.acces, acces_hvs::lu);
  EXPECT_TRUE(c.desordre);
  EXPECT_EQ(progression.load(), 1000);
  const auto& e = c.contenu.enregistrements;
  ASSERT_EQ(e.size(), 3u + 60u);
  for (size_t i = 1; i < e.size(); ++i) EXPECT_LE(e[i - 1].temps(), e[i].temps()) << i;
  EXPECT_EQ(contenu_fichier(chemin), avant);

  std::atomic<bool> annule{true};
  EXPECT_EQ(charge_fichier_horo(chemin, nullptr, &annule).acces, acces_hvs::absent);
  EXPECT_EQ(charge_fichier_horo(dossier + "/none.HVS").acces, acces_hvs::absent);
  std::filesystem::remove(chemin);
  EXPECT_FALSE(charge_fichier_horo(ecrit_jour(10)).desordre);
}

// The settings go back into the header and channels only when they changed; the
// records and the file's own record count are never touched.
TEST_F(FichierJourHoro, SettingsAreWrittenBackOnlyWhenTheyChanged) {
  const std::string chemin = ecrit_jour(5);
  // A count left behind, as an interrupted run leaves it.
  auto octets = contenu_fichier(chemin);
  octets[entete_hvs::NOMBRE_ENREGISTREMENTS] = 2;
  octets[entete_hvs::NOMBRE_ENREGISTREMENTS + 1] = 0;
  ecrit_fichier_test(chemin, octets);
  const chargement_horo c = charge_fichier_horo(chemin);
  entete_hvs entete = c.contenu.entete;
  std::vector<voie_hvs> voies = c.contenu.voies;
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies), ecriture_jour::inchangee);
  EXPECT_EQ(contenu_fichier(chemin), octets);

  entete.seuil_haut(500);
  entete.option(entete_hvs::EXTREMAS, 1);
  voies[2].couleur(0x00FF00);
  voies[2].visible(1);
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies), ecriture_jour::ecrite);
  const auto apres = contenu_fichier(chemin);
  ASSERT_EQ(apres.size(), octets.size());
  EXPECT_EQ(platform::get_i32(apres.data() + entete_hvs::NOMBRE_ENREGISTREMENTS), 2) << "the file's count stays";
  EXPECT_EQ(platform::get_i32(apres.data() + entete_hvs::SEUIL_HAUT), 500);
  EXPECT_EQ(apres[entete_hvs::EXTREMAS], 1);
  EXPECT_EQ(platform::get_u32(apres.data() + 34 + 80 + voie_hvs::COULEUR), 0x00FF00u);
  EXPECT_TRUE(std::equal(apres.begin() + debut_enregistrements(3), apres.end(), octets.begin() + debut_enregistrements(3)));

  // A count a reading found wrong goes in when given, and only then.
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies, 15), ecriture_jour::ecrite);
  EXPECT_EQ(platform::get_i32(contenu_fichier(chemin).data() + entete_hvs::NOMBRE_ENREGISTREMENTS), 15);
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies), ecriture_jour::inchangee);
  EXPECT_EQ(platform::get_i32(contenu_fichier(chemin).data() + entete_hvs::NOMBRE_ENREGISTREMENTS), 15);

  voies.pop_back();
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies), ecriture_jour::impossible) << "another channel count";
  EXPECT_EQ(ecrit_reglages_jour(dossier + "/none.HVS", entete, voies), ecriture_jour::impossible);
}

// Asked to, a write first copies the file as it was aside (PATH.BAD, then .BAD2
// beside an earlier one), and only when it changes the file; when the copy cannot
// be made nothing is written.
TEST_F(FichierJourHoro, ARepairKeepsACopyOfTheFileAsItWas) {
  const std::string chemin = ecrit_jour(5);
  auto octets = contenu_fichier(chemin);
  octets[entete_hvs::NOMBRE_ENREGISTREMENTS] = 2;
  ecrit_fichier_test(chemin, octets);
  const chargement_horo c = charge_fichier_horo(chemin);
  const entete_hvs& entete = c.contenu.entete;
  const std::vector<voie_hvs>& voies = c.contenu.voies;
  const int32_t juste = static_cast<int32_t>(c.contenu.nombre_valides);

  std::string copie = "x";
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies, 2, &copie), ecriture_jour::inchangee);
  EXPECT_EQ(copie, "x") << "nothing to change, nothing copied";
  EXPECT_FALSE(std::filesystem::exists(chemin + ".BAD"));

  platform::set_file_fault_hook([](const char* o) { return std::strcmp(o, "create") != 0; });
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies, juste, &copie), ecriture_jour::copie_impossible);
  platform::set_file_fault_hook({});
  EXPECT_EQ(contenu_fichier(chemin), octets) << "not repaired without its copy";

  std::ofstream(chemin + ".BAD") << "set aside at an earlier Run";
  EXPECT_EQ(ecrit_reglages_jour(chemin, entete, voies, juste, &copie), ecriture_jour::ecrite);
  EXPECT_EQ(copie, chemin + ".BAD2");
  EXPECT_EQ(contenu_fichier(copie), octets);
  EXPECT_EQ(platform::get_i32(contenu_fichier(chemin).data() + entete_hvs::NOMBRE_ENREGISTREMENTS), juste);
}
