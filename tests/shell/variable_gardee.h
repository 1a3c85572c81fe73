#pragma once
// An environment variable that a test changes gets its value back when the test
// ends: later tests of the same program open their kernel names where they expect.
#include <cstdlib>
#include <optional>
#include <string>

class variable_gardee {
 public:
  explicit variable_gardee(const char* nom) : nom_(nom) {
    if (const char* v = std::getenv(nom)) avant_ = v;
  }
  ~variable_gardee() {
    if (avant_) ::setenv(nom_.c_str(), avant_->c_str(), 1);
    else ::unsetenv(nom_.c_str());
  }
  variable_gardee(const variable_gardee&) = delete;
  variable_gardee& operator=(const variable_gardee&) = delete;

 private:
  std::string nom_;
  std::optional<std::string> avant_;
};
