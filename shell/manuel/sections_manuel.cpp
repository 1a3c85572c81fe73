/*
 * Finds the page where a help number's section begins by scanning the manual's bytes for the
 * "<nexo:sections>" table and reading its "N=P" pairs. The file variant reads at most 16 MiB of
 * the file and hands those bytes to the same parser. Every failure falls back to page 1.
 */
#include "shell/manuel/sections_manuel.h"

#include <charconv>
#include <fstream>

int page_section_manuel(std::string_view octets_pdf, int aide) {
  constexpr std::string_view debut = "<nexo:sections>", fin = "</nexo:sections>";
  const size_t d = octets_pdf.find(debut);
  if (d == std::string_view::npos) return 1;
  // The closing tag is searched from the opening tag's position, so a closing tag that comes
  // earlier in the PDF is not taken.
  const size_t f = octets_pdf.find(fin, d);
  if (f == std::string_view::npos) return 1;
  std::string_view table = octets_pdf.substr(d + debut.size(), f - d - debut.size());
  // Pairs "N=P" separated by blanks; a damaged pair is skipped.
  while (!table.empty()) {
    const size_t blanc = table.find(' ');
    const std::string_view paire = table.substr(0, blanc);
    // The last pair has no blank after it, so the table empties and the loop ends. Two blanks in a
    // row give an empty pair, which the '=' check skips.
    table = blanc == std::string_view::npos ? std::string_view{} : table.substr(blanc + 1);
    const size_t egal = paire.find('=');
    if (egal == std::string_view::npos) continue;
    int numero = 0, page = 0;
    const auto [fin_n, err_n] = std::from_chars(paire.data(), paire.data() + egal, numero);
    const auto [fin_p, err_p] = std::from_chars(paire.data() + egal + 1, paire.data() + paire.size(), page);
    // Each number must fill its whole side of the '=': "6=3x" or "=3" is skipped.
    if (err_n != std::errc{} || err_p != std::errc{} || fin_n != paire.data() + egal ||
        fin_p != paire.data() + paire.size())
      continue;
    // The first pair with that help number wins. With "1=1 6=3" and aide 6 the result is 3; a page
    // outside 1..100000 gives 1.
    if (numero == aide) return page >= 1 && page <= 100000 ? page : 1;
  }
  return 1;
}

int page_section_fichier(const std::string& chemin_pdf, int aide) {
  // The manual is a few hundred kilobytes; a file far larger is not read whole.
  constexpr std::streamsize lecture_max = 16 << 20;
  std::ifstream f(chemin_pdf, std::ios::binary);
  if (!f) return 1;
  std::string octets(static_cast<size_t>(lecture_max), '\0');
  f.read(octets.data(), lecture_max);
  // A shorter file leaves gcount below the buffer size, and the string is cut to what was read. A
  // table lying beyond 16 MiB is not found.
  octets.resize(static_cast<size_t>(f.gcount()));
  return page_section_manuel(octets, aide);
}
