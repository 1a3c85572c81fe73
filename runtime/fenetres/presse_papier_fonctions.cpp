/*
 * Thin wrappers that serialise function blocks and put them on, or read them from, the program's
 * private clipboard format named nom_format_fonctions.
 */
#include "runtime/fenetres/presse_papier_fonctions.h"

#include "platform/qt/clipboard.h"

// The records are turned into one byte block by octets_blocs and placed on the clipboard by the
// same path as raw bytes.
void pose_blocs_presse_papier(std::span<const bloc_fonction> blocs) { pose_octets_fonctions(octets_blocs(blocs)); }

void pose_octets_fonctions(std::span<const uint8_t> octets) { platform::set_private_clipboard(nom_format_fonctions, octets); }

std::optional<std::vector<uint8_t>> octets_presse_papier_fonctions() {
  return platform::private_clipboard(nom_format_fonctions);
}
