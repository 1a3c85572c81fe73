/*
 * Encodes the dictionary as UTF-16 little-endian tab-separated text and reads such text back. The
 * first line holds the language codes and each later line one word row, with one column per
 * language and CR LF line ends. The reader walks the units after the leading mark with lecteur and
 * parses the code line, then the rows, into a fresh dictionnaire. The caller's dictionary is
 * changed only when every limit holds.
 */
#include "shell/dictionnaire/fichier_dictionnaire.h"

#include <algorithm>
#include <memory>

#include "platform/text_codec.h"

namespace {

constexpr char16_t tab = 0x09, cr = 0x0D, lf = 0x0A;

// Each unit is stored low byte first, matching the FF FE mark.
void ajoute(std::vector<uint8_t>& o, char16_t u) {
  o.push_back(static_cast<uint8_t>(u & 0xFF));
  o.push_back(static_cast<uint8_t>(u >> 8));
}

void ajoute(std::vector<uint8_t>& o, std::u16string_view t) {
  for (char16_t u : t) ajoute(o, u);
}

void fin_ligne(std::vector<uint8_t>& o) {
  ajoute(o, cr);
  ajoute(o, lf);
}

void marque(std::vector<uint8_t>& o) {
  o.push_back(0xFF);
  o.push_back(0xFE);
}

// The units of a file that has been checked to hold an even count after its mark.
class lecteur {
 public:
  explicit lecteur(const std::vector<uint8_t>& o) : o_(o) {}
  // True when fewer than two bytes remain, so a trailing odd byte is never read.
  bool fin() const { return pos_ + 1 >= o_.size(); }
  char16_t suivant() {
    const char16_t u = static_cast<char16_t>(o_[pos_] | (o_[pos_ + 1] << 8));
    pos_ += 2;
    return u;
  }
  // Whether anything but units a row would skip remains.
  bool reste_des_donnees() {
    // Consumes units as it looks, so it is called only when reading is over.
    while (!fin()) {
      const char16_t u = suivant();
      if (u == tab || u == cr || (u >= 32 && u <= 0xFFFD)) return true;
    }
    return false;
  }

 private:
  const std::vector<uint8_t>& o_;
  // Starts past the two-byte mark.
  size_t pos_ = 2;
};

std::string titre_mot(int rang, const std::string& code) {
  return "Import Word n\xB0" + std::to_string(rang) + "[" + code + "]";
}

}  // namespace

std::vector<uint8_t> texte_dictionnaire(const dictionnaire& d, const std::vector<bool>& rangs) {
  std::vector<uint8_t> o;
  const int langues = std::clamp<int>(d.nombre_langues(), 0, dictionnaire::langues_max);
  const int mots = std::clamp<int>(d.nombre_mots(), 0, dictionnaire::mots_max);
  marque(o);
  for (int k = 0; k < langues; ++k) {
    if (k > 0) ajoute(o, tab);
    // Each byte of a code becomes the unit with the same value.
    for (char c : d.code_langue(k)) ajoute(o, static_cast<char16_t>(static_cast<uint8_t>(c)));
  }
  fin_ligne(o);
  for (int w = 0; w < mots; ++w) {
    // An empty rangs writes every row; otherwise only rows flagged true are written, and rows
    // beyond its size are skipped.
    if (!rangs.empty() && (static_cast<size_t>(w) >= rangs.size() || !rangs[static_cast<size_t>(w)])) continue;
    for (int k = 0; k < langues; ++k) {
      if (k > 0) ajoute(o, tab);
      ajoute(o, d.mot(k, w));
    }
    fin_ligne(o);
  }
  marque(o);
  return o;
}

bool lit_texte_dictionnaire(const std::vector<uint8_t>& octets, dictionnaire& d, std::vector<ligne_import>& lignes) {
  // Without the FF FE mark, or with an odd byte count, the file is refused at once, so lecteur
  // always reads whole units.
  if (octets.size() < 2 || octets[0] != 0xFF || octets[1] != 0xFE || octets.size() % 2 != 0) return false;
  // Read into a copy so that a refused file changes nothing.
  auto lu = std::make_unique<dictionnaire>();
  // Starting from the caller's record keeps its editor name; vide then clears the codes, the
  // counts and the words.
  std::copy(std::begin(d.entete), std::end(d.entete), lu->entete);
  lu->vide();
  std::vector<ligne_import> journal;
  lecteur l(octets);

  int langues = 0;
  bool fin = false;
  std::string code;
  for (;;) {
    const bool eof = l.fin();
    const char16_t u = eof ? 0 : l.suivant();
    // A tab ends one code, and CR or the end of data ends the code line, so "ENG\tFRA\r\n" gives
    // the codes ENG and FRA.
    if (eof || u == tab || u == cr) {
      // A 21st code refuses the whole file.
      if (langues >= dictionnaire::langues_max) return false;
      lu->code_langue(langues++, code.substr(0, 3));
      journal.emplace_back("Language found", code.substr(0, 3));
      code.clear();
      if (eof) fin = true;
      if (eof || u == cr) break;
    } else if (u >= 32) {
      // Only the low byte of each unit is kept for a code.
      code += static_cast<char>(u & 0xFF);
    }
  }

  int rangs = 0;
  while (!fin) {
    // Rows past mots_max refuse the file only if real content remains.
    if (rangs >= dictionnaire::mots_max) {
      // The empty row after a final line break is no row beyond the limit.
      if (l.reste_des_donnees()) return false;
      break;
    }
    int k = 0;
    std::u16string mot;
    for (;;) {
      // At the end of data, the column being read is not stored, and the row still counts in
      // rangs.
      if (l.fin()) {
        fin = true;
        break;
      }
      const char16_t u = l.suivant();
      if (u == tab || u == cr) {
        // A 21st column refuses the whole file.
        if (k >= dictionnaire::langues_max) return false;
        const std::string titre = titre_mot(rangs, lu->code_langue(k));
        if (!mot.empty()) {
          // A word is cut to unites_mot - 1, that is 29 units.
          mot.resize(std::min(mot.size(), dictionnaire::unites_mot - 1));
          lu->mot(k, rangs, mot);
          journal.emplace_back(titre, platform::utf16_to_cp1252(mot));
        } else {
          journal.emplace_back(titre, "-----Not Found-----");
        }
        mot.clear();
        ++k;
        if (u == cr) break;
      } else if (u >= 32 && u <= 0xFFFD) {
        mot += u;
      }
    }
    ++rangs;
  }
  // langues counts every code column, empty ones included, and rangs counts every row read.
  lu->nombre_langues(static_cast<int16_t>(langues));
  lu->nombre_mots(static_cast<int16_t>(rangs));
  // Only now does the caller's dictionary change: the record is copied, the words moved and the
  // journal handed over.
  std::copy(std::begin(lu->entete), std::end(lu->entete), d.entete);
  d.mots = std::move(lu->mots);
  lignes = std::move(journal);
  return true;
}
