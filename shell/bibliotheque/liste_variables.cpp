/*
 * Exports the selected variables of one kind as TAB-separated lines, and imports such a list in
 * two steps. lit_liste_variables decodes the bytes, cleans each symbol and counts repeats, symbols
 * already in the database, rows it would overwrite and rows past the end, all without touching the
 * project. ecrit_liste_variables then writes what was read. Calling it with the same genre and
 * first row as the read keeps line i on row premiere + i.
 */
#include "shell/bibliotheque/liste_variables.h"

#include <cctype>
#include <set>

#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "shell/codec/symboles.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/nettoie_nom.h"
#include "shell/variables/tables_variables.h"
#include "platform/tr_text.h"

namespace {

constexpr size_t longueur_symbole = 29;

bool reels(int genre) { return genre == REEL; }

// The text of the file: 8-bit as it stands; 16-bit with its zero bytes and its
// bytes of 128 and above left out.
std::string texte_de(const std::vector<uint8_t>& octets, bool& huit_bits) {
  // premier is the position of the first TAB, line end or zero byte. A 16-bit file puts a zero
  // after its first character, so premier stays at 0 or 1: 'AB\t1' gives 2 and reads as 8-bit,
  // while 'A', 0, 'B', 0 gives 1.
  size_t premier = 0;
  while (premier < octets.size() && octets[premier] != '\t' && octets[premier] != '\r' && octets[premier] != '\n' &&
         octets[premier] != 0)
    ++premier;
  // A leading FF FE mark forces 16-bit reading whatever premier is.
  const bool marque_16 = octets.size() >= 2 && octets[0] == 0xFF && octets[1] == 0xFE;
  huit_bits = premier > 1 && !marque_16;
  if (huit_bits) return std::string(octets.begin(), octets.end());
  std::string t;
  for (uint8_t o : octets)
    if (o != 0 && o < 128) t.push_back(static_cast<char>(o));
  return t;
}

}  // namespace

std::string texte_liste_variables(int genre, const std::array<bool, variables_par_type>& selection) {
  std::string t;
  for (int r = 0; r < variables_par_type; ++r) {
    if (!selection[static_cast<size_t>(r)]) continue;
    const fiche_variable& f = fiche_projet(genre, r);
    // Real variables hold float bits in their initial value, shown with four decimals; other kinds
    // print the integer.
    const std::string valeur = reels(genre) ? platform::format_c("%.4f", platform::bits_float(f.initiale()))
                                            : std::to_string(f.initiale());
    t += f.symbole() + "\t" + valeur + "\n";
  }
  return t;
}

liste_lue lit_liste_variables(const std::vector<uint8_t>& octets, int genre, int premiere) {
  liste_lue l;
  const std::string texte = texte_de(octets, l.huit_bits);
  message_journal("Import variables", l.huit_bits ? UI_TEXT("messages", "Format 8 bits") : UI_TEXT("messages", "Format 16 bits"), CONFIRMATION);
  std::set<std::string> vus;
  size_t debut = 0;
  // Each pass turns one line into one entry, so entry i stays row premiere + i.
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    // CRLF line ends lose their CR here, so the value never carries it.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const size_t tab = ligne.find('\t');
    std::string symbole = ligne.substr(0, tab);
    // A line without a symbol keeps its row, which it leaves as it is.
    if (symbole.empty()) {
      l.lignes.push_back({std::string(), std::nullopt});
      continue;
    }
    for (char& c : symbole) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    nettoie_nom(symbole);
    if (symbole.size() > longueur_symbole - 1) {
      symbole.resize(longueur_symbole);
      message_journal("Import: symbol truncated", platform::cp1252_to_utf8(symbole).c_str(), ERREUR);
    }
    liste_lue::ligne li{symbole, std::nullopt};
    if (tab != std::string::npos) {
      const std::string v = ligne.substr(tab + 1);
      // The value is read as a leading number; for reals its float bits are stored, the same form
      // texte_liste_variables prints from.
      li.valeur = reels(genre) ? platform::float_bits(static_cast<float>(platform::leading_double(v)))
                               : platform::leading_int(v);
    }
    const int rangee = premiere + static_cast<int>(l.lignes.size());
    // A non-negative code counts the symbol as existing, but the line is still kept.
    const resultat_symbole r = cherche_symbole(symbole, genre, rangee, 0);
    if (r.code >= 0) {
      message_journal("Symbol already exist in DataBase", platform::cp1252_to_utf8(symbole).c_str(), ERREUR);
      ++l.existants;
    }
    // Repeats are found among the upper-cased, cleaned names, so lines that differ only in case
    // count as repeats.
    if (!vus.insert(symbole).second) {
      message_journal("Duplicated symbol in .TXT file", platform::cp1252_to_utf8(symbole).c_str(), ERREUR);
      ++l.repetes;
    }
    // Rows whose project variable already has a symbol count as overwritten; rows past the end are
    // left to depassement.
    if (rangee < variables_par_type && !fiche_projet(genre, rangee).symbole().empty()) ++l.ecrases;
    l.lignes.push_back(std::move(li));
  }
  // Blank lines at the end of the file name no row.
  while (!l.lignes.empty() && l.lignes.back().symbole.empty()) l.lignes.pop_back();
  const int derniere = premiere + static_cast<int>(l.lignes.size()) - 1;
  // With the first row one before the last of the kind and five lines, derniere is three past the
  // last row, so depassement is 3.
  l.depassement = derniere >= variables_par_type ? derniere - (variables_par_type - 1) : 0;
  return l;
}

void ecrit_liste_variables(const liste_lue& l, int genre, int premiere) {
  for (size_t i = 0; i < l.lignes.size(); ++i) {
    const int r = premiere + static_cast<int>(i);
    // Rows past the end of the kind are not written; the read reported them in depassement.
    if (r < 0 || r >= variables_par_type) return;
    if (l.lignes[i].symbole.empty()) continue;
    fiche_variable& f = fiche_projet(genre, r);
    f.symbole(l.lignes[i].symbole);
    if (l.lignes[i].valeur) f.initiale(*l.lignes[i].valeur);
  }
}
