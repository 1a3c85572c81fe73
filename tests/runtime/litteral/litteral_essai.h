#pragma once
// Literal programs written as text, compiled by the compiler and run cycle by
// cycle on the fake clock of the program tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enregistrements/page_litterale.h"
#include "runtime/litteral/tampon_memoire.h"
#include "platform/gui_post.h"
#include "runtime/litteral/compile_litteral.h"
#include "runtime/litteral/compile_page.h"
#include "runtime/litteral/litteral_execute.h"
#include "shell/journal/message_journal.h"
#include "tests/runtime/programme_essai.h"
#include "shell/projet/projet_ouvert.h"
#include "runtime/run/run_en_cours.h"

// A journal line with the colour its status message had.
struct message_compilateur {
  std::string titre, texte;
  int couleur;
  bool operator==(const message_compilateur&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const message_compilateur& m) {
  return o << "{\"" << m.titre << "\", \"" << m.texte << "\", " << m.couleur << "}";
}

// Program text with "\n" line ends, stored with CR LF.
inline std::string crlf(std::string_view texte) {
  std::string r;
  for (char c : texte) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

inline std::string lf(std::string_view texte) {
  std::string r;
  for (char c : texte)
    if (c != '\r') r += c;
  return r;
}

class LitteralEssai : public ProgrammeEssai {
 public:
  void SetUp() override {
    ProgrammeEssai::SetUp();
    litteral_installe();
    projet().etat = etat_run::edition;  // compiled while editing; demarre() runs
    installe_afficheur_message([this](const std::string&, int couleur, bool) { couleurs_.push_back(couleur); });
  }

  static void symbole(int type, int indice, const char* nom) { fiche_projet(type, indice).symbole(nom); }

  // Makes page p a literal program named `nom` with the text.
  static void ecrit_page(int p, const char* nom, std::string_view texte) {
    nomme(p, nom);
    page_litterale& s = page_litterale_bloc(projet().bloc, p);
    s.entete().commentaire(page_litterale::marque);
    s.code(LIGNE_LITTERALE);
    s.texte(crlf(texte));
    s.nombre_compile(-1);
  }
  // Writes and validates page p; the compiler's result.
  int programme(int p, const char* nom, std::string_view texte) {
    ecrit_page(p, nom, texte);
    return compile_page_litterale(p);
  }
  static std::string texte_page(int p) { return lf(page_litterale_bloc(projet().bloc, p).texte()); }
  static int16_t compile(int p) { return page_litterale_bloc(projet().bloc, p).nombre_compile(); }

  void demarre() {
    ProgrammeEssai::demarre();
    projet().etat = etat_run::en_marche;
  }

  // Journal lines with their colours since the last call.
  std::vector<message_compilateur> messages() {
    platform::run_posted();
    std::vector<message_compilateur> r;
    const auto lignes = journal->lignes();
    for (size_t i = 0; i < lignes.size(); ++i)
      r.push_back({lignes[i].titre, lignes[i].texte, i < couleurs_.size() ? couleurs_[i] : -1});
    journal->vide();
    couleurs_.clear();
    return r;
  }

 private:
  std::vector<int> couleurs_;
};
