// libFuzzer target of the CF_GRAFCET clipboard block: any bytes are either
// refused whole or pasted onto a page of the default plant's chart, at a cell
// and with a numbers offset the input picks. A refused paste changes nothing; a
// paste leaves every step of the block numbered 0..31, one number to one step.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "editors/grafcet/bloc_grafcet.h"
#include "enregistrements/bloc_projet.h"
#include "runtime/fonctions/table_fonctions.h"
#include "runtime/grafcet/grille_grafcet.h"
#include "shell/dictionnaire/dictionnaire.h"
#include "synoptic/projet_defaut/projet_defaut.h"

namespace {

struct graines {
  std::unique_ptr<uint8_t[]> usine{alloue_bloc_projet()};
  std::unique_ptr<uint8_t[]> bloc{alloue_bloc_projet()};
  bloc_grafcet copie;  // the plant's chart, copied whole
  graines() {
    table_fonctions_init();
    dictionnaire dico;
    std::memset(usine.get(), 0, taille_bloc_projet);
    if (!remplit_projet_defaut(usine.get(), dico)) std::abort();
    copie_cases(usine.get(), 0, {0, colonnes_grafcet - 1, 0, rangees_grafcet - 1}, copie);
  }
};

graines& depart() {
  static graines* g = new graines;
  return *g;
}

int32_t entier(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  graines& g = depart();
  // Header: the page (byte 0: bits 0-2, the raw block with bit 7), column and
  // row, the numbers offset (4 bytes); then the block, or patches of the
  // plant's chart (a 13-bit offset and a byte).
  if (size < 11) return 0;
  const uint8_t choix = data[0];
  const int page = choix & 7;
  const int32_t colonne = static_cast<int8_t>(data[1]), rangee = static_cast<int8_t>(data[2]);
  const int32_t decalage = entier(data + 3);
  std::vector<uint8_t> octets;
  if (choix & 0x80) {
    octets.assign(data + 7, data + size);
  } else {
    octets.assign(g.copie.octets, g.copie.octets + sizeof g.copie.octets);
    for (const uint8_t* p = data + 7; p + 3 <= data + size; p += 3)
      octets[((size_t{p[0]} << 8 | p[1]) & 0x1FFF) % octets.size()] = p[2];
  }

  if (verifie_bloc(octets) != defaut_bloc_grafcet::aucun) return 0;
  bloc_grafcet tampon;
  std::memcpy(tampon.octets, octets.data(), sizeof tampon.octets);
  const selection_cases bornes = bornes_bloc(tampon);
  if (bornes.vide()) return 0;
  std::memcpy(g.bloc.get(), g.usine.get(), taille_bloc_projet);
  // The destination page emptied where the block goes half the time, so pastes land.
  if (choix & 0x40)
    for (int x = 0; x < colonnes_grafcet; ++x)
      for (int y = 0; y < rangees_grafcet; ++y) std::memset(&case_bloc(g.bloc.get(), page, x, y), 0, taille_case_grafcet);
  if (!zone_libre(g.bloc.get(), page, bornes, colonne, rangee)) return 0;
  etapes_utilisees etapes;
  etapes.reconstruit(g.bloc.get());
  const etapes_utilisees avant = etapes;
  std::vector<uint8_t> copie_bloc(g.bloc.get(), g.bloc.get() + taille_bloc_projet);
  if (colle_cases(g.bloc.get(), page, tampon, bornes, colonne, rangee, decalage, etapes) != issue_collage::colle) {
    if (std::memcmp(copie_bloc.data(), g.bloc.get(), taille_bloc_projet) != 0) std::abort();
    if (std::memcmp(avant.drapeaux, etapes.drapeaux, sizeof etapes.drapeaux) != 0) std::abort();
    return 0;
  }
  // Every pasted step bears a number 0..31 the flags know, and no number twice on the page.
  bool vu[nombre_etapes_grafcet] = {};
  for (int x = 0; x < bornes.largeur(); ++x)
    for (int y = 0; y < bornes.hauteur(); ++y) {
      const case_grafcet& c = case_bloc(g.bloc.get(), page, colonne + x, rangee + y);
      if (!est_etape(c)) continue;
      const int32_t n = c.variable().valeur();
      if (!numero_etape_valide(n) || !etapes.utilisee(n) || vu[n]) std::abort();
      vu[n] = true;
    }
  return 0;
}
