// The run thread on the machine's clock: started and stopped again and again.
// Built with DOR_TSAN this is the race test of Run and Stop.
#include <atomic>
#include <chrono>
#include <future>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/priorities.h"
#include "runtime/run/liaisons_run.h"
#include "runtime/run/controle_run.h"
#include "runtime/run/fil_run.h"
#include "tests/runtime/run/horloge_retenue.h"
#include "tests/runtime/run/run_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

namespace {

// A clock that only the test moves: the cycle's sleep lasts until the test moves
// the clock past its end, or until a wake finds the run stopping; other waits
// move the clock to their end.
class horloge_figee : public horloge_run {
 public:
  std::atomic<uint32_t> t{5000};
  std::atomic<bool> dort{false};
  uint32_t lecture_ms() override { return t.load(); }
  void attend_lecture(uint32_t echeance) override {
    if (static_cast<int32_t>(echeance - t.load()) > 0) t = echeance;
  }
  void attend_lecture_ou(uint32_t echeance, bool (*fin)()) override {
    std::unique_lock<std::mutex> l(garde_);
    dort = true;
    reveil_.wait(l, [&] { return fin() || static_cast<int32_t>(echeance - t.load()) <= 0; });
    dort = false;
  }
  void reveille() override {
    std::lock_guard<std::mutex> g(garde_);
    reveil_.notify_all();
  }
  void avance(uint32_t ms) {
    std::lock_guard<std::mutex> g(garde_);
    t += ms;
    reveil_.notify_all();
  }

 private:
  std::mutex garde_;
  std::condition_variable reveil_;
};

class FilRun : public RunEssai {
 public:
  void SetUp() override {
    RunEssai::SetUp();
    installe_horloge(nullptr);
    projet().etat = etat_run::edition;
    liaisons_run().arme_timer = nullptr;
    entete(projet().bloc).periode(1);
    entete(projet().bloc).priorite(3);
    fiche_projet(BIT, 10).symbole("B10");
    // B10 = SYS_TOP_CENTIEME; I25 = I25 + 1 would need a calculation line: the clock is enough.
    equation(0, 0, var(BIT, 1), un(), un(), var(BIT, 10));
    L(0, 1).code(LIGNE_FIN);
  }
  template <class F>
  static bool attend(F condition) {
    for (int i = 0; i < 5000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return condition();
  }
};

TEST_F(FilRun, RunAndStopAHundredTimesAtOneMillisecond) {
  std::vector<uint8_t> avant(projet().bloc + offset_programmes, projet().bloc + offset_programmes + taille_programmes);
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE(i);
    run_pages_programmes();
    run_prepare(nullptr);
    projet().etat = etat_run::demarrage;
    ASSERT_TRUE(run_lance());
    EXPECT_FALSE(run_lance()) << "no second thread while one exists";
    ASSERT_TRUE(attend([] { return projet().etat.load() == etat_run::en_marche; }));
    if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    ASSERT_TRUE(stop_demande());
    EXPECT_EQ(projet().etat.load(), etat_run::tache_finie);
    EXPECT_FALSE(fil_run_existe());
    stop_restaure();
    projet().etat = etat_run::edition;
    EXPECT_EQ(fiche_projet(ENTIER, entier_cycle).courante(), -1);
  }
  EXPECT_EQ(entete(projet().bloc).periode(), 1);
  EXPECT_EQ(std::memcmp(avant.data(), projet().bloc + offset_programmes, avant.size()), 0) << "programs intact";
  int erreurs = 0;
  for (const auto& l : journal_capture().lignes()) erreurs += l.titre == "Runtime Stop Error";
  EXPECT_EQ(erreurs, 0);
}

TEST_F(FilRun, TheRunThreadAsksTheSmallestTimerSlackAndThePriorityLineSaysIt) {
  long attendue = 0;
  std::thread([&attendue] { attendue = platform::set_min_timer_slack(); }).join();
  const long avant = platform::timer_slack();
  run_pages_programmes();
  run_prepare(nullptr);
  projet().etat = etat_run::demarrage;
  journal_capture().vide();
  ASSERT_TRUE(run_lance());
  ASSERT_TRUE(attend([] { return projet().etat.load() == etat_run::en_marche; }));
  EXPECT_EQ(fil_run_marge_ns(), attendue);
  EXPECT_EQ(platform::timer_slack(), avant) << "only the run thread's own slack changes";
  ASSERT_TRUE(stop_demande());
  stop_restaure();
  // The journal is read once the run thread, which writes to it too, has ended.
  std::string ligne;
  for (const auto& l : journal_capture().lignes())
    if (l.titre.rfind("Setting Priorities:", 0) == 0) ligne = l.titre;
  EXPECT_TRUE(ligne.ends_with("  Th.Run.Slack=" + std::to_string(attendue) + "ns")) << ligne;
  projet().etat = etat_run::edition;
}

TEST_F(FilRun, StopIsIgnoredUnlessRunning) {
  EXPECT_FALSE(stop_demande());
  projet().etat = etat_run::demarrage;
  EXPECT_FALSE(stop_demande()) << "Stop while starting does nothing";
  projet().etat = etat_run::edition;
}

// A thread that does not end within the period + 1000 ms: Stop journals the error,
// leaves state 2 and returns without waiting further; no second thread starts
// while it still exists, and it is joined once it has ended.
TEST_F(FilRun, AStopThatTimesOutReturnsAndTheThreadIsJoinedOnceEnded) {
  horloge_retenue horloge;
  installe_horloge(&horloge);
  run_pages_programmes();
  run_prepare(nullptr);
  projet().etat = etat_run::demarrage;
  ASSERT_TRUE(run_lance());
  ASSERT_TRUE(attend([] { return projet().etat.load() == etat_run::en_marche; }));
  horloge.retenue = true;
  ASSERT_TRUE(attend([&] { return horloge.tient.load(); }));
  auto stop = std::async(std::launch::async, [] { return stop_demande(); });
  if (stop.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    horloge.retenue = false;
    stop.wait();
    installe_horloge(nullptr);
    FAIL() << "Stop waited for the run thread without a bound";
  }
  EXPECT_TRUE(stop.get());
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie);
  EXPECT_TRUE(journal_contient("Runtime Stop Error"));
  EXPECT_TRUE(fil_run_existe()) << "the thread still ends";
  EXPECT_FALSE(run_lance()) << "no second thread while one exists";
  horloge.retenue = false;
  EXPECT_TRUE(attend([] { return !fil_run_existe(); }));
  stop_restaure();
  projet().etat = etat_run::edition;
  installe_horloge(nullptr);
}

// Stop wakes a run thread that sleeps out a long period: it ends within Stop's
// wait, and the period is not waited out.
TEST_F(FilRun, StopWakesARunThreadSleepingOutItsPeriod) {
  horloge_figee horloge;
  installe_horloge(&horloge);
  entete(projet().bloc).periode(entete_projet::periode_max);
  run_pages_programmes();
  run_prepare(nullptr);
  projet().etat = etat_run::demarrage;
  ASSERT_TRUE(run_lance());
  ASSERT_TRUE(attend([&] { return horloge.dort.load(); })) << "the thread sleeps out its first period";
  const uint32_t debut = horloge.t.load();
  EXPECT_TRUE(stop_demande());
  EXPECT_FALSE(journal_contient("Runtime Stop Error"));
  EXPECT_FALSE(fil_run_existe()) << "the thread ended within Stop's wait";
  EXPECT_EQ(projet().etat.load(), etat_run::tache_finie);
  EXPECT_EQ(horloge.t.load(), debut) << "the period was not waited out";
  // A thread that was not woken ends once its period is over.
  horloge.avance(entete_projet::periode_max + 1);
  EXPECT_TRUE(attend([] { return !fil_run_existe(); }));
  stop_restaure();
  projet().etat = etat_run::edition;
  installe_horloge(nullptr);
}

}  // namespace
