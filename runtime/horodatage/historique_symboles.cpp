#include "runtime/horodatage/historique_symboles.h"

#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/text_codec.h"

namespace {

// A symbol of the file, without the line end, cut to a symbol's 29 characters.
std::string symbole(std::string t) {
  while (!t.empty() && (t.back() == '\r' || t.back() == ' ')) t.pop_back();
  if (t.size() > voie_hvs::taille_symbole - 1) t.resize(voie_hvs::taille_symbole - 1);
  return t;
}

}  // namespace

renommages lit_historique(const std::string& texte) {
  renommages r;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    // The file is text of the platform (UTF-8, or Windows-1252 when made on Windows);
    // symbols are compared in the records' own code page.
    const std::string ligne = platform::utf8_to_cp1252(platform::any_to_utf8(texte.substr(debut, fin - debut)));
    debut = fin + 1;
    // The variables page writes "old<TAB>new"; a symbol may hold blanks.
    const size_t tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    std::string ancien = symbole(ligne.substr(0, tab));
    std::string nouveau = symbole(ligne.substr(tab + 1));
    if (!ancien.empty() && !nouveau.empty()) r.emplace_back(std::move(ancien), std::move(nouveau));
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
