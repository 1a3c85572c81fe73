#pragma once
// Runs one application twice from the same start, once from the stored lines and
// compiled statements and once from the prepared forms, and compares what every
// cycle leaves: the whole project block (variables, working words), the shared
// tables, the journal and status-bar lines, the hooks a write set off, the
// dispatcher's state, the error code and the accumulator.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/fonctions/aleatoire.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/programmes/programme_execute.h"
#include "runtime/run/run_en_cours.h"
#include "shell/journal/erreur_math.h"
#include "shell/journal/message_journal.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/variables/crochets_variables.h"
#include "shell/variables/erreur_execution.h"
#include "shell/variables/tables_variables.h"
#include "tests/runtime/journal_essai.h"

namespace formes_essai {

inline std::vector<std::string>& crochets_vus() {
  static std::vector<std::string> v;
  return v;
}

// The hooks a variable write sets off, noted in order.
inline void installe_crochets() {
  crochets_ecriture.etape_active = [](int e) {
    crochets_vus().push_back("active " + std::to_string(e));
    return e % 2;
  };
  crochets_ecriture.etape_aval = [](int e, int c) {
    crochets_vus().push_back("aval " + std::to_string(e) + " " + std::to_string(c));
    return 0;
  };
  crochets_ecriture.etape_desactive = [](int e, int d) {
    crochets_vus().push_back("desactive " + std::to_string(e) + " " + std::to_string(d));
    return d;
  };
  crochets_ecriture.variable_deforcee = [](int t, int i) {
    crochets_vus().push_back("deforcee " + std::to_string(t) + " " + std::to_string(i));
  };
}

struct observation {
  std::vector<uint8_t> bloc, partage;
  std::vector<std::string> journal, barre, crochets;
  std::vector<int32_t> etat;  // dispatcher, error code, accumulator, forcing count, keys, timers

  bool operator==(const observation&) const = default;
};

// The first difference, told in the records' terms.
inline std::string difference(const observation& a, const observation& b) {
  std::ostringstream o;
  for (size_t i = 0; i < a.bloc.size(); ++i)
    if (a.bloc[i] != b.bloc[i]) {
      o << "block byte " << i;
      if (i >= offset_tables_variables && i < offset_tables_variables + taille_tables_variables) {
        const size_t r = (i - offset_tables_variables) / fiche_variable::taille;
        o << " (kind " << r / 32 << " index " << r % 32 << " field " << (i - offset_tables_variables) % fiche_variable::taille
          << ")";
      }
      o << ": " << int(a.bloc[i]) << " / " << int(b.bloc[i]) << "\n";
      break;
    }
  for (size_t i = 0; i < a.partage.size(); ++i)
    if (a.partage[i] != b.partage[i]) {
      o << "shared record " << i / fiche_variable::taille << " field " << i % fiche_variable::taille << "\n";
      break;
    }
  auto liste = [&o](const char* nom, const std::vector<std::string>& x, const std::vector<std::string>& y) {
    if (x == y) return;
    o << nom << ":\n";
    for (const auto& s : x) o << "  ref  " << s << "\n";
    for (const auto& s : y) o << "  prep " << s << "\n";
  };
  liste("journal", a.journal, b.journal);
  liste("status bar", a.barre, b.barre);
  liste("hooks", a.crochets, b.crochets);
  if (a.etat != b.etat) {
    o << "state:";
    for (size_t i = 0; i < a.etat.size() && i < b.etat.size(); ++i)
      if (a.etat[i] != b.etat[i]) o << " [" << i << "] " << a.etat[i] << " / " << b.etat[i];
    o << "\n";
  }
  return o.str();
}

// One application, built by the caller into the project block (and the shared
// tables when `partage` is not empty), run `cycles` times from its start.
class comparaison {
 public:
  comparaison(journal_essai& journal, std::vector<uint8_t>& partage) : journal_(journal), partage_(partage) {
    installe_temoin_journal([this](const char* titre, const char* texte, int couleur) {
      lignes_.push_back(std::string(titre) + " | " + texte + " | " + std::to_string(couleur));
    });
    installe_crochets();
  }
  ~comparaison() {
    installe_temoin_journal(nullptr);
    crochets_ecriture = {};
  }

  // Both runs; false (and the difference reported) at the first cycle that differs.
  // `demarre` is Run's preparation, `cycle` one cycle, `modifie` what happens
  // between cycles (from its own seeded generator, the same in both runs).
  bool compare(int cycles, const std::function<void()>& demarre, const std::function<void()>& cycle,
               const std::function<void(std::mt19937&)>& modifie, const std::string& quoi) {
    const std::vector<uint8_t> bloc(projet().bloc, projet().bloc + taille_bloc_projet);
    const std::vector<uint8_t> partage = partage_;
    std::vector<observation> reference;
    for (int passe = 0; passe < 2; ++passe) {
      std::memcpy(projet().bloc, bloc.data(), bloc.size());
      partage_ = partage;
      prepare_passe(passe == 1);
      demarre();
      std::mt19937 alea(4242);
      for (int c = 0; c < cycles; ++c) {
        cycle();
        const observation o = observe();
        if (passe == 0) {
          reference.push_back(o);
        } else if (!(o == reference[static_cast<size_t>(c)])) {
          ADD_FAILURE() << quoi << "\ncycle " << c + 1 << ": " << difference(reference[static_cast<size_t>(c)], o);
          return false;
        }
        modifie(alea);
      }
    }
    return true;
  }

 private:
  void prepare_passe(bool preparees) {
    etat_programmes& e = run().programmes;
    e = etat_programmes{};
    run().cle_erreur_liste = run().cle_erreur_litteral = -1;
    for (int32_t& r : run().resultats_items) r = 0;
    run().cycle_programmes.compteur_cycles = 0;
    run().formes.utilisees = preparees;
    run().formes.armees = false;
    erreur_execution = 0;
    accu_calcul = 0;
    test_erreur_fpu();
    aleatoire_raz();
    journal_.barre();
    lignes_.clear();
    crochets_vus().clear();
    minuteries().clear();
    int forces = 0;
    for (int t = 0; t < nombre_types_var; ++t)
      for (int i = 0; i < variables_par_type; ++i) forces += fiche_acces(t, i)->forcage() != 0;
    projet().nombre_forcages = forces;
  }

  observation observe() {
    observation o;
    o.bloc.assign(projet().bloc, projet().bloc + taille_bloc_projet);
    o.partage = partage_;
    o.journal = std::move(lignes_);
    lignes_.clear();
    o.barre = journal_.barre();
    o.crochets = std::move(crochets_vus());
    crochets_vus().clear();
    const etat_programmes& e = run().programmes;
    o.etat = {e.page_courante, e.ligne_courante, e.profondeur, e.demande_appel, e.demande_arret,
              static_cast<int32_t>(e.lignes_executees), erreur_execution, accu_calcul, projet().nombre_forcages.load(),
              run().cle_erreur_liste, run().cle_erreur_litteral};
    for (int k = 0; k <= e.profondeur && k < profondeur_appels_max + 1; ++k) {
      o.etat.push_back(e.pile_appels[k].page);
      o.etat.push_back(e.pile_appels[k].ligne);
    }
    for (int32_t r : run().resultats_items) o.etat.push_back(r);
    for (const auto& m : minuteries()) o.etat.push_back(m);
    minuteries().clear();
    return o;
  }

 public:
  static std::vector<int32_t>& minuteries() {
    static std::vector<int32_t> v;
    return v;
  }

 private:
  journal_essai& journal_;
  std::vector<uint8_t>& partage_;
  std::vector<std::string> lignes_;
};

// Random values for every variable: booleans mostly 0 or 1, integers around the
// table's indices, reals of every kind (NaN included), some forced.
inline void remplit_variables(uint8_t* tables, std::mt19937& a) {
  auto entier = [&a](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(a); };
  for (int t = 0; t < nombre_types_var; ++t)
    for (int i = 0; i < variables_par_type; ++i) {
      fiche_variable& f = *reinterpret_cast<fiche_variable*>(tables + (t * variables_par_type + i) * fiche_variable::taille);
      auto valeur = [&]() -> int32_t {
        if (t == ENTIER) return entier(0, 9) == 0 ? entier(-100000, 100000) : entier(-3, 40);
        if (t == REEL) {
          const float choix[] = {0.0f, 1.0f, -1.0f, 0.5f, 3.25f, -2.5f, 1e30f, 1e-30f, 100.0f};
          if (entier(0, 19) == 0) return 0x7FC00000;  // NaN
          return platform::float_bits(choix[entier(0, 8)]);
        }
        return entier(0, 9) == 0 ? entier(-300, 300) : entier(0, 1);
      };
      f.courante(valeur());
      f.initiale(valeur());
      f.precedente(entier(0, 2) == 0 ? valeur() : f.courante());
      f.forcage(entier(0, 11) == 0 ? 1 : 0);
    }
}

// Data sharing for about a third of the programs: the live tables are then
// another block's, filled at random too.
inline void partage_aleatoire(std::vector<uint8_t>& partage, std::mt19937& a) {
  if (a() % 10 < 3) {
    partage.assign(taille_tables_variables, 0);
    remplit_variables(partage.data(), a);
    tables_vers_partage(partage.data());
  } else {
    partage.clear();
    tables_vers_projet();
  }
}

// Edit state for a few programs: variables read their initial values.
inline etat_run etat_aleatoire(std::mt19937& a) { return a() % 100 < 85 ? etat_run::en_marche : etat_run::edition; }

// One cycle: the main program, then the change detection that edges read.
inline void cycle_programmes() {
  run().cycle_programmes.compteur_cycles += 1;
  programme_execute(0);
  for (int t = 0; t < nombre_types_var; ++t)
    for (int i = 0; i < variables_par_type; ++i) fiche_projet(t, i).precedente(fiche_acces(t, i)->courante());
}

// Between cycles a few values and forcings change.
inline void modifie_variables(std::mt19937& a) {
  for (int k = 0; k < 4; ++k) {
    fiche_variable* f = fiche_acces(static_cast<int>(a() % 7), static_cast<int32_t>(a() % 32));
    f->courante(static_cast<int32_t>(a() % 4) - 1);
    if (a() % 6 == 0) f->forcage(f->forcage() ^ 1);
  }
}

}  // namespace formes_essai
