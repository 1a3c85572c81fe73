/*
 * Renumbers references when a range of variables moves. A deplacement value holds the range and
 * its target, and each pass over the project block rewrites every operand whose kind and index
 * fall in the source range. The passes cover the monitored list, synoptic objects,
 * instruction-list programs, GRAFCET cells, function blocks and the exchange settings. The
 * scenario file beside the project is patched last, on disk. Each reference is visited once per
 * pass, so overlapping ranges of one kind never move a reference twice.
 */
#include "shell/variables/deplace_references.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "enregistrements/bloc_fonction.h"
#include "enregistrements/case_grafcet.h"
#include "enregistrements/ligne_programme.h"
#include "platform/bytes.h"
#include "shell/projet/projet_ouvert.h"
#include "enregistrements/bloc_projet.h"
#include "enregistrements/liste_surveillance.h"
#include "enregistrements/objet_graphique.h"

namespace {

// The two variable references of the exchange settings: int16 kind, int16 index.
constexpr size_t references_echanges[2] = {offset_config_echanges + 50, offset_config_echanges + 54};

// A scenario record: uint32 time, uint8 class (the variable kind), int16 index,
// int32 value, uint8 forced flag.
constexpr size_t taille_enreg_scenario = 12;
constexpr size_t classe_scenario = 4, indice_scenario = 5;

// Example: nombre 3, source kind 2 from 5, target kind 3 from 10. B5..B7 become W10..W12, delta()
// is 5 and B6 becomes W11; B8 is outside the range and stays.
struct deplacement {
  uint8_t* bloc;
  int nombre, type_source, premier_source, type_cible, premier_cible;

  int delta() const { return premier_cible - premier_source; }
  bool concerne(int type, int32_t indice) const {
    return type == type_source && indice >= premier_source && indice < premier_source + nombre;
  }
  // Both kind and index change, so a move across kinds lands on the target kind.
  void applique(operande& op) const {
    if (concerne(op.type(), op.valeur())) {
      op.type(static_cast<uint8_t>(type_cible));
      op.valeur(op.valeur() + delta());
    }
  }
};

void deplace_surveillance(const deplacement& d) {
  liste_surveillance& l = surveillance(d.bloc);
  // A stored count above the list's capacity is cut down to that capacity.
  int nombre = std::min<int>(l.nombre(), liste_surveillance::entrees);
  for (int i = 0; i < nombre; ++i) {
    if (d.concerne(l.type(i), l.index(i))) {
      l.type(i, static_cast<uint8_t>(d.type_cible));
      l.index(i, static_cast<int16_t>(l.index(i) + d.delta()));
    }
  }
}

void deplace_objets(const deplacement& d) {
  for (int p = 0; p < nombre_pages_synoptique; ++p)
    for (int i = 0; i < objets_par_page; ++i) {
      objet_graphique& o = objet_bloc(d.bloc, p, i);
      // Every slot of every page is visited; unlike the search, this pass does not stop at an
      // empty object.
      if (o.type_objet() < objet_graphique::type_cadre_groupe) continue;
      for (int k = 0; k < objet_graphique::nombre_variables; ++k) d.applique(o.variable(k));
    }
}

void deplace_programmes(const deplacement& d) {
  for (int p = 0; p < nombre_programmes; ++p) {
    // Literal programs name variables by symbol and are left as they are. In list programs,
    // comment lines have their operands rewritten too, up to LIGNE_FIN.
    if (ligne_bloc(d.bloc, p, 0).code() == LIGNE_LITTERALE) continue;
    for (int j = 0; j < lignes_par_programme; ++j) {
      ligne_programme& l = ligne_bloc(d.bloc, p, j);
      if (l.code() == LIGNE_FIN) break;
      for (int k = 0; k < ligne_programme::nombre_operandes; ++k) d.applique(l.operande_ligne(k));
    }
  }
}

void deplace_grafcet(const deplacement& d) {
  for (int p = 0; p < nombre_pages_grafcet; ++p)
    for (int c = 0; c < colonnes_grafcet; ++c)
      for (int r = 0; r < rangees_grafcet; ++r) {
        case_grafcet& cg = case_bloc(d.bloc, p, c, r);
        // Only cells whose nature is above CASE_LIEE have their variable rewritten.
        if (cg.nature() > CASE_LIEE) d.applique(cg.variable());
      }
}

void deplace_blocs(const deplacement& d) {
  for (int i = 0; i < nombre_blocs_fonction; ++i) {
    bloc_fonction& b = bloc_fonction_bloc(d.bloc, i);
    // Blocks of type below 100 have no operands rewritten.
    if (b.type() < 100) continue;
    for (int k = 0; k < bloc_fonction::nombre_operandes; ++k) d.applique(b.operande_bloc(k));
    // The PID blocks name their P, I and D reals by number plus one.
    if (d.type_source == 4 && (b.type() == 307 || b.type() == 308)) {
      for (int e = 0; e < 3; ++e) {
        float r = b.port(4, e);
        // A port value n from 1 to 32 that is a whole number names real n - 1. Moving reals 4..7
        // to 10..13 (delta 6) turns 6.0, which names real 5, into 12.0, which names real 11.
        // Fractions and values outside 1..32 are not touched.
        if (r >= 1.0f && r <= 32.0f && r == std::floor(r) && d.concerne(4, static_cast<int32_t>(r) - 1))
          b.port(4, e, r + static_cast<float>(d.delta()));
      }
    }
  }
}

void deplace_echanges(const deplacement& d) {
  for (size_t offset : references_echanges) {
    uint8_t* reference = d.bloc + offset;
    int16_t type = platform::get_i16(reference);
    int16_t indice = platform::get_i16(reference + 2);
    if (d.concerne(type, indice)) {
      // The kind follows too: a move to another kind would otherwise leave the
      // setting on an unrelated variable.
      platform::put_i16(reference, static_cast<int16_t>(d.type_cible));
      platform::put_i16(reference + 2, static_cast<int16_t>(indice + d.delta()));
    }
  }
}

std::filesystem::path chemin_scenario() {
  // The last four characters of the file name give way to ".SVA", so "PUMP.SIM" gives "PUMP.SVA".
  // A name of four characters or fewer keeps all of them.
  std::string base = projet().fichier.size() > 4 ? projet().fichier.substr(0, projet().fichier.size() - 4) : projet().fichier;
  return std::filesystem::path(projet().dossier) / (base + ".SVA");
}

// Patched in memory and written beside then renamed over, so the file is never
// left half patched.
void deplace_scenario(const deplacement& d) {
  // Without a project file name there is no scenario path, and an absent file means no scenario to
  // patch.
  if (projet().fichier.empty()) return;
  const std::filesystem::path chemin = chemin_scenario();
  std::vector<uint8_t> octets;
  {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return;
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  bool change = false;
  // The file is read as whole 12-byte records; trailing bytes that do not fill a record are kept
  // as they were.
  for (size_t debut = 0; debut + taille_enreg_scenario <= octets.size(); debut += taille_enreg_scenario) {
    uint8_t* e = octets.data() + debut;
    int16_t indice = platform::get_i16(e + indice_scenario);
    if (d.concerne(e[classe_scenario], indice)) {
      e[classe_scenario] = static_cast<uint8_t>(d.type_cible);
      platform::put_i16(e + indice_scenario, static_cast<int16_t>(indice + d.delta()));
      change = true;
    }
  }
  // An unchanged scenario is not rewritten.
  if (!change) return;
  std::filesystem::path provisoire = chemin;
  provisoire += ".new";
  {
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    f.flush();
    // If the write fails, the partial ".new" file is removed and the scenario is left as it was.
    if (!f) {
      f.close();
      std::error_code ignore;
      std::filesystem::remove(provisoire, ignore);
      return;
    }
  }
  std::error_code erreur;
  std::filesystem::rename(provisoire, chemin, erreur);
  // If the rename fails, the copy is removed and the original file stays intact.
  if (erreur) std::filesystem::remove(provisoire, erreur);
}

}  // namespace

// Works on the open project's block.
void deplace_references(int nombre, int type_source, int premier_source, int type_cible, int premier_cible) {
  deplace_references(projet().bloc, nombre, type_source, premier_source, type_cible, premier_cible);
}

void deplace_references(uint8_t* bloc, int nombre, int type_source, int premier_source, int type_cible,
                        int premier_cible) {
  // A kind outside 0..6 or a negative first index changes nothing. The count then shrinks until
  // both ranges end by index 31, so 5 from 30 becomes 2 (30 and 31).
  if (type_source < 0 || type_source > 6 || type_cible < 0 || type_cible > 6 || premier_source < 0 ||
      premier_cible < 0)
    return;
  while (nombre > 0 && (premier_source + nombre > 32 || premier_cible + nombre > 32)) --nombre;
  if (nombre <= 0) return;
  const deplacement d{bloc, nombre, type_source, premier_source, type_cible, premier_cible};
  deplace_surveillance(d);
  deplace_objets(d);
  deplace_programmes(d);
  deplace_grafcet(d);
  deplace_blocs(d);
  deplace_echanges(d);
  // Every move, not only the larger ones: a scenario left on the old numbers
  // would replay its actions on other variables.
  deplace_scenario(d);
}
