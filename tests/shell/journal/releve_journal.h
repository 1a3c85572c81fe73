#pragma once
// The journal's calls as its witness saw them, on whatever thread they came
// from (the run thread journals its start and its end), in a shared record.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/journal/message_journal.h"
#include "tests/releve_partage.h"

struct appel_journal {
  std::string titre, texte;
  int couleur = 0;
  bool operator==(const appel_journal&) const = default;
};

inline void PrintTo(const appel_journal& a, std::ostream* os) {
  *os << '{' << a.titre << " | " << a.texte << " | " << a.couleur << '}';
}

class releve_journal : public releve_partage<appel_journal> {
 public:
  // The witness adds every call to this record until installe_temoin_journal(nullptr).
  void installe() const {
    installe_temoin_journal([releve = *this](const char* titre, const char* texte, int couleur) {
      releve.ajoute({titre, texte, couleur});
    });
  }
  // A call of this title, and of this text when one is given.
  bool contient(std::string_view titre, std::string_view texte = {}) const {
    return contient_si([&](const appel_journal& a) { return a.titre == titre && (texte.empty() || a.texte == texte); });
  }
  bool contient(std::string_view titre, int couleur) const {
    return contient_si([&](const appel_journal& a) { return a.titre == titre && a.couleur == couleur; });
  }
  std::vector<std::string> titres() const {
    std::vector<std::string> t;
    for (const appel_journal& a : lignes()) t.push_back(a.titre);
    return t;
  }
};
