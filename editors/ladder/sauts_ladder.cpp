#include "editors/ladder/sauts_ladder.h"

#include "platform/bytes.h"
#include "platform/text_codec.h"

namespace {

bool code_connu(uint8_t code) {
  switch (code) {
    case LIGNE_LITTERALE: case LIGNE_COMPTEUR: case LIGNE_TEMPO: case LIGNE_EQUATION: case LIGNE_CALCUL:
    case LIGNE_COMMENTAIRE: case LIGNE_FIN: return true;
    default: return false;
  }
}

std::string nom_programme(const uint8_t* bloc, int slot) {
  return platform::get_text(adresse_nom_programme(const_cast<uint8_t*>(bloc), slot), taille_nom_page);
}

// Labels in upper case; the END line named after its program; a line of an
// unknown code (a free line among others) becomes an END line.
void range_liste(uint8_t* bloc, int slot) {
  for (int j = 0; j < lignes_par_programme; ++j) {
    ligne_programme& l = ligne_bloc(bloc, slot, j);
    l.label(platform::cp1252_upper(l.label()));
    if (l.code() == LIGNE_FIN) {
      l.operande_ligne(9).type(K_VIDE);
      l.label("END");
      l.commentaire(nom_programme(bloc, slot));
      return;
    }
    if (!code_connu(l.code())) {
      l.code(LIGNE_FIN);
      l.operande_ligne(9).type(K_VIDE);
      l.label("END");
      l.commentaire("LADDER");
      return;
    }
  }
}

}  // namespace

std::optional<saut_introuvable> resout_sauts(uint8_t* bloc) {
  for (int slot = 0; slot < nombre_programmes; ++slot) {
    // A literal program (an empty one too) keeps its header.
    if (page_litterale_marquee(bloc, slot)) continue;
    range_liste(bloc, slot);
    if (auto s = resout_sauts_page(bloc, slot)) return s;
  }
  return std::nullopt;
}

std::string texte_saut_introuvable(const uint8_t* bloc, const saut_introuvable& saut) {
  return " Program " + nom_programme(bloc, saut.programme) + "\n Instruction=" + std::to_string(saut.ligne) +
         "\n JUMP#" + saut.label;
}
