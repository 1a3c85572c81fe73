#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "shell/demarrage/a_propos.h"
#include "shell/demarrage/demarrage.h"
#include "shell/globaux.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "tests/shell/dossier_essai.h"

namespace {

uint8_t* sans_memoire() { return nullptr; }

class Demarrage : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    programme = (dossier / "dor32nexoEN").string();
  }
  void TearDown() override {
    libere_bloc_projet();
    DossierEssai::TearDown();
  }
  std::string journal() const { return lit("TANDORIL.LOG"); }
  std::string programme;
};

}  // namespace

TEST_F(Demarrage, SetsTheGlobalsInStartOrder) {
  ASSERT_TRUE(prepare_demarrage({"/d/a", "b/p.sim", "M2"}, programme, "/home/u"));
  EXPECT_EQ(dossier_programme, dossier.string());
  EXPECT_EQ(nom_programme, "dor32nexoEN");
  EXPECT_EQ(dossier_projet, "/d/a b");
  EXPECT_EQ(nom_projet, "P.SIM");
  EXPECT_EQ(fichier_projet, "p.sim");
  EXPECT_EQ(ecran_courant, 1);
  EXPECT_EQ(texte_version, "V12.07A4");
  EXPECT_EQ(palette[RED], 0x0000FFu);
  EXPECT_EQ(palette[20], 0u);
  ASSERT_NE(projet, nullptr);
  EXPECT_EQ(platform::get_text(projet + 0, 15), "");
  EXPECT_EQ(platform::get_text(projet + 25, 4), "??");
  EXPECT_EQ(platform::get_text(projet + 29, 4), "??");
}

TEST_F(Demarrage, TheProjectBlockStartsZeroed) {
  ASSERT_TRUE(prepare_demarrage({}, programme, "/"));
  EXPECT_EQ(nom_projet, "EV0_APPELS.SIM");
  size_t non_nuls = 0;
  for (size_t i = 33; i < taille_bloc_projet; ++i) non_nuls += projet[i] != 0;
  EXPECT_EQ(non_nuls, 0u);
}

TEST_F(Demarrage, NoMemoryWritesItsLineAndFails) {
  EXPECT_FALSE(prepare_demarrage({"/d/p.sim"}, programme, "/", sans_memoire));
  EXPECT_EQ(projet, nullptr);
  EXPECT_EQ(journal(), "\tDor32 Main\tMemory Allocation fault\n");
  EXPECT_NE(code_sortie_memoire, 0);
}

TEST(APropos, TextsOfTheFrame) {
  EXPECT_EQ(construit_titre_cadre("V12.07A4"), "Oska®-Tandoril©Nexo32 (V12.07A4)");
  donnees_a_propos d{"NEXO_EN", "V12.07A4", "V12.07A4", "FR", "Available memory: 512 MB", 1};
  EXPECT_EQ(texte_a_propos(d),
            "NEXO_EN V12.07A4\nSIM V12.07A4 [FR]\n128 Objects - 64 I/O\nMax project size: 1573 kB\n"
            "Available memory: 512 MB\nTimerRes=1ms");
  dossier_projet = "/data/appli";
  nom_projet = "P.SIM";
  langue_courante = "??";
  EXPECT_EQ(texte_titre_fenetre("T"), "T : /data/appli/P.SIM [??]");
}
