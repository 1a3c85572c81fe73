/*
 * Walks every object of every synoptic page of the project block and matches its 30-unit UTF-16
 * label against dictionary rows. It either rewrites labels from one language column to another or
 * adds them to a source column for the export. The language switches go first through
 * colonnes_bascule, which checks the open project and its dictionary and writes the journal line,
 * and then through traduit_libelles. Word and language counts are clamped to the dictionary's
 * maxima before any loop uses them.
 */
#include "shell/dictionnaire/traduction.h"

#include <algorithm>
#include <optional>

#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "shell/demarrage/programme_en_cours.h"
#include "shell/journal/message_journal.h"
#include "enregistrements/bloc_dsk.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/entete_projet.h"
#include "shell/projet/sauve_projet.h"


namespace {

// The object fields the dictionary reads: its type and its label of 30 UTF-16 units.
constexpr size_t champ_type = 18, champ_libelle = 40, unites_libelle = 30;
// Both ranges include their bounds; the first is what EXPORTE_TEXTES collects, the second is
// skipped by translation and by the default collection.
constexpr int16_t type_texte_min = 700, type_texte_max = 703, type_exclu_min = 1501, type_exclu_max = 1503;

int16_t type_objet(const uint8_t* o) { return platform::get_i16(o + champ_type); }
bool exclu(int16_t type) { return type >= type_exclu_min && type <= type_exclu_max; }

// The object count the file stores: the last object that is not empty.
int objets_de_page(const uint8_t* bloc, int page) { return compte_objets_page(bloc, page); }

// adresse_objet takes a mutable block; the cast lets read-only callers reuse it, and nothing in
// this file writes through the result.
const uint8_t* objet(const uint8_t* bloc, int page, int i) {
  return adresse_objet(const_cast<uint8_t*>(bloc), page, i);
}

int nombre_mots(const dictionnaire& d) { return std::clamp<int>(d.nombre_mots(), 0, dictionnaire::mots_max); }

}  // namespace

int colonne_langue(const dictionnaire& d, const std::string& code) {
  // The loop does not stop at a match, so with a code listed twice the later column wins.
  int colonne = -1;
  const int n = std::clamp<int>(d.nombre_langues(), 0, dictionnaire::langues_max);
  for (int k = 0; k < n; ++k) {
    if (d.code_langue(k) == code) colonne = k;
  }
  return colonne;
}

bool traduit_libelles(uint8_t* bloc, const dictionnaire& d, int de, int vers) {
  bool change = false;
  const int mots = nombre_mots(d);
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    for (int i = 0, n = objets_de_page(bloc, p); i < n; ++i) {
      uint8_t* o = adresse_objet(bloc, p, i);
      if (exclu(type_objet(o))) continue;
      const std::u16string libelle = platform::get_text16(o + champ_libelle, unites_libelle);
      // The first row whose `de` word equals the label decides; an empty target leaves the label
      // as it is and still ends the search.
      for (int w = 0; w < mots; ++w) {
        if (d.mot(de, w) != libelle) continue;
        const std::u16string cible = d.mot(vers, w);
        if (!cible.empty()) {
          // The label is rewritten even when the target equals it, but only a different word
          // counts as a change.
          if (cible != libelle) change = true;
          platform::put_text16(o + champ_libelle, unites_libelle, cible);
        }
        break;
      }
    }
  }
  return change;
}

namespace {

struct colonnes {
  int de = -1, vers = -1;
};

// The columns of a switch between two languages; none when there is nothing to
// switch, or when the dictionary lacks one of them (said in the journal when asked).
std::optional<colonnes> colonnes_bascule(const std::string& de, const std::string& vers, bool signale) {
  const dictionnaire& d = projet().dico;
  if (!projet().bloc || de == "??" || vers == "??" || de == vers || d.nombre_langues() < 2 || d.nombre_mots() <= 0)
    return std::nullopt;
  const colonnes c{colonne_langue(d, de), colonne_langue(d, vers)};
  if (c.de < 0 || c.vers < 0) {
    if (signale) {
      const std::string texte = "Language " + de + " or " + vers + " not found";
      message_journal("APP Translation", texte.c_str(), ERREUR);
    }
    return std::nullopt;
  }
  // This notice is logged even when `signale` is false, so a successful open in another language
  // also shows in the journal.
  const std::string texte = "From " + de + " to " + vers;
  message_journal("APP Translation", texte.c_str(), AVIS);
  return c;
}

}  // namespace

bool traduit_application(const std::string& de, const std::string& vers, bool en_marche) {
  const std::optional<colonnes> c = colonnes_bascule(de, vers, true);
  if (!c) return false;
  if (!en_marche) {
    // The save comes before the header takes the new creation language and before any label
    // changes.
    sauve_projet(SAUVER);
    entete(projet().bloc).langue_creation(vers);
  }
  // The current language follows `vers` even when no label changes; traduit_pour_run relies on
  // this to know a switch happened.
  programme().langue = vers;
  return traduit_libelles(projet().bloc, projet().dico, c->de, c->vers);
}

bool ouvre_dans_langue(const std::string& vers) {
  // Starts from the language the program currently shows, and logs no error when the dictionary
  // lacks it.
  const std::optional<colonnes> c = colonnes_bascule(programme().langue, vers, false);
  if (!c) return false;
  entete(projet().bloc).langue_creation(vers);
  programme().langue = vers;
  return traduit_libelles(projet().bloc, projet().dico, c->de, c->vers);
}

std::vector<std::string> langues_dictionnaire() {
  std::vector<std::string> codes;
  const int n = std::clamp<int>(projet().dico.nombre_langues(), 0, dictionnaire::langues_max);
  for (int k = 0; k < n; ++k) codes.push_back(projet().dico.code_langue(k));
  return codes;
}

int colonne_source(dictionnaire& d, const std::string& langue_creation) {
  const int n = std::clamp<int>(d.nombre_langues(), 0, dictionnaire::langues_max);
  for (int k = 0; k < n; ++k) {
    if (d.code_langue(k) == langue_creation) return k;
  }
  // Example: a dictionary with the single code "EN" and creation language "FR" has its column 0
  // renamed "FR" and 0 is returned; one with "EN" and "DE" gives -1.
  if (n > 1) return -1;
  d.code_langue(0, langue_creation);
  d.nombre_langues(1);
  return 0;
}

std::vector<bool> collecte_libelles(const uint8_t* bloc, dictionnaire& d, int source, int options) {
  std::vector<bool> utilises(dictionnaire::mots_max, false);
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    for (int i = 0, n = objets_de_page(bloc, p); i < n; ++i) {
      const uint8_t* o = objet(bloc, p, i);
      const int16_t type = type_objet(o);
      const bool pris = (options & EXPORTE_TEXTES) ? (type >= type_texte_min && type <= type_texte_max) : !exclu(type);
      if (!pris) continue;
      const std::u16string libelle = platform::get_text16(o + champ_libelle, unites_libelle);
      // Read again for each object, since an earlier label may have added a row.
      const int mots = nombre_mots(d);
      int w = 0;
      while (w < mots && d.mot(source, w) != libelle) ++w;
      if (w == mots) {
        // A full dictionary takes no new word.
        if (mots >= dictionnaire::mots_max) continue;
        d.mot(source, w, libelle);
        d.nombre_mots(static_cast<int16_t>(mots + 1));
      }
      // A full dictionary skips the label above, so w is always below mots_max here.
      utilises[static_cast<size_t>(w)] = true;
    }
  }
  return utilises;
}
