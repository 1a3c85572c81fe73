#pragma once
// A fresh folder per test, removed afterwards, and the text of a file in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class DossierEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier = std::filesystem::temp_directory_path() /
              (std::string("dor_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }
  std::string lit(const char* nom) const {
    std::ifstream f(dossier / nom);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::filesystem::path dossier;
};
