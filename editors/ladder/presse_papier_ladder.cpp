/*
 * Converts between program lines and the flat byte block of the private ladder clipboard format.
 * bloc_cf_ladder copies each line's raw record end to end. lignes_cf_ladder cuts a block back into
 * records and checks each one, so one bad record refuses the whole block.
 */
#include "editors/ladder/presse_papier_ladder.h"

#include <cstring>

namespace {

bool code_instruction(uint8_t code) {
  return code == LIGNE_COMPTEUR || code == LIGNE_TEMPO || code == LIGNE_EQUATION || code == LIGNE_CALCUL ||
         code == LIGNE_COMMENTAIRE;
}

// The kinds the codec writes: variables, constants, calls, jump, keywords, and
// 128 and above for an unused operand.
bool operande_valide(const operande& o) {
  const int t = o.type();
  // Kinds 0 to 6 accept only values 0 to 31; any higher bit set refuses the operand.
  if (t <= 6) return (o.valeur() & ~31) == 0;
  return (t >= K_CONST_BIN && t <= K_CONST_REEL) || (t >= 21 && t <= 28) || t == K_SAUT || (t >= 39 && t <= 45) ||
         t >= K_MOT_CLE_PREMIER;
}

// A text field counts as ended only when a zero byte lies within its fixed size.
bool texte_termine(const uint8_t* p, size_t taille) { return std::memchr(p, 0, taille) != nullptr; }

}  // namespace

std::vector<uint8_t> bloc_cf_ladder(std::span<const ligne_programme> lignes, bool fermeture) {
  std::vector<uint8_t> bloc;
  bloc.reserve((lignes.size() + 1) * ligne_programme::taille);
  for (const ligne_programme& l : lignes) bloc.insert(bloc.end(), l.octets, l.octets + ligne_programme::taille);
  // The closing record is made entirely of zero bytes.
  if (fermeture) bloc.resize(bloc.size() + ligne_programme::taille, 0);
  return bloc;
}

std::optional<std::vector<ligne_programme>> lignes_cf_ladder(std::span<const uint8_t> bloc) {
  if (bloc.empty() || bloc.size() % ligne_programme::taille != 0) return std::nullopt;
  const size_t nombre = bloc.size() / ligne_programme::taille;
  // A block with more records than a program has lines is refused, even when a closing line would
  // stop the read earlier.
  if (nombre > static_cast<size_t>(lignes_par_programme)) return std::nullopt;
  std::vector<ligne_programme> lignes;
  for (size_t k = 0; k < nombre; ++k) {
    ligne_programme l;
    std::memcpy(l.octets, bloc.data() + k * ligne_programme::taille, ligne_programme::taille);
    // The first free line ends the read, and the records after it are not checked.
    if (l.code() == LIGNE_LIBRE) break;
    if (!code_instruction(l.code())) return std::nullopt;
    if (!texte_termine(l.octets + ligne_programme::COMMENTAIRE, ligne_programme::taille_commentaire) ||
        !texte_termine(l.octets + ligne_programme::LABEL, ligne_programme::taille_label))
      return std::nullopt;
    for (int i = 0; i < ligne_programme::nombre_operandes; ++i)
      if (!operande_valide(l.operande_ligne(i))) return std::nullopt;
    lignes.push_back(l);
  }
  return lignes;
}
