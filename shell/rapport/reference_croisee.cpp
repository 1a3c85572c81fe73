/*
 * Answers where a variable is used by walking the project block's synoptic objects, each program,
 * the GRAFCET cells and the function blocks, and appends one tab-separated UTF-8 line per hit
 * through ajoute. Literal programs are searched by symbol text and instruction lists by kind and
 * index. texte_rapport_xref runs that search for each named variable of every kind to build the
 * report, then lists the unused inputs, outputs, bits, integers and reals. ecrit_rapport_xref
 * first refreshes the block table through the installed hook, then writes the report beside the
 * project.
 */
#include "shell/rapport/reference_croisee.h"

#include <cstdio>
#include <string_view>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/fiche_variable.h"
#include "enregistrements/ligne_programme.h"
#include "enregistrements/objet_graphique.h"
#include "enregistrements/page_litterale.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/codec/comparaison_texte.h"
#include "shell/projet/fichier_projet.h"
#include "shell/projet/projet_ouvert.h"

// One instance is shared by the process. Its hook stays empty until a window installs it, and
// ecrit_rapport_xref calls it only when it is set.
liaisons_rapport_t& liaisons_rapport() {
  static liaisons_rapport_t l;
  return l;
}

namespace {

// One letter per kind, indexed 0..6 like noms_genres; a report line starts with it, so kind 2
// index 7 gives "B0007:".
constexpr const char* lettres_genres = "ESBWRXT";
const char* const noms_genres[nombre_types_var] = {"Inputs", "Outputs", "Bits", "Integers", "Reals", "Steps", "Transitions"};
// The first index of each kind that is not a system variable.
constexpr int premiers_libres[5] = {0, 0, 5, 21, 0};
// The search passes over objects whose type is at or below this number.
constexpr int16_t type_objet_max_ignore = 60;

// The block accessors take a writable pointer, but every search here only reads through it.
uint8_t* mutable_bloc(const uint8_t* bloc) { return const_cast<uint8_t*>(bloc); }

std::string nom_utf8(const uint8_t* adresse) {
  return platform::cp1252_to_utf8(platform::get_text(adresse, taille_nom_page));
}

bool designe(const operande& o, int genre, int indice) { return o.type() == genre && o.valeur() == indice; }

std::string symbole(const uint8_t* bloc, int genre, int indice) {
  return reinterpret_cast<const fiche_variable*>(adresse_variable(mutable_bloc(bloc), genre, indice))->symbole();
}

// Two passes: the first snprintf only measures, and the second writes into a string of exactly n
// characters. It passes size + 1 so the terminator lands in the string's own closing null. A null
// sortie makes the call a no-op, so callers can search without collecting lines.
void ajoute(std::string* sortie, const char* format, auto... valeurs) {
  if (!sortie) return;
  const int n = std::snprintf(nullptr, 0, format, valeurs...);
  std::string ligne(static_cast<size_t>(n), '\0');
  std::snprintf(ligne.data(), ligne.size() + 1, format, valeurs...);
  *sortie += ligne;
}

// Each page is read up to its first empty object; later slots are not looked at. An object gives
// at most one line even when several of its five variables match.
bool objets(const uint8_t* bloc, int genre, int indice, std::string* sortie) {
  bool trouve = false;
  for (int p = 0; p < nombre_pages_synoptique; ++p) {
    const std::string page = nom_utf8(adresse_nom_page_synoptique(mutable_bloc(bloc), p));
    for (int i = 0; i < objets_par_page; ++i) {
      const objet_graphique& o = objet_bloc(mutable_bloc(bloc), p, i);
      if (o.type_objet() == objet_graphique::type_vide) break;
      if (o.type_objet() <= type_objet_max_ignore) continue;
      for (int k = 0; k < 5; ++k) {
        if (!designe(o.variable(k), genre, indice)) continue;
        trouve = true;
        const std::string libelle = platform::utf16_to_utf8(o.libelle());
        ajoute(sortie, "\tGraphic:%s\tObject:%s\tX1=%d\tY1=%d\n", page.c_str(), libelle.c_str(), o.xa(), o.ya());
        break;
      }
    }
  }
  return trouve;
}

// A literal line is a reference when it holds the symbol anywhere (inside a
// longer word too). Each line of the report ends with a line end of its own:
// the last line of a program has none in the text.
bool litteral(const uint8_t* bloc, int p, const std::string& symbole, std::string* sortie) {
  if (symbole.empty()) return false;
  bool trouve = false;
  const std::string programme = nom_utf8(adresse_nom_programme(mutable_bloc(bloc), p));
  const std::string texte = page_litterale_bloc(mutable_bloc(bloc), p).texte();
  size_t debut = 0;
  for (int numero = 1; debut < texte.size(); ++numero) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string_view ligne(texte.data() + debut, fin - debut);
    debut = fin + 1;
    // A zero result from cherche_texte is taken as no match.
    if (ligne.empty() || cherche_texte(symbole, ligne) == 0) continue;
    trouve = true;
    while (!ligne.empty() && ligne.front() == '\t') ligne.remove_prefix(1);
    while (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    const std::string l = platform::cp1252_to_utf8(ligne);
    ajoute(sortie, "\tLiteral:%s\tLine:%d\t%s\n", programme.c_str(), numero, l.c_str());
  }
  return trouve;
}

// Instructions are read up to LIGNE_FIN, and comment lines are skipped. The printed instruction
// number is the 0-based index j, with at most one line per instruction.
bool liste(const uint8_t* bloc, int p, int genre, int indice, std::string* sortie) {
  bool trouve = false;
  const std::string programme = nom_utf8(adresse_nom_programme(mutable_bloc(bloc), p));
  for (int j = 0; j < lignes_par_programme; ++j) {
    const ligne_programme& l = ligne_bloc(mutable_bloc(bloc), p, j);
    if (l.code() == LIGNE_FIN) break;
    if (l.code() == LIGNE_COMMENTAIRE) continue;
    for (int k = 0; k < ligne_programme::nombre_operandes; ++k) {
      if (!designe(l.operande_ligne(k), genre, indice)) continue;
      trouve = true;
      const std::string label = platform::cp1252_to_utf8(l.label());
      ajoute(sortie, "\tLadder:%s\tInstruction:%d\tLabel:%s\n", programme.c_str(), j, label.c_str());
      break;
    }
  }
  return trouve;
}

// Every cell of every page is checked, without an early stop, and each matching cell gives its
// column as X and its row as Y.
bool grafcet(const uint8_t* bloc, int genre, int indice, std::string* sortie) {
  bool trouve = false;
  for (int p = 0; p < nombre_pages_grafcet; ++p) {
    const std::string page = nom_utf8(adresse_nom_page_grafcet(mutable_bloc(bloc), p));
    for (int c = 0; c < colonnes_grafcet; ++c)
      for (int r = 0; r < rangees_grafcet; ++r) {
        if (!designe(case_bloc(mutable_bloc(bloc), p, c, r).variable(), genre, indice)) continue;
        trouve = true;
        ajoute(sortie, "\tGrafcet:%s\tX=%d\tY=%d\n", page.c_str(), c, r);
      }
  }
  return trouve;
}

// The table ends at the first block of type 0, and page in/out blocks are skipped. The path starts
// at "Main" and gets "->label" for each sub-page block. It goes back to "Main" whenever a block's
// page number is lower than the one before.
bool blocs(const uint8_t* bloc, int genre, int indice, std::string* sortie) {
  bool trouve = false;
  std::string chemin = "Main";
  int16_t page_precedente = 0;
  for (int b = 0; b < nombre_blocs_fonction; ++b) {
    const bloc_fonction& f = bloc_fonction_bloc(mutable_bloc(bloc), b);
    const int16_t type = f.type();
    if (type == 0) break;
    if (type == bloc_fonction::type_page_in || type == bloc_fonction::type_page_out) continue;
    if (f.page() < page_precedente) chemin = "Main";
    page_precedente = f.page();
    const std::string libelle = platform::cp1252_to_utf8(f.libelle());
    if (type == bloc_fonction::type_sous_page) chemin += "->" + libelle;
    for (int k = 0; k < bloc_fonction::nombre_operandes; ++k) {
      if (!designe(f.operande_bloc(k), genre, indice)) continue;
      trouve = true;
      // The cell is a signed byte. Cell 13 prints X = 13/4 - 1 = 2 and Y = 13%4 = 1.
      const int cellule = static_cast<int8_t>(f.cellule());
      ajoute(sortie, "\tFunction:%s\tX=%d\tY=%d\tLabel:%s\n", chemin.c_str(), cellule / 4 - 1, cellule % 4,
             libelle.c_str());
      break;
    }
  }
  return trouve;
}

void ligne_variable(std::string& sortie, int genre, int indice, const std::string& symbole) {
  ajoute(&sortie, "%c%04d:\t%s\n", lettres_genres[genre], indice, platform::cp1252_to_utf8(symbole).c_str());
}

}  // namespace

bool reference_croisee(const uint8_t* bloc, int genre, int indice, std::string* sortie) {
  // |= keeps every section running after a first hit, so sortie gets all references, not only the
  // first.
  bool trouve = objets(bloc, genre, indice, sortie);
  const std::string nom = symbole(bloc, genre, indice);
  for (int p = 0; p < nombre_programmes; ++p) {
    if (ligne_bloc(mutable_bloc(bloc), p, 0).code() == LIGNE_LITTERALE) trouve |= litteral(bloc, p, nom, sortie);
    else trouve |= liste(bloc, p, genre, indice, sortie);
  }
  trouve |= grafcet(bloc, genre, indice, sortie);
  trouve |= blocs(bloc, genre, indice, sortie);
  return trouve;
}

std::string texte_rapport_xref(const uint8_t* bloc, const std::string& nom_projet) {
  std::string r;
  ajoute(&r, "%s %s\n\n", "XREF file of project  : ", nom_projet.c_str());
  // Only the first five kinds are tracked for the unused list. An unnamed variable is marked used
  // so that it never appears there.
  bool utilise[5][variables_par_type] = {};
  for (int genre = 0; genre < nombre_types_var; ++genre) {
    ajoute(&r, "--------------------- %s ----------------------------\n", noms_genres[genre]);
    for (int i = 0; i < variables_par_type; ++i) {
      const std::string nom = symbole(bloc, genre, i);
      if (nom.empty()) {
        if (genre < 5) utilise[genre][i] = true;
        continue;
      }
      std::string references;
      const bool trouve = reference_croisee(bloc, genre, i, &references);
      if (genre < 5) utilise[genre][i] = trouve;
      // Steps and transitions are listed only where they are used.
      if (genre >= 5 && !trouve) continue;
      ligne_variable(r, genre, i, nom);
      r += references;
    }
    r += "\n\n";
  }
  r += "--------------UNUSED I/O/B/W/R VARIABLES LIST--------------\n";
  // Each kind starts at its first non-system index, so system variables are never listed as
  // unused.
  for (int genre = 0; genre < 5; ++genre)
    for (int i = premiers_libres[genre]; i < variables_par_type; ++i)
      if (!utilise[genre][i]) ligne_variable(r, genre, i, symbole(bloc, genre, i));
  return r;
}

std::string ecrit_rapport_xref() {
  // Without an open block or a file name there is nothing to report, and the empty path says so.
  if (!projet().bloc || projet().fichier.empty()) return {};
  // The block table is brought up to date before reading, so references held only by an open
  // function page are included.
  if (auto& f = liaisons_rapport().blocs_a_jour) f();
  const std::string texte = texte_rapport_xref(projet().bloc, projet().nom);
  const std::string chemin = fichier_annexe(".XREF");
  if (platform::write_file_atomic(chemin, reinterpret_cast<const uint8_t*>(texte.data()), texte.size()) !=
      platform::WriteResult::done)
    return {};
  return chemin;
}
