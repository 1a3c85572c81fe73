/*
 * Checks built-in 150 on video objects (type 1510) whose record operand names one of the shared
 * video records. For such an object it writes the project folder and the object's label into that
 * record and answers the record's number. The fixture opens and initialises the shared video zone
 * before each test. objet builds the object in the project block, and dossier_fiche and
 * fichier_fiche read the record back. Any other object, page, index or operand type, or an
 * overlong folder, answers -1 and writes nothing.
 */
#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "platform/text_codec.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "shell/instances/session_instance.h"
#include "enregistrements/objet_graphique.h"
#include "tests/runtime/fonctions/fichiers_fonctions_essai.h"

namespace {

namespace fv = fiche_video;
constexpr int VIDEO_LOAD = 150;

class FonctionVideoLoad : public FichiersFonctions {
 protected:
  void SetUp() override {
    FichiersFonctions::SetUp();
    ouvre_blocs_partages();
    zone = zone_videos();
    ASSERT_NE(zone, nullptr);
    initialise_zone_videos(zone);
    journal_capture().vide();  // only what the call under test writes
  }
  // Object k of page p, of type t, whose record operand is the constant r.
  objet_graphique& objet(int p, int k, int16_t t, int32_t r) {
    // The label holds a non-ASCII letter, so the record's UTF-16 text is checked beyond plain
    // ASCII.
    objet_graphique& o = objet_bloc(projet().bloc, p, k);
    o.type_objet(t);
    o.variable(0).masque(T_INT);
    o.variable(0).type(K_CONST_DEC);
    o.variable(0).valeur(r);
    o.libelle(u"Four à pain.avi");
    return o;
  }
  // Both fields are read at their fixed width in UTF-16 units.
  std::u16string dossier_fiche(int r) { return platform::get_text16(fv::fiche(zone, r) + fv::dossier, fv::unites_dossier); }
  std::u16string fichier_fiche(int r) { return platform::get_text16(fv::fiche(zone, r) + fv::fichier, fv::unites_fichier); }

  uint8_t* zone = nullptr;
};

TEST_F(FonctionVideoLoad, AVideoObjectsRecordGetsTheProjectFolderAndTheObjectsFile) {
  objet(2, 5, 1510, 4);
  // The command word is set beforehand to show that the call leaves it as it was.
  platform::put_i32(fv::fiche(zone, 4) + fv::commandes, 0x02);
  EXPECT_EQ(appelle(VIDEO_LOAD, 2, 1024 + 5), 4) << "the object index keeps its low 10 bits";
  EXPECT_EQ(dossier_fiche(4), platform::utf8_to_utf16(projet().dossier));
  EXPECT_EQ(fichier_fiche(4), u"Four à pain.avi");
  EXPECT_EQ(platform::get_i32(fv::fiche(zone, 4) + fv::commandes), 0x02) << "commands untouched";
}

TEST_F(FonctionVideoLoad, AnythingButAVideoObjectWithARecordOfTheTenGivesMinusOne) {
  // Record 10 lies past the ten records, 1503 is not a video type, and record -1 is negative.
  objet(0, 1, 1510, 10);
  objet(0, 2, 1503, 3);
  objet(0, 3, 1510, -1);
  const struct {
    int32_t page, objet;
  } cas[] = {{0, 1}, {0, 2}, {0, 3}, {16, 0}, {-1, 0}, {0, 128}, {0, -5}};
  // Besides the three objects above, pages 16 and -1 and objects 128 and -5 are out of range.
  for (const auto& c : cas) EXPECT_EQ(appelle(VIDEO_LOAD, c.page, c.objet), -1) << c.page << "," << c.objet;
  // No refusal wrote a file name into any record.
  for (int r = 0; r < fv::nombre; ++r) EXPECT_EQ(fichier_fiche(r), u"");

  objet(0, 4, 1510, 2);
  // A valid object with real operands is refused with a type error, and record 2 stays empty.
  EXPECT_EQ(appelle(VIDEO_LOAD, 0, 4, TYPE_REEL), -1);
  EXPECT_EQ(erreur_execution, ERREUR_TYPE_VARIABLE);
  EXPECT_EQ(fichier_fiche(2), u"");
}

TEST_F(FonctionVideoLoad, AProjectFolderTheRecordCannotHoldIsJournalledAndNothingWritten) {
  objet(0, 0, 1510, 1);
  const std::string ancien = projet().dossier;
  // 261 characters, more than the record's folder field holds.
  projet().dossier = "/" + std::string(260, 'x');
  EXPECT_EQ(appelle(VIDEO_LOAD, 0, 0), -1);
  projet().dossier = ancien;
  EXPECT_EQ(dossier_fiche(1), u"");
  EXPECT_EQ(fichier_fiche(1), u"");
  // Exactly one journal entry, titled VideoLoad.
  EXPECT_EQ(journal_capture().titres(), std::vector<std::string>{"VideoLoad"});
}

}  // namespace
