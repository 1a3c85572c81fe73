#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/process.h"

TEST(Process, LivenessOfProcessIds) {
  EXPECT_TRUE(platform::process_alive(platform::current_process_id()));
  EXPECT_FALSE(platform::process_alive(0));
  EXPECT_FALSE(platform::process_alive(-1));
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
