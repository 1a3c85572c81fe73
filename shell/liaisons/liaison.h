#pragma once
// A link from core code to a window or to a subsystem above it: a function the
// calling layer declares and the layer above installs, so that no include goes
// upwards. Every link states what it does (its name), the thread it is called
// and runs on, and whether the product must install it.
//
// Calling a link that is not installed returns a default value (nothing, 0,
// false, an empty value); for a required link its first such call also writes
// "Link not installed" in the journal, so a missing window is never silent.
// An optional link is one the core runs well without (a test's clock, a hook
// with a sound default).
//
// Every link registers itself, so the program can list what is missing.
// Install and call from any thread: a call in progress finishes with the
// function it found, and every function installed stays alive until the end
// (installs are few: the windows' set-up, tests).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The thread a link is called on, and so the thread its installed function runs
// on. A window's function called on the run thread posts its work to the GUI
// thread and never waits for it.
enum class fil_liaison : uint8_t { graphique, run, appelant };
enum class besoin_liaison : uint8_t { requise, facultative };

class liaison_base {
 public:
  liaison_base(const char* table, const char* nom, fil_liaison fil, besoin_liaison besoin);
  virtual ~liaison_base();
  liaison_base(const liaison_base&) = delete;
  liaison_base& operator=(const liaison_base&) = delete;

  const char* table() const { return table_; }
  const char* nom() const { return nom_; }
  fil_liaison fil() const { return fil_; }
  bool requise() const { return besoin_ == besoin_liaison::requise; }
  virtual bool installee() const = 0;
  virtual void desinstalle() = 0;
  // True the first time only: the link's absence is journalled once per process.
  bool premiere_absence() const { return !signalee_.exchange(true); }

 protected:
  // The first call of an uninstalled required link writes its journal line.
  void signale_absence() const;
  // Keeps an installed function alive for good (see above).
  void garde(std::shared_ptr<const void> fonction);

 private:
  const char* table_;
  const char* nom_;
  fil_liaison fil_;
  besoin_liaison besoin_;
  mutable std::atomic<bool> signalee_{false};
  std::vector<std::shared_ptr<const void>> gardees_;
};

template <class Signature>
class liaison;

template <class R, class... A>
class liaison<R(A...)> final : public liaison_base {
 public:
  using fonction = std::function<R(A...)>;
  using liaison_base::liaison_base;

  // Installs f; an empty function (nullptr) uninstalls.
  liaison& operator=(fonction f) {
    if (!f) {
      fonction_.store(nullptr, std::memory_order_release);
      return *this;
    }
    auto gardee = std::make_shared<const fonction>(std::move(f));
    const fonction* brute = gardee.get();
    garde(std::move(gardee));
    fonction_.store(brute, std::memory_order_release);
    return *this;
  }

  explicit operator bool() const { return fonction_.load(std::memory_order_acquire) != nullptr; }

  R operator()(A... a) const {
    const fonction* f = fonction_.load(std::memory_order_acquire);
    if (!f) {
      signale_absence();
      if constexpr (std::is_void_v<R>) return;
      else return R{};
    }
    return (*f)(std::forward<A>(a)...);
  }

  // A copy of the installed function (empty when none), so a test can put it back.
  fonction fonction_installee() const {
    const fonction* f = fonction_.load(std::memory_order_acquire);
    return f ? *f : fonction{};
  }
  bool installee() const override { return static_cast<bool>(*this); }
  void desinstalle() override { fonction_.store(nullptr, std::memory_order_release); }

 private:
  std::atomic<const fonction*> fonction_{nullptr};
};

// The registry of every link of the program.
struct description_liaison {
  std::string nom;  // "table.link"
  fil_liaison fil;
  bool requise;
  bool installee;
};
std::vector<description_liaison> liaisons_enregistrees();
// The required links nothing installed, as "table.link", sorted.
std::vector<std::string> liaisons_requises_manquantes();
// One journal line per missing required link ("Link not installed"); their
// calls journal nothing more.
void journalise_liaisons_manquantes();
// Every link of a table uninstalled (a test starts from none).
void desinstalle_table(std::string_view table);

// "GUI thread", "run thread", "caller's thread".
const char* nom_fil(fil_liaison fil);
