/*
 * Gives one test its own lock-file folder and kernel-name prefix through XDG_RUNTIME_DIR and
 * DOR32_KERNEL_PREFIX; the variable_gardee members are built before the constructor body
 * overwrites both, and the destructor removes the folder.
 */
#pragma once
// Kernel names and lock files of one test alone, set before its window starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/shell/variable_gardee.h"

struct noms_isoles_test {
  variable_gardee xdg{"XDG_RUNTIME_DIR"}, prefixe{"DOR32_KERNEL_PREFIX"};
  std::filesystem::path verrous;
  explicit noms_isoles_test(const std::string& nom) {
    auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder name joins `nom`, the test name and the process id, so two processes running the
    // same test never share locks.
    verrous = std::filesystem::temp_directory_path() / ("verrous_" + nom + t->name() + std::to_string(::getpid()));
    std::filesystem::create_directories(verrous);
    std::filesystem::permissions(verrous, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", verrous.c_str(), 1);
    ::setenv("DOR32_KERNEL_PREFIX", (nom + std::to_string(::getpid()) + "_").c_str(), 1);
  }
  ~noms_isoles_test() { std::filesystem::remove_all(verrous); }
};
