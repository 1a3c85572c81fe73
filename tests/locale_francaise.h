/*
 * RAII guard for the French numeric locale. The constructor saves the current LC_NUMERIC name and
 * any LOCPATH, then tries fr_FR.UTF-8. If that fails, it compiles the locale with localedef into a
 * per-process temporary folder and points LOCPATH at it. The destructor puts back both values and
 * removes the folder. Tests check active() before relying on the decimal comma.
 */
#pragma once
// The French numeric locale (decimal comma) for the life of a test, built into a
// folder of this process when the system has none installed; restored after.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/nom_temporaire.h"

class locale_francaise {
 public:
  locale_francaise() {
    const char* avant = std::setlocale(LC_NUMERIC, nullptr);
    avant_ = avant ? avant : "C";
    if (const char* l = std::getenv("LOCPATH")) locpath_ = l, avait_locpath_ = true;
    // Only LC_NUMERIC is switched, so the other locale categories stay as they were.
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
      active_ = true;
      return;
    }
    dossier_ = chemin_temporaire("locale_francaise");
    std::filesystem::create_directories(dossier_);
    const std::string commande = "localedef -i fr_FR -f UTF-8 '" + (dossier_ / "fr_FR.UTF-8").string() + "' >/dev/null 2>&1";
    // A nonzero localedef status is still accepted when the locale folder was written, and LOCPATH
    // is changed only after that.
    if (std::system(commande.c_str()) != 0 && !std::filesystem::exists(dossier_ / "fr_FR.UTF-8")) return;
    ::setenv("LOCPATH", dossier_.c_str(), 1);
    active_ = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
  }
  ~locale_francaise() {
    std::setlocale(LC_NUMERIC, avant_.c_str());
    if (avait_locpath_) ::setenv("LOCPATH", locpath_.c_str(), 1);
    else ::unsetenv("LOCPATH");
    // dossier_ is set only on the localedef path. The error_code overload keeps a failed removal
    // from throwing out of the destructor.
    if (!dossier_.empty()) {
      std::error_code e;
      std::filesystem::remove_all(dossier_, e);
    }
  }
  locale_francaise(const locale_francaise&) = delete;
  locale_francaise& operator=(const locale_francaise&) = delete;
  bool active() const { return active_; }

 private:
  std::string avant_, locpath_;
  bool avait_locpath_ = false, active_ = false;
  std::filesystem::path dossier_;
};
