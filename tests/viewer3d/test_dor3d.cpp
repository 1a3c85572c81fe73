// The program Dor3D itself on slot 3 of a "Tandoril 3D" block the test makes,
// started as the simulator starts it by a stand-in for the simulator: a shell
// whose child it is, and which waits for it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/process.h"
#include "platform/shared_block.h"
#include "shared/fiche_3d.h"
#include "shared/initialisation_blocs.h"
#include "shared/noms_blocs.h"
#include "shared/zone_echange.h"
#include "tests/nom_temporaire.h"
#include "tests/attente_programme.h"
#include "tests/shared/simulateur_differe.h"
#include "tests/viewer3d/cube_essai.h"

namespace {

constexpr int instance = 1, slot = 3;

constexpr int pas_fini = -2;

// The end of a child of this process: its exit code, -1 when a signal ended it,
// pas_fini when it did not end; an ended one is forgotten.
int fin(pid_t& pid) {
  int statut = 0;
  if (!attend_programme([&] { return ::waitpid(pid, &statut, WNOHANG) == pid; })) return pas_fini;
  pid = -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// Tells when a program has read a file and closed it: a viewer reads its model
// only once it has passed the checks of its start, and decided to stay.
class lecture_guettee {
 public:
  explicit lecture_guettee(const std::filesystem::path& fichier) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, fichier.c_str(), IN_CLOSE_NOWRITE) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~lecture_guettee() {
    if (fd_ >= 0) ::close(fd_);
  }
  lecture_guettee(const lecture_guettee&) = delete;
  lecture_guettee& operator=(const lecture_guettee&) = delete;
  bool guette() const { return fd_ >= 0; }
  // Whether it was read since the last call.
  bool lu() const {
    alignas(inotify_event) char evenements[sizeof(inotify_event) + NAME_MAX + 1];
    return fd_ >= 0 && ::read(fd_, evenements, sizeof evenements) > 0;
  }

 private:
  int fd_;
};

class Dor3d : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    dossier = chemin_temporaire("dor3d");
    std::filesystem::create_directories(dossier);
    modele = cube_essai::obj(dossier).string();
    ouvre_fiche();
    ASSERT_TRUE(bloc);
    // A viewer whose parent is killed comes to this process, which can then wait for it.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  // The slot of this stand-in simulator, alive and asking for a snapshot.
  void ouvre_fiche() {
    bloc = platform::SharedBlock::open_or_create(nom_bloc_3d, fiche_3d::taille_bloc,
                                                 [](uint8_t* d, size_t) { initialise_zone_3d(d); });
    if (!bloc) return;
    fiche = fiche_3d::dans(bloc->data(), slot);
    fiche.proprietaire(instance);
    fiche.indicateurs(fiche_3d::vivant | fiche_3d::demande_image);
  }
  // A viewer that did not end is ended here, and waited for once it is this process's child.
  void TearDown() override {
    if (dor3d > 0) ::kill(dor3d, SIGKILL);
    if (simulateur > 0 && ::kill(simulateur, SIGKILL) == 0) ::waitpid(simulateur, nullptr, 0);
    if (dor3d > 0) ::waitpid(dor3d, nullptr, 0);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    std::filesystem::remove_all(dossier);
  }

  // The stand-in registers in the registry (when there is one), starts Dor3D on
  // the slot and ends with its exit code. Once Dor3D has answered the snapshot
  // request it follows the slot, and the image is taken as the simulator takes it.
  void demarre(platform::SharedBlock* registre) {
    const std::string note = (dossier / "dor3d.pid").string();
    const std::string ligne =
        "\"$0\" \"$1\" " + std::to_string(slot) + " & echo $! > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"; wait $!";
    uint8_t* z = registre ? registre->data() : nullptr;
    simulateur = ::fork();
    if (simulateur == 0) {
      if (z) zone_echange::processus(z, instance, static_cast<int32_t>(::getpid()));
      ::execl("/bin/sh", "sh", "-c", ligne.c_str(), DOR3D_PROGRAMME, modele.c_str(), note.c_str(), nullptr);
      ::_exit(127);
    }
    ASSERT_GT(simulateur, 0);
    ASSERT_TRUE(attend_programme([&] { return std::filesystem::exists(note); })) << "the stand-in started nothing";
    std::ifstream(note) >> dor3d;
    ASSERT_GT(dor3d, 0);
    ASSERT_TRUE(attend_programme([&] { return (fiche.indicateurs() & fiche_3d::image_prete) != 0; }))
        << "the viewer handed no snapshot";
    EXPECT_EQ(fiche.indicateurs() & fiche_3d::demande_image, 0u);
    fiche.retire(fiche_3d::image_prete);
  }

  std::filesystem::path dossier;
  std::string modele;
  std::unique_ptr<platform::SharedBlock> bloc;
  fiche_3d fiche{nullptr};
  pid_t simulateur = -1, dor3d = -1;
};

// kill -9 of the simulator: nothing clears the slot's alive flag, yet the viewer
// ends by itself, its event loop returning, whether it knows the simulator by
// the registry or, without one, as the program that started it.
TEST_F(Dor3d, EndsByItselfWhenItsSimulatorIsKilled) {
  for (bool avec_registre : {false, true}) {
    SCOPED_TRACE(avec_registre ? "with the registry" : "without the registry");
    std::unique_ptr<platform::SharedBlock> registre;
    if (avec_registre) {
      registre = platform::SharedBlock::open_or_create(nom_bloc_echange, zone_echange::taille,
                                                       [](uint8_t* d, size_t) { initialise_zone_echange(d); });
      ASSERT_TRUE(registre);
    }
    fiche.indicateurs(fiche_3d::vivant | fiche_3d::demande_image);
    std::filesystem::remove(dossier / "dor3d.pid");
    ASSERT_NO_FATAL_FAILURE(demarre(registre.get()));
    ASSERT_EQ(::kill(simulateur, SIGKILL), 0);
    ASSERT_EQ(fin(simulateur), -1);
    ASSERT_EQ(fin(dor3d), 0) << "it ended by itself";
    EXPECT_EQ(fiche.indicateurs(), fiche_3d::vivant) << "nobody released the slot";
  }
}

// The simulator's instance slot and the 3D slot are taken again by the next
// simulator before the viewer looks: the old viewer ends and leaves the new
// owner's request and values as they are.
TEST_F(Dor3d, EndsWithoutTouchingTheSlotThatTheNextSimulatorTook) {
  auto registre = platform::SharedBlock::open_or_create(nom_bloc_echange, zone_echange::taille,
                                                        [](uint8_t* d, size_t) { initialise_zone_echange(d); });
  ASSERT_TRUE(registre);
  ASSERT_NO_FATAL_FAILURE(demarre(registre.get()));
  zone_echange::processus(registre->data(), instance, platform::current_process_id());
  fiche.zoom(321);
  fiche.indicateurs(fiche_3d::vivant | fiche_3d::masque | fiche_3d::demande_image);
  ASSERT_EQ(fin(simulateur), 0) << "the viewer ended by itself";
  dor3d = -1;
  EXPECT_EQ(fiche.indicateurs(), fiche_3d::vivant | fiche_3d::masque | fiche_3d::demande_image);
  EXPECT_EQ(fiche.zoom(), 321);
}

// The simulator ends (killed, or closing its project) after it started the viewer
// and before the viewer looked at "Tandoril 3D": with the block gone (nobody
// kept it), or kept by another program with or without the registry. The
// viewer ends by itself instead of staying for good, alone or on a slot nobody
// serves. Started by hand on a slot while the block is gone, it runs alone.
TEST_F(Dor3d, AViewerWhoseSimulatorEndedBeforeItAttachedEnds) {
  struct cas {
    const char* nom;
    bool bloc_garde, registre;
  } const tableau[] = {
      {"the block gone", false, false},
      {"the block kept without the registry", true, false},
      {"the block and the registry kept", true, true},
  };
  for (const cas& c : tableau) {
    SCOPED_TRACE(c.nom);
    if (!bloc) {
      ouvre_fiche();
      ASSERT_TRUE(bloc);
    }
    fiche.indicateurs(fiche_3d::vivant | fiche_3d::demande_image);
    std::unique_ptr<platform::SharedBlock> registre;
    if (c.registre) {
      registre = platform::SharedBlock::open_or_create(nom_bloc_echange, zone_echange::taille,
                                                       [](uint8_t* d, size_t) { initialise_zone_echange(d); });
      ASSERT_TRUE(registre);
    }
    simulateur_differe s;
    ASSERT_TRUE(s.demarre(DOR3D_PROGRAMME, {modele, std::to_string(slot)}, dossier,
                          registre ? registre->data() : nullptr, instance));
    simulateur_differe a_la_main;
    std::optional<lecture_guettee> modele_lu;
    if (!c.bloc_garde) {
      std::filesystem::create_directories(dossier / "main");
      const std::filesystem::path le_sien = cube_essai::obj(dossier / "main");
      modele_lu.emplace(le_sien);
      ASSERT_TRUE(modele_lu->guette());
      ASSERT_TRUE(a_la_main.demarre(DOR3D_PROGRAMME, {le_sien.string(), std::to_string(slot)}, dossier / "main", nullptr,
                                    instance, false));
    }
    s.tue();
    if (!c.bloc_garde) bloc.reset();
    s.ouvre();
    a_la_main.ouvre();
    EXPECT_EQ(s.fin(), 0) << "it ended by itself";
    if (!c.bloc_garde) {
      ASSERT_TRUE(attend_programme([&] { return modele_lu->lu(); })) << "the one started by hand never read its model";
      EXPECT_TRUE(platform::process_alive(a_la_main.compagnon)) << "the one started by hand runs alone";
    } else {
      EXPECT_EQ(fiche.indicateurs(), fiche_3d::vivant | fiche_3d::demande_image)
          << "the slot left as the simulator left it";
    }
  }
}

// A model Dor3D refuses (junk, a FIFO) leaves the viewer showing its box, with
// no window yet to follow the slot. The box follows it: the simulator killed
// (kill -9) while the box shows, or before the viewer could read the model,
// takes the viewer and its box with it. Started by hand, the box stays.
TEST_F(Dor3d, AViewerShowingTheBoxOfARefusedModelEndsWithItsSimulator) {
  const std::filesystem::path rebut = dossier / "rebut.obj", fifo = dossier / "fifo.obj";
  std::string octets(300, '\0');
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>((i * 37 + 11) % 256);
  std::ofstream(rebut, std::ios::binary) << octets;
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directories(dossier / "main");
  simulateur_differe a_la_main;
  ASSERT_TRUE(a_la_main.demarre(DOR3D_PROGRAMME, {rebut.string()}, dossier / "main", nullptr, instance, false));
  a_la_main.ouvre();
  const struct {
    const char* nom;
    std::filesystem::path modele;
    bool tue_pendant_la_boite;
  } cas[] = {
      {"junk, killed while the box shows", rebut, true},
      {"a FIFO, killed before the viewer read it", fifo, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    fiche.indicateurs(fiche_3d::vivant);
    simulateur_differe s;
    ASSERT_TRUE(s.demarre(DOR3D_PROGRAMME, {c.modele.string(), std::to_string(slot)}, dossier, nullptr, instance));
    if (c.tue_pendant_la_boite) {
      s.ouvre();
      ASSERT_TRUE(attend_programme([&] { return s.erreurs().find("Dor3D: " + c.modele.string()) != std::string::npos; }))
          << "the viewer refuses the model: " << s.erreurs();
      s.tue();
    } else {
      s.tue();
      s.ouvre();
    }
    EXPECT_EQ(s.fin(), 1) << "it ended with its box, refusing the model";
  }
  ASSERT_TRUE(attend_programme([&] { return a_la_main.erreurs().find("Dor3D: ") != std::string::npos; }))
      << "the one started by hand never refused its model";
  EXPECT_TRUE(platform::process_alive(a_la_main.compagnon)) << "the one started by hand keeps its box";
}

}  // namespace
