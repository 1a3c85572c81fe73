#pragma once
// Kernel names of this test alone: the platform leads every mutex and block name
// with DOR32_KERNEL_PREFIX, so runs side by side never meet. The previous value
// comes back at the end of the scope.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

class prefixe_noms {
 public:
  explicit prefixe_noms(const std::string& marque) {
    if (const char* v = std::getenv("DOR32_KERNEL_PREFIX")) ancien_ = v;
    ::setenv("DOR32_KERNEL_PREFIX", (marque + std::to_string(::getpid()) + "_").c_str(), 1);
  }
  ~prefixe_noms() {
    if (ancien_)
      ::setenv("DOR32_KERNEL_PREFIX", ancien_->c_str(), 1);
    else
      ::unsetenv("DOR32_KERNEL_PREFIX");
  }
  prefixe_noms(const prefixe_noms&) = delete;
  prefixe_noms& operator=(const prefixe_noms&) = delete;

 private:
  std::optional<std::string> ancien_;
};
