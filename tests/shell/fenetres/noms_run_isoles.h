#pragma once
// Kernel names and lock files of one test alone, for the tests that Run a
// project: set before the main window starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/shell/variable_gardee.h"

struct noms_run_isoles {
  variable_gardee xdg{"XDG_RUNTIME_DIR"}, prefixe{"DOR32_KERNEL_PREFIX"};
  std::filesystem::path verrous;
  noms_run_isoles() {
    auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    verrous = std::filesystem::temp_directory_path() / ("verrous_run_" + std::string(t->name()) + std::to_string(::getpid()));
    std::filesystem::create_directories(verrous);
    std::filesystem::permissions(verrous, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", verrous.c_str(), 1);
    ::setenv("DOR32_KERNEL_PREFIX", ("run" + std::to_string(::getpid()) + "_").c_str(), 1);
  }
  ~noms_run_isoles() { std::filesystem::remove_all(verrous); }
};
