/*
 * Converts records to and from the raw clipboard block, and checks a block before it is pasted.
 * bloc_variables lays the records' bytes end to end. defaut_bloc_variables names the first field
 * the page could not have written. lit_bloc_variables then copies the records out, refusing a size
 * that is not a whole number of records or a symbol without its NUL.
 */
#include "shell/page_var/presse_papier_variables.h"

#include <algorithm>
#include <cstring>

#include "platform/tr_text.h"

std::vector<uint8_t> bloc_variables(std::span<const fiche_variable> fiches) {
  std::vector<uint8_t> bloc(fiches.size() * fiche_variable::taille);
  for (size_t i = 0; i < fiches.size(); ++i)
    std::memcpy(bloc.data() + i * fiche_variable::taille, fiches[i].octets, fiche_variable::taille);
  return bloc;
}

std::optional<std::vector<fiche_variable>> lit_bloc_variables(std::span<const uint8_t> bloc) {
  // An empty block fails the first test, and a block a few bytes past a multiple of
  // fiche_variable::taille fails the second.
  if (bloc.size() < fiche_variable::taille || bloc.size() % fiche_variable::taille != 0) return std::nullopt;
  // Records past variables_par_type are dropped rather than refused, so a block longer than a kind
  // still reads.
  const size_t n = std::min<size_t>(bloc.size() / fiche_variable::taille, variables_par_type);
  std::vector<fiche_variable> fiches(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* o = bloc.data() + i * fiche_variable::taille;
    // One symbol field without a NUL byte makes the whole block fail, not just that record.
    if (!std::memchr(o + fiche_variable::SYMBOLE, 0, fiche_variable::taille_symbole)) return std::nullopt;
    std::memcpy(fiches[i].octets, o, fiche_variable::taille);
  }
  return fiches;
}

namespace {

// Control characters, DEL and '#' are refused; bytes 0x80 and up pass, since symbols are stored as
// Windows-1252.
bool symbole_imprimable(const fiche_variable& f) {
  for (unsigned char c : f.symbole())
    if (c < 0x20 || c == 0x7F || c == '#') return false;
  return true;
}

}  // namespace

const char* defaut_bloc_variables(std::span<const uint8_t> bloc) {
  if (bloc.empty()) return UI_TEXT("messages", " : The clipboard block is empty");
  if (bloc.size() % fiche_variable::taille != 0)
    return UI_TEXT("messages", " : The clipboard block is not a whole number of variables");
  // Only the records lit_bloc_variables would keep are checked, so both stop at the same count.
  const size_t n = std::min<size_t>(bloc.size() / fiche_variable::taille, variables_par_type);
  for (size_t i = 0; i < n; ++i) {
    fiche_variable f;
    std::memcpy(f.octets, bloc.data() + i * fiche_variable::taille, fiche_variable::taille);
    // The NUL test comes before symbole() reads the field.
    if (!std::memchr(f.octets + fiche_variable::SYMBOLE, 0, fiche_variable::taille_symbole))
      return UI_TEXT("messages", " : A symbol of the clipboard block has no end");
    if (!symbole_imprimable(f)) return UI_TEXT("messages", " : A symbol of the clipboard block holds a forbidden character");
    if (f.format() > 3) return UI_TEXT("messages", " : A display format of the clipboard block is not 0 to 3");
    if (f.forcage() > 1) return UI_TEXT("messages", " : A forcing flag of the clipboard block is not 0 or 1");
  }
  return nullptr;
}
