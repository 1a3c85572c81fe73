#pragma once
// What a test's hook saw, kept for the test to read. A hook that the run thread
// calls (the journal's witness, a link) writes while the test's thread reads or
// clears: every access takes the record's lock, and the test reads a copy.
// Copies of a record share it: a hook captures a copy, never the fixture or a
// local by reference, so a call still in progress when the test removes its hook
// or ends writes into a record that still exists.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

template <class T>
class releve_partage {
 public:
  void ajoute(T valeur) const {
    std::lock_guard<std::mutex> g(etat_->garde);
    etat_->valeurs.push_back(std::move(valeur));
  }
  std::vector<T> lignes() const {
    std::lock_guard<std::mutex> g(etat_->garde);
    return etat_->valeurs;
  }
  void vide() const {
    std::lock_guard<std::mutex> g(etat_->garde);
    etat_->valeurs.clear();
  }
  std::size_t taille() const {
    std::lock_guard<std::mutex> g(etat_->garde);
    return etat_->valeurs.size();
  }
  bool est_vide() const { return taille() == 0; }
  template <class P>
  bool contient_si(P predicat) const {
    std::lock_guard<std::mutex> g(etat_->garde);
    return std::any_of(etat_->valeurs.begin(), etat_->valeurs.end(), predicat);
  }
  template <class P>
  std::size_t compte_si(P predicat) const {
    std::lock_guard<std::mutex> g(etat_->garde);
    return static_cast<std::size_t>(std::count_if(etat_->valeurs.begin(), etat_->valeurs.end(), predicat));
  }

 private:
  struct etat {
    std::mutex garde;
    std::vector<T> valeurs;
  };
  std::shared_ptr<etat> etat_ = std::make_shared<etat>();
};
