#include "runtime/horodatage/historique_symboles.h"

#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/text_codec.h"

namespace {

constexpr size_t max_renommages = 32;

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The next blank-separated word of a line, cut to a symbol's 29 characters.
std::string mot(const std::string& ligne, size_t& i) {
  while (i < ligne.size() && blanc(ligne[i])) ++i;
  size_t debut = i;
  while (i < ligne.size() && !blanc(ligne[i])) ++i;
  return ligne.substr(debut, std::min(i - debut, voie_hvs::taille_symbole - 1));
}

}  // namespace

renommages lit_historique(const std::string& texte) {
  renommages r;
  size_t debut = 0;
  while (debut < texte.size() && r.size() < max_renommages) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    // The file is text of the platform (UTF-8, or Windows-1252 when made on Windows);
    // symbols are compared in the records' own code page.
    std::string ligne = platform::utf8_to_cp1252(platform::any_to_utf8(texte.substr(debut, fin - debut)));
    debut = fin + 1;
    size_t i = 0;
    if (!ligne.empty() && blanc(ligne[0])) continue;  // "\tNEW": a rename of an empty symbol
    std::string ancien = mot(ligne, i);
    std::string nouveau = mot(ligne, i);
    if (!ancien.empty()) r.emplace_back(std::move(ancien), std::move(nouveau));
  }
  return r;
}

renommages historique_du_projet(const std::string& dossier_projet, const std::string& fichier_projet) {
  std::string nom = platform::find_entry(dossier_projet, fichier_projet + "_SYMB-HISTORY.txt");
  if (nom.empty()) return {};
  std::vector<uint8_t> octets;
  if (!platform::read_whole_file(dossier_projet + "/" + nom, octets)) return {};
  return lit_historique(std::string(octets.begin(), octets.end()));
}

void historique_symboles(const renommages& r, voie_hvs* voies, int nombre_voies) {
  for (int i = 0; i < nombre_voies; ++i) {
    std::string s = voies[i].symbole();
    for (const auto& [ancien, nouveau] : r)
      if (ancien == s) {
        voies[i].symbole(nouveau);
        break;
      }
  }
}
