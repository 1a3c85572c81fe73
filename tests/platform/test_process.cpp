#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/process.h"

TEST(Process, LivenessOfProcessIds) {
  EXPECT_TRUE(platform::process_alive(platform::current_process_id()));
  EXPECT_TRUE(platform::process_alive(platform::parent_process_id()));
  EXPECT_NE(platform::parent_process_id(), platform::current_process_id());
  EXPECT_FALSE(platform::process_alive(0));
  EXPECT_FALSE(platform::process_alive(-1));
}

// A program that has ended is no owner, even while its parent has not collected
// it: a killed simulator's registry slot was held as that of a living one.
TEST(Process, AnEndedChildNotYetCollectedIsNotAlive) {
  for (const bool tue : {false, true}) {
    SCOPED_TRACE(tue ? "killed" : "exited");
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      if (!tue) ::_exit(0);
      for (;;) ::pause();
    }
    if (tue) {
      EXPECT_TRUE(platform::process_alive(enfant));
      ::kill(enfant, SIGKILL);
    }
    // Waits for its end without collecting it.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(enfant), &info, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(::kill(enfant, 0), 0) << "still there, not collected";
    EXPECT_FALSE(platform::process_alive(enfant));
    ::waitpid(enfant, nullptr, 0);
    EXPECT_FALSE(platform::process_alive(enfant));
  }
}

TEST(Process, AScriptRunsInItsFolderWithItsPathAsOneArgumentAndIsWaitedFor) {
  auto dossier = std::filesystem::temp_directory_path() / ("process_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  // A name a shell line would split and run: here it stays one argument.
  auto script = dossier / "a b;touch pirate.BAT";
  std::ofstream(script) << "pwd > sortie.txt\nexit 3\n";
  int appels = 0;
  int code = platform::run_and_wait("/bin/sh", {script.string()}, dossier.string(), [&] { ++appels; });
  EXPECT_EQ(code, 3);
  std::ifstream lu(dossier / "sortie.txt");
  std::string ligne;
  std::getline(lu, ligne);
  EXPECT_EQ(std::filesystem::path(ligne), std::filesystem::canonical(dossier));
  EXPECT_FALSE(std::filesystem::exists(dossier / "pirate.BAT"));
  EXPECT_FALSE(std::filesystem::exists("pirate.BAT"));
  EXPECT_EQ(platform::run_and_wait("/nonexistent/program", {}, dossier.string(), {}), 127);
  std::filesystem::remove_all(dossier);
  (void)appels;
}

// A wait that is ended (the session ends while the project's script runs) returns
// at its next round and leaves the script to finish by itself.
TEST(Process, AnEndedWaitReturnsAtOnceAndLeavesTheProgramRunning) {
  auto dossier = std::filesystem::temp_directory_path() / ("attente_finie_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  std::ofstream(dossier / "long.BAT") << "echo $$ > pid.tmp && mv pid.tmp pid\nexec sleep 30\n";
  int vues = -1;
  const int code = platform::run_and_wait("/bin/sh", {(dossier / "long.BAT").string()}, dossier.string(), [&] {
    if (!std::filesystem::exists(dossier / "pid")) return;
    vues = platform::program_waits();
    platform::end_program_waits();
  });
  EXPECT_EQ(code, platform::wait_ended);
  EXPECT_EQ(vues, 1);
  EXPECT_EQ(platform::program_waits(), 0);
  int pid = 0;
  std::ifstream(dossier / "pid") >> pid;
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(platform::process_alive(pid)) << "the script goes on";
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // The next wait is not ended by the last request.
  EXPECT_EQ(platform::run_and_wait("/bin/sh", {"-c", "exit 4"}, dossier.string(), {}), 4);
  std::filesystem::remove_all(dossier);
}

// A started program runs beside the caller in its folder, with its arguments
// as given, until it ends or is asked to stop.
TEST(Process, AStartedProgramRunsUntilAskedToStop) {
  auto dossier = std::filesystem::temp_directory_path() / ("demarre_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  auto script = dossier / "a b;touch pirate";
  std::ofstream(script) << "pwd > ecrit.tmp && mv ecrit.tmp sortie.txt\nexec sleep 60\n";
  int pid = platform::start_program("/bin/sh", {script.string()}, dossier.string());
  ASSERT_GT(pid, 0);
  // Waits for the script to have run (the deadline only keeps a broken run from hanging).
  for (int i = 0; i < 10000 && !std::filesystem::exists(dossier / "sortie.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_TRUE(platform::program_running(pid));
  EXPECT_TRUE(platform::stop_program(pid, 10000));
  EXPECT_FALSE(platform::program_running(pid));
  EXPECT_FALSE(platform::process_alive(pid));
  std::ifstream lu(dossier / "sortie.txt");
  std::string ligne;
  std::getline(lu, ligne);
  EXPECT_EQ(std::filesystem::path(ligne), std::filesystem::canonical(dossier));
  EXPECT_FALSE(std::filesystem::exists(dossier / "pirate"));
  std::filesystem::remove_all(dossier);
}

// A started program inherits this one's environment; the entries given set
// their variables over it (a companion learns the simulator's language so).
TEST(Process, AStartedProgramGetsTheGivenEnvironmentOverItsOwn) {
  auto dossier = std::filesystem::temp_directory_path() / ("environnement_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  std::ofstream(dossier / "script") << "echo \"$ESSAI_REMPLACE|$ESSAI_AJOUTE|$ESSAI_HERITE\" > sortie.txt\n";
  ::setenv("ESSAI_REMPLACE", "ancien", 1);
  ::setenv("ESSAI_HERITE", "herite", 1);
  auto lance = [&](const std::vector<std::string>& environnement) {
    std::filesystem::remove(dossier / "sortie.txt");
    const int pid = platform::start_program("/bin/sh", {"script"}, dossier.string(), environnement);
    EXPECT_GT(pid, 0);
    // Waits for its end (the deadline only keeps a broken run from hanging).
    for (int i = 0; i < 10000 && platform::program_running(pid); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::ifstream lu(dossier / "sortie.txt");
    std::string ligne;
    std::getline(lu, ligne);
    return ligne;
  };
  EXPECT_EQ(lance({"ESSAI_REMPLACE=nouveau", "ESSAI_AJOUTE=a=b"}), "nouveau|a=b|herite");
  EXPECT_EQ(lance({}), "ancien||herite");
  ::unsetenv("ESSAI_REMPLACE");
  ::unsetenv("ESSAI_HERITE");
  std::filesystem::remove_all(dossier);
}

// A started program that ends is reaped at once, even when nothing asks after it:
// an ended 3D viewer stayed a zombie until the next viewer started.
TEST(Process, AStartedProgramThatEndsLeavesNoZombie) {
  const int pid = platform::start_program("/bin/true", {}, "");
  ASSERT_GT(pid, 0);
  // A zombie still answers kill(pid, 0): only a reaped child fails it. The
  // deadline only keeps a broken run from hanging.
  for (int i = 0; i < 5000 && ::kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_NE(::kill(pid, 0), 0) << "reaped";
  EXPECT_FALSE(platform::process_alive(pid));
  EXPECT_FALSE(platform::program_running(pid));
  EXPECT_TRUE(platform::stop_program(pid, 0));
}

TEST(Process, StartFailuresAndStrangersAreRefused) {
  EXPECT_EQ(platform::start_program("/nonexistent/program", {}, ""), -1);
  EXPECT_EQ(platform::start_program("/bin/true", {}, "/nonexistent/folder"), -1);
  // Never one of its own: nothing is signalled, nothing is waited for.
  EXPECT_FALSE(platform::program_running(platform::current_process_id()));
  EXPECT_TRUE(platform::stop_program(platform::current_process_id(), 0));
  EXPECT_FALSE(platform::program_running(0));
}
