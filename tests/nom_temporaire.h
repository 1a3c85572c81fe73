#pragma once
// A name under the temporary folder that belongs to this test process: ctest runs
// the tests of one fixture side by side, and a shared folder that one test empties
// while another writes in it would make both fail now and then.
#include <filesystem>
#include <string>

#include "platform/process.h"

inline std::filesystem::path chemin_temporaire(const std::string& nom) {
  const std::filesystem::path p(nom);
  const std::string propre = p.stem().string() + "_" + std::to_string(platform::current_process_id()) +
                             p.extension().string();
  return std::filesystem::temp_directory_path() / propre;
}
