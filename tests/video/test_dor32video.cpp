// The program Dor32Video itself, attached to a record of a block the test
// makes, playing a one-second clip with null outputs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/bytes.h"
#include "platform/process.h"
#include "platform/shared_block.h"
#include "platform/text_codec.h"
#include "shared/fiche_video.h"
#include "shared/initialisation_blocs.h"
#include "shared/mots_partages.h"
#include "shared/noms_blocs.h"
#include "tests/shared/proprietaire_essai.h"
#include "tests/attente_programme.h"
#include "tests/shared/simulateur_differe.h"
#include "tests/video/clip_essai.h"

namespace {

namespace fv = fiche_video;
using platform::get_i32;
using platform::put_i32;

class Dor32Video : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("DOR32_MEDIA_NULL", "1", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    dossier = std::filesystem::path(std::getenv("TMPDIR")) / ("dor32video" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    ASSERT_TRUE(ecrit_clip_essai((dossier / "clip.y4m").string()));
    bloc = platform::SharedBlock::open_or_create(nom_bloc_videos, fv::taille_zone,
                                                 [](uint8_t* d, size_t) { initialise_zone_videos(d); });
    ASSERT_TRUE(bloc);
    f = fv::fiche(bloc->data(), 3);
    platform::put_text16(f + fv::dossier, fv::unites_dossier, platform::utf8_to_utf16(dossier.string()));
    platform::put_text16(f + fv::fichier, fv::unites_fichier, u"clip.y4m");
    put_i32(f + fv::proprietaire, 0);
    put_i32(f + fv::mode_position, 1);
  }
  void TearDown() override {
    platform::stop_program(pid, 5000);
    std::filesystem::remove_all(dossier);
  }

  uint32_t etat() { return mot_partage(f + fv::etat).load(); }
  // As the simulator hands commands over: the word first, then the pending bit.
  void commande(uint32_t c) {
    ASSERT_TRUE(attend_programme([&] { return !(etat() & fv::commandes_en_attente); }))
        << "the viewer did not take the last commands";
    mot_partage(f + fv::commandes).store(c);
    mot_partage(f + fv::etat).fetch_or(fv::commandes_en_attente);
  }
  // The time the viewer reports, in tenths of a second.
  int32_t temps_rapporte() {
    mot_partage(f + fv::etat).fetch_and(~uint32_t{fv::position_rapportee});
    commande(mot_partage(f + fv::commandes).load() | fv::rapporte_position);
    EXPECT_TRUE(attend_programme([&] { return (etat() & fv::temps_rapporte) != 0; })) << "no time reported";
    return get_i32(f + fv::temps);
  }

  std::filesystem::path dossier;
  std::unique_ptr<platform::SharedBlock> bloc;
  uint8_t* f = nullptr;
  int pid = -1;
};

TEST_F(Dor32Video, PlaysTheClipToItsEndLoopsAndClosesWhenItsRecordIsReleased) {
  mot_partage(f + fv::commandes).store(fv::recharge | fv::lecture);
  mot_partage(f + fv::etat).store(fv::commandes_en_attente);
  pid = platform::start_program(DOR32VIDEO, {"IDV3"}, dossier.string());
  ASSERT_GT(pid, 0);

  ASSERT_TRUE(attend_programme([&] { return (etat() & (fv::en_vie | fv::en_lecture)) == (fv::en_vie | fv::en_lecture); }))
      << "the viewer never said it lives and plays";
  EXPECT_TRUE(attend_programme([&] { return get_i32(f + fv::largeur) == 64 && get_i32(f + fv::hauteur) == 36; }))
      << "placed in the clip's own size once it is loaded";
  ASSERT_TRUE(attend_programme([&] { return (etat() & fv::a_la_fin) != 0; })) << "played to its end";
  EXPECT_EQ(temps_rapporte(), 10) << "the end of a one-second clip";

  // Rewound and looping: it keeps playing, and the reported time comes back
  // below where it was once the end is passed.
  commande(fv::lecture | fv::boucle | fv::rembobine);
  int32_t dernier = -1;
  bool revenu = false;
  ASSERT_TRUE(attend_programme([&] {
    const int32_t t = temps_rapporte();
    revenu = revenu || (dernier >= 7 && t < dernier);
    dernier = t;
    return revenu;
  })) << "the time never came back; last reported " << dernier;
  EXPECT_TRUE(etat() & fv::en_lecture);

  put_i32(f + fv::proprietaire, -1);
  EXPECT_TRUE(attend_programme([&] { return !platform::program_running(pid); })) << "it ends";
  EXPECT_EQ(etat(), uint32_t{fv::fermee});
  EXPECT_EQ(platform::get_text16(f + fv::fichier, fv::unites_fichier), u"");
}

// A simulator killed without releasing the record: the registry still names its
// process, which no longer exists.
TEST_F(Dor32Video, EndsWhenTheSimulatorThatOwnsItsRecordIsGone) {
  proprietaire_essai simulateur;
  ASSERT_GT(simulateur.pid, 0);
  auto registre = platform::SharedBlock::open_or_create(nom_bloc_echange, zone_echange::taille, {});
  ASSERT_TRUE(registre);
  std::copy(simulateur.registre.begin(), simulateur.registre.end(), registre->data());
  put_i32(f + fv::proprietaire, proprietaire_essai::instance);
  mot_partage(f + fv::commandes).store(fv::recharge | fv::lecture);
  mot_partage(f + fv::etat).store(fv::commandes_en_attente);
  pid = platform::start_program(DOR32VIDEO, {"IDV3"}, dossier.string());
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(attend_programme([&] { return (etat() & fv::en_vie) != 0; })) << "the viewer never said it lives";

  simulateur.termine();
  EXPECT_TRUE(attend_programme([&] { return !platform::program_running(pid); })) << "it ends";
  EXPECT_EQ(etat(), uint32_t{fv::fermee});
}

// The simulator is killed after it started the viewer and before the viewer
// looked at its blocks: "Tandoril Videos" is kept by another program, the
// registry is not (or is, naming the dead simulator). The viewer ends by itself
// instead of serving for good a record that nobody drives.
TEST_F(Dor32Video, AViewerWhoseSimulatorIsKilledBeforeItAttachesEnds) {
  for (bool avec_registre : {false, true}) {
    SCOPED_TRACE(avec_registre ? "the registry kept" : "no registry");
    std::unique_ptr<platform::SharedBlock> registre;
    if (avec_registre) {
      registre = platform::SharedBlock::open_or_create(nom_bloc_echange, zone_echange::taille,
                                                       [](uint8_t* d, size_t) { initialise_zone_echange(d); });
      ASSERT_TRUE(registre);
    }
    platform::put_text16(f + fv::dossier, fv::unites_dossier, platform::utf8_to_utf16(dossier.string()));
    platform::put_text16(f + fv::fichier, fv::unites_fichier, u"clip.y4m");
    put_i32(f + fv::proprietaire, proprietaire_essai::instance);
    mot_partage(f + fv::commandes).store(fv::recharge | fv::lecture);
    mot_partage(f + fv::etat).store(fv::commandes_en_attente);
    simulateur_differe s;
    ASSERT_TRUE(s.demarre(DOR32VIDEO, {"IDV3"}, dossier, registre ? registre->data() : nullptr,
                          proprietaire_essai::instance));
    s.tue();
    s.ouvre();
    EXPECT_EQ(s.fin(), 0) << "it ended by itself";
    EXPECT_EQ(etat(), uint32_t{fv::fermee});
  }
}

// The refusal of a command line made for another version of the simulator is a
// box; started by a simulator, the box goes with it, as the viewer's window
// would (here the simulator is killed before the viewer shows it).
TEST_F(Dor32Video, TheBoxOfARefusedCommandLineEndsWithItsSimulator) {
  simulateur_differe s;
  ASSERT_TRUE(s.demarre(DOR32VIDEO, {"ID3"}, dossier, nullptr, proprietaire_essai::instance));
  s.tue();
  s.ouvre();
  EXPECT_EQ(s.fin(), 1) << "it ended with its box";
}

}  // namespace
