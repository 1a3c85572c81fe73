/*
 * Converts scenario records between their fixed-size binary form and a tab-separated text form, in
 * both directions. scenario_en_texte writes one line per record through symbole_de and valeur_de.
 * texte_en_scenario reverses this: it tries the writer's own "#ZOOM" and "#kind:index" symbols
 * first, then the symbol table, and parses each value with its kind's mask. The file functions
 * copy records to and from raw bytes, enreg_scenario::taille at a time, and log faults to the
 * journal.
 */
#include "runtime/run/texte_scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/binary_file.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "enregistrements/operande.h"
#include "shell/barre_etat/texte_duree.h"
#include "shell/codec/constantes.h"
#include "shell/codec/symboles.h"
#include "shell/journal/message_journal.h"
#include "shell/variables/tables_variables.h"
#include "shell/variables/types_donnees.h"

namespace {

// Zoom steps carry no variable. Their class lies at or above enreg_scenario::zoom_entre and their
// block travels in the index, so they get names of their own, which symbole_special reads back.
constexpr const char* zoom_entre = "#ZOOM_IN";
constexpr const char* zoom_sort = "#ZOOM_OUT";
constexpr uint8_t classe_zoom_sort = 51;

// The value mask of a kind as the variables page uses it: steps are booleans.
int masque_valeur(int genre) { return code_type_donnees(genre) & 7; }

// Gives the shortest text that reads back to the same float. ".0" is appended when there is no
// point or exponent, so 2.0f gives "2.0" rather than "2".
std::string texte_reel(int32_t bits) {
  char texte[32];
  const auto fin = std::to_chars(texte, texte + sizeof texte, platform::bits_float(bits)).ptr;
  std::string r(texte, fin);
  if (r.find_first_of(".eE") == std::string::npos) r += ".0";
  return r;
}

std::string symbole_de(const enreg_scenario& e) {
  const int classe = e.classe();
  // Classes from zoom_entre up are zoom steps. One that is neither of the two named classes is
  // written "#ZOOM" followed by its class number, which symbole_special accepts up to 255.
  if (classe >= enreg_scenario::zoom_entre) {
    if (classe == enreg_scenario::zoom_entre) return zoom_entre;
    if (classe == classe_zoom_sort) return zoom_sort;
    return "#ZOOM" + std::to_string(classe);
  }
  std::string s;
  if (classe < nombre_types_var && indice_valide(e.index())) s = fiche_projet(classe, e.index()).symbole();
  // A variable without a symbol, or with an out-of-range kind or index, is written "#kind:index"
  // (for example "#3:17"), so the record still reads back.
  if (s.empty()) return "#" + std::to_string(classe) + ":" + std::to_string(e.index());
  return platform::cp1252_to_utf8(s);
}

std::string valeur_de(const enreg_scenario& e) {
  if (e.classe() >= enreg_scenario::zoom_entre) return std::to_string(e.index());
  if (masque_valeur(e.classe()) == 4) return texte_reel(e.valeur());
  return std::to_string(e.valeur());
}

// Splits off the text up to `separateur` (consumed); false when it is absent.
bool coupe(std::string_view& reste, char separateur, std::string_view& champ) {
  const size_t p = reste.find(separateur);
  if (p == std::string_view::npos) return false;
  champ = reste.substr(0, p);
  reste.remove_prefix(p + 1);
  return true;
}

int32_t nombre(std::string_view t) { return platform::leading_int(t); }

// A symbol of the writer's own forms: "#ZOOM..." (its block in the value field)
// and "#kind:index".
bool symbole_special(const std::string& s, enreg_scenario& e, std::string_view valeur) {
  if (s.rfind("#ZOOM", 0) == 0) {
    // The two exact names map to their fixed classes, and any other suffix is read as a class
    // number. A class below zoom_entre or above 255 is refused, so the normal symbol lookup is
    // tried instead.
    int classe = s == zoom_entre ? enreg_scenario::zoom_entre : s == zoom_sort ? classe_zoom_sort : nombre(s.substr(5));
    if (classe < enreg_scenario::zoom_entre || classe > 255) return false;
    e.classe(static_cast<uint8_t>(classe));
    e.index(static_cast<int16_t>(nombre(valeur)));
    return true;
  }
  const size_t deux_points = s.find(':');
  // The size check asks for at least "#", one digit, ":" and one digit. Both parts must parse, the
  // kind must be below nombre_types_var and the index must be valid.
  if (s.size() < 4 || s[0] != '#' || deux_points == std::string::npos) return false;
  const auto genre = platform::parse_int(s.substr(1, deux_points - 1));
  const auto indice = platform::parse_int(s.substr(deux_points + 1));
  if (!genre || !indice || *genre < 0 || *genre >= nombre_types_var || !indice_valide(static_cast<int32_t>(*indice)))
    return false;
  e.classe(static_cast<uint8_t>(*genre));
  e.index(static_cast<int16_t>(*indice));
  return true;
}

}  // namespace

std::string scenario_en_texte(const std::vector<enreg_scenario>& enregistrements) {
  std::string t = entete_texte_scenario;
  t += '\n';
  for (const enreg_scenario& e : enregistrements) {
    t += texte_duree(e.temps(), false);
    t += '\t';
    // This is the milliseconds within the second, zero-padded to three digits: 3,723,045 ms gives
    // "045".
    t += platform::format_c("%03lld", static_cast<long long>(e.temps() % 1000));
    t += '\t';
    t += symbole_de(e);
    t += '\t';
    t += valeur_de(e);
    if (e.forcage()) t += "\tFORC";
    t += '\n';
  }
  return t;
}

lecture_scenario texte_en_scenario(std::string_view texte_lu) {
  lecture_scenario r;
  const std::string texte = platform::any_to_utf8(texte_lu);
  std::string_view reste = texte;
  std::string_view ligne;
  int numero = 1;
  // The first line is the header and is skipped unchecked. Text with no line feed at all yields no
  // records and no fault.
  if (!coupe(reste, '\n', ligne)) return r;  // the header alone
  while (!reste.empty()) {
    ++numero;
    if (!coupe(reste, '\n', ligne)) {
      ligne = reste;
      reste = {};
    }
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    std::string_view heures, minutes, secondes, ms, symbole_lu;
    // A line with no ':' or an empty hours field, such as an empty line, ends reading without a
    // fault, so any lines after it are ignored.
    if (!coupe(ligne, ':', heures) || heures.empty()) break;
    // A line cut short gives empty fields, which count 0 or fail the lookup.
    if (!coupe(ligne, ':', minutes)) minutes = std::exchange(ligne, {});
    if (!coupe(ligne, '\t', secondes)) secondes = std::exchange(ligne, {});
    if (!coupe(ligne, '\t', ms)) ms = std::exchange(ligne, {});
    if (!coupe(ligne, '\t', symbole_lu)) symbole_lu = std::exchange(ligne, {});
    std::string_view valeur = ligne, suite;
    if (const size_t p = ligne.find('\t'); p != std::string_view::npos) {
      valeur = ligne.substr(0, p);
      suite = ligne.substr(p + 1);
    }
    enreg_scenario e;
    // The sum is computed in 64 bits so a large hours field cannot overflow int32 before the cast.
    // For example, "01:02:03" with "045" gives 3,723,045 ms.
    e.temps(static_cast<uint32_t>(int64_t{nombre(heures)} * 3600000 + int64_t{nombre(minutes)} * 60000 +
                                  int64_t{nombre(secondes)} * 1000 + nombre(ms)));
    const std::string symbole = platform::utf8_upper(symbole_lu);
    const std::string ou = " (line " + std::to_string(numero) + ")";
    // Special forms are tried first. Otherwise the upper-cased name, converted back to
    // Windows-1252, is looked up and its kind is read from dernier_symbole afterwards. A negative
    // index or a kind outside the tables stops reading with a fault at this line.
    if (!symbole_special(symbole, e, valeur)) {
      const int16_t indice =
          code_symbole(platform::utf8_to_cp1252(symbole), aucune_variable, aucune_variable, aucun_prefixe);
      if (indice < 0 || dernier_symbole.type >= nombre_types_var) {
        r.ligne_erreur = numero;
        r.titre_erreur = "Non-existent Symbol ";
        r.texte_erreur = symbole + ou;
        return r;
      }
      e.classe(dernier_symbole.type);
      e.index(indice);
    }
    // Zoom steps keep the block set by symbole_special and leave value and force at their
    // defaults.
    if (e.classe() < enreg_scenario::zoom_entre) {
      std::string texte_valeur(valeur);
      int32_t v = 0;
      // A real beyond the float range would be kept as an infinity no text can give
      // back; a boolean written in another base ("2#10") could name a value other
      // than 0 or 1.
      const int masque = masque_valeur(e.classe());
      if (texte_constante(texte_valeur, masque, v) < 0 || (masque == T_FLOAT && !std::isfinite(platform::bits_float(v))) ||
          (masque == T_BOOL && v != 0 && v != 1)) {
        r.ligne_erreur = numero;
        r.titre_erreur = "Value Error";
        r.texte_erreur = std::string(valeur) + ou;
        return r;
      }
      e.valeur(v);
      // Force is set when "FORC" appears anywhere after the value's tab, in any case.
      e.forcage(platform::utf8_upper(suite).find("FORC") != std::string::npos ? 1 : 0);
    }
    r.enregistrements.push_back(e);
  }
  return r;
}

std::vector<enreg_scenario> lit_scenario(const std::string& chemin) {
  std::vector<enreg_scenario> r;
  std::vector<uint8_t> octets;
  if (!platform::read_whole_file(chemin, octets)) return r;
  // Integer division drops a short last record: bytes worth 2.5 records give 2.
  r.resize(octets.size() / enreg_scenario::taille);
  for (size_t i = 0; i < r.size(); ++i)
    std::copy_n(octets.data() + i * enreg_scenario::taille, enreg_scenario::taille, r[i].octets);
  return r;
}

bool scenario_vers_texte(const std::string& chemin_scenario, const std::string& chemin_texte) {
  const std::string t = scenario_en_texte(lit_scenario(chemin_scenario));
  return platform::write_file_atomic(chemin_texte, reinterpret_cast<const uint8_t*>(t.data()), t.size()) == platform::WriteResult::done;
}

bool texte_vers_scenario(const std::string& chemin_texte, const std::string& chemin_scenario) {
  std::vector<uint8_t> octets;
  if (!platform::read_whole_file(chemin_texte, octets)) {
    message_journal("Scenario", (chemin_texte + " cannot be read").c_str(), ERREUR);
    return false;
  }
  const lecture_scenario l = texte_en_scenario(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  if (!l.reussie()) {
    message_journal(l.titre_erreur.c_str(), l.texte_erreur.c_str(), ERREUR);
    return false;
  }
  // The output is built only after the whole text has parsed, and it is written atomically, so a
  // fault at any line leaves the old scenario file as it was.
  std::vector<uint8_t> sortie(l.enregistrements.size() * enreg_scenario::taille);
  for (size_t i = 0; i < l.enregistrements.size(); ++i)
    std::copy_n(l.enregistrements[i].octets, enreg_scenario::taille, sortie.data() + i * enreg_scenario::taille);
  if (platform::write_file_atomic(chemin_scenario, sortie.data(), sortie.size()) != platform::WriteResult::done) {
    message_journal("Scenario", (chemin_scenario + " cannot be written").c_str(), ERREUR);
    return false;
  }
  return true;
}
