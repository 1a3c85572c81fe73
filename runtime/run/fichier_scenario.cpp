/*
 * Reads and writes fixed-size scenario records one after another at a byte position kept in the
 * object. Every call takes the same mutex, so appends and reads from two threads never interleave.
 * Opening resets the position to the start.
 */
#include "runtime/run/fichier_scenario.h"

#include <algorithm>
#include <cctype>

bool fichier_scenario::ouvre(const std::string& chemin, bool enregistre) {
  std::lock_guard<std::mutex> g(verrou_);
  position_ = 0;
  return fichier_.open(chemin, enregistre ? platform::BinaryFile::Mode::create : platform::BinaryFile::Mode::read);
}

bool fichier_scenario::ouvert() const {
  std::lock_guard<std::mutex> g(verrou_);
  return fichier_.is_open();
}

void fichier_scenario::ferme() {
  std::lock_guard<std::mutex> g(verrou_);
  fichier_.close();
}

bool fichier_scenario::ajoute(const enreg_scenario& e) {
  std::lock_guard<std::mutex> g(verrou_);
  // The position moves only after a full write, so a failed append is retried at the same place.
  if (!fichier_.write_at(position_, e.octets, enreg_scenario::taille)) return false;
  position_ += enreg_scenario::taille;
  return true;
}

bool fichier_scenario::lit(enreg_scenario& e) {
  std::lock_guard<std::mutex> g(verrou_);
  if (fichier_.read_at(position_, e.octets, enreg_scenario::taille) != static_cast<int64_t>(enreg_scenario::taille))
    return false;
  position_ += enreg_scenario::taille;
  return true;
}

std::string nom_scenario(const std::string& chemin_projet) {
  std::string haut = chemin_projet;
  std::transform(haut.begin(), haut.end(), haut.begin(), [](unsigned char c) { return std::toupper(c); });
  // The upper-case copy is only searched; the original is cut, so "usine.sim" gives "usine.SVA"
  // and a name without ".SIM" just gains ".SVA".
  const size_t p = haut.rfind(".SIM");
  return (p == std::string::npos ? chemin_projet : chemin_projet.substr(0, p)) + ".SVA";
}
