/*
 * Resolves an object's label to a bare file name in the project folder and reads that file as
 * bounded Windows-1252 text. Each reader keeps about four raw bytes per kept character, trims a
 * UTF-8 sequence that this cap may have cut, converts valid UTF-8 and leaves other bytes
 * unchanged, then cuts to its character limit.
 */
#include "synoptic/dessin/fichier_texte_objet.h"

#include <fstream>

#include "platform/directory.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace {

// A file text in Windows-1252: valid UTF-8 is converted, anything else kept.
// A UTF-8 sequence cut by the reading limit is left out first.
std::string en_ansi(std::string octets, bool coupe) {
  if (coupe) {
    // Walks back over up to three continuation bytes (10xxxxxx); when a lead byte (11xxxxxx) comes
    // before them, that lead byte and everything after it are dropped.
    size_t n = octets.size(), k = 0;
    while (k < 3 && k < n && (uint8_t(octets[n - 1 - k]) & 0xC0) == 0x80) ++k;
    if (k < n && (uint8_t(octets[n - 1 - k]) & 0xC0) == 0xC0) octets.resize(n - 1 - k);
  }
  if (platform::is_valid_utf8(octets)) return platform::utf8_to_cp1252(octets);
  return octets;
}

// As a file opened as text reads: CR LF becomes LF.
void sans_retours(std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) r += s[i];
  s.swap(r);
}

}  // namespace

std::string chemin_fichier_objet(const std::string& dossier, std::string_view nom) {
  if (nom.empty() || nom == "." || nom == "..") return {};
  // A label names a file of the project folder, never another folder.
  if (nom.find_first_of("/\\:") != std::string_view::npos) return {};
  std::string chemin = platform::find_side_file(dossier, platform::cp1252_to_utf8(nom));
  if (chemin.empty() || platform::is_directory(chemin)) return {};
  return chemin;
}

std::string fichier_objet_a_editer(const std::string& dossier, std::string_view nom) {
  if (std::string chemin = chemin_fichier_objet(dossier, nom); !chemin.empty()) return chemin;
  // The bare-name checks are repeated because an empty lookup result may also mean the name was
  // refused, and a new file needs a folder.
  if (dossier.empty() || nom.empty() || nom == "." || nom == ".." || nom.find_first_of("/\\:") != std::string_view::npos)
    return {};
  const std::string chemin = dossier + "/" + platform::cp1252_to_utf8(nom);
  // Binary mode, so the placeholder line ends with a lone LF.
  std::ofstream f(chemin, std::ios::binary);
  f << "Votre texte...\n";
  // A failed open or write leaves the stream false, which gives an empty path.
  return f ? chemin : std::string();
}

std::optional<std::string> lit_bloc_notes(const std::string& chemin, bool marges) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  // Up to three UTF-8 bytes and a carriage return per character.
  constexpr size_t limite = 4 * longueur_texte_fichier + 4;
  std::string octets(limite, '\0');
  f.read(octets.data(), std::streamsize(limite));
  octets.resize(size_t(f.gcount()));
  // A read that fills the whole buffer is taken as cut at the cap.
  bool coupe = octets.size() == limite;
  std::string texte = en_ansi(std::move(octets), coupe);
  sans_retours(texte);
  // The end mark is searched after conversion, so it is the Windows-1252 byte whatever the file's
  // encoding.
  if (size_t fin = texte.find('\xA4'); fin != std::string::npos) texte.resize(fin);
  if (texte.size() > longueur_texte_fichier) texte.resize(longueur_texte_fichier);
  // The limit applies before the margins, so with them the text can reach 2,049 characters.
  if (marges) texte = "\n" + texte + "\n";
  return texte;
}

std::optional<std::string> lit_ligne_liste(const std::string& chemin, int32_t numero) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  constexpr size_t limite = 4 * longueur_ligne_liste;
  std::string texte;
  for (int32_t i = 0; i <= numero || i == 0; ++i) {
    std::string ligne;
    int c;
    bool lu = false;
    while ((c = f.get()) != std::char_traits<char>::eof() && c != '\n') {
      lu = true;
      // Bytes past the cap are read but dropped, so the next line still starts in the right place.
      if (ligne.size() < limite) ligne += char(c);
    }
    // Nothing read at end of file is no line, so a final LF adds no empty line.
    if (!lu && c == std::char_traits<char>::eof()) break;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (!ligne.empty()) {
      bool coupe = ligne.size() >= limite;
      texte = en_ansi(std::move(ligne), coupe);
      if (texte.size() > longueur_ligne_liste) texte.resize(longueur_ligne_liste);
    }
    if (c == std::char_traits<char>::eof()) break;
  }
  return texte;
}

std::optional<std::vector<std::string>> lit_lignes_liste(const std::string& chemin, size_t maximum) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  constexpr size_t limite = 4 * longueur_ligne_saisie;
  std::vector<std::string> lignes;
  std::string ligne;
  int c = 0;
  while (lignes.size() < maximum && c != std::char_traits<char>::eof()) {
    ligne.clear();
    while ((c = f.get()) != std::char_traits<char>::eof() && c != '\n')
      if (ligne.size() < limite) ligne += char(c);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // Blank lines are skipped and do not count toward `maximum`.
    if (ligne.empty()) continue;
    std::string texte = en_ansi(ligne, ligne.size() >= limite);
    if (texte.size() > longueur_ligne_saisie) texte.resize(longueur_ligne_saisie);
    lignes.push_back(std::move(texte));
  }
  return lignes;
}
