#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "shell/demarrage/a_propos.h"
#include "shell/demarrage/demarrage.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/palette.h"
#include "enregistrements/bloc_projet.h"
#include "tests/shell/dossier_essai.h"

namespace {

// Allocator that gives no memory, passed to prepare_demarrage to force its failure path.
uint8_t* sans_memoire() { return nullptr; }

class Demarrage : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    // The executable sits in the test folder, so programme().dossier must equal that folder.
    executable = (dossier / "dor32nexoEN").string();
  }
  void TearDown() override {
    // Frees the project block allocated by the test so the next test starts without one.
    libere_bloc_projet();
    DossierEssai::TearDown();
  }
  std::string journal() const { return lit("TANDORIL.LOG"); }
  std::string executable;
};

}  // namespace

TEST_F(Demarrage, SetsTheGlobalsInStartOrder) {
  // The first two arguments form one path joined with a blank, and "M2" selects monitor index 1.
  ASSERT_TRUE(prepare_demarrage({"/d/a", "b/p.sim", "M2"}, executable, "/home/u"));
  EXPECT_EQ(programme().dossier, dossier.string());
  EXPECT_EQ(programme().nom, "dor32nexoEN");
  EXPECT_EQ(projet().dossier, "/d/a b");
  EXPECT_EQ(projet().nom, "P.SIM");
  EXPECT_EQ(projet().fichier, "p.sim");
  EXPECT_EQ(programme().ecran_courant, 1);
  EXPECT_EQ(programme().version, "V12.07A4");
  EXPECT_EQ(programme().palette[RED], 0x0000FFu);
  // Palette entries past the named colours read as zero.
  EXPECT_EQ(programme().palette[20], 0u);
  ASSERT_NE(projet().bloc, nullptr);
  EXPECT_EQ(platform::get_text(projet().bloc + 0, 15), "");
  EXPECT_EQ(platform::get_text(projet().bloc + 25, 4), "??");
  EXPECT_EQ(platform::get_text(projet().bloc + 29, 4), "??");
}

TEST_F(Demarrage, TheProjectBlockStartsZeroed) {
  ASSERT_TRUE(prepare_demarrage({}, executable, "/"));
  EXPECT_EQ(projet().nom, "EV0_APPELS.SIM");
  size_t non_nuls = 0;
  // Bytes from 33 on must be zero; those below hold the language codes at 25 and 29.
  for (size_t i = 33; i < taille_bloc_projet; ++i) non_nuls += projet().bloc[i] != 0;
  EXPECT_EQ(non_nuls, 0u);
}

TEST_F(Demarrage, NoMemoryWritesItsLineAndFails) {
  EXPECT_FALSE(prepare_demarrage({"/d/p.sim"}, executable, "/", sans_memoire));
  EXPECT_EQ(projet().bloc, nullptr);
  // The log line is tab-separated: empty project name, source, message.
  EXPECT_EQ(journal(), "\tDor32 Main\tMemory Allocation fault\n");
  EXPECT_NE(code_sortie_memoire, 0);
}

TEST(APropos, TextsOfTheFrame) {
  EXPECT_EQ(construit_titre_cadre("V12.07A4"), "Oska®-Tandoril©Nexo32 (V12.07A4)");
  donnees_a_propos d{"NEXO_EN", "V12.07A4", "V12.07A4", "FR", "Available memory: 512 MB", 1};
  EXPECT_EQ(texte_a_propos(d),
            "NEXO_EN V12.07A4\nSIM V12.07A4 [FR]\n128 Objects - 64 I/O\nMax project size: 1573 kB\n"
            "Available memory: 512 MB\nTimerRes=1ms");
  projet().dossier = "/data/appli";
  projet().nom = "P.SIM";
  programme().langue = "??";
  EXPECT_EQ(texte_titre_fenetre("T"), "T : /data/appli/P.SIM [??]");
}
