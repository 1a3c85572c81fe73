/*
 * Reads the kernel's IPv4 TCP table and turns each connection line into a row holding the local
 * dotted address, the port and the state in the management numbering. tcp_table reads the whole
 * file in 64 KiB chunks up to a size cap, then hands the text to parse_proc_net_tcp. That function
 * splits the text into lines and takes the first four space-separated words with mots. It checks
 * them with hex and converts the address with pointee. Lines that fail any check, such as the
 * header line, are skipped and not reported.
 */
#include "platform/tcp_table.h"

#include <array>
#include <bit>
#include <charconv>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// The kernel's states 1..11 (established .. closing) in the management numbering.
constexpr std::array<int, 12> etats = {0, 5, 3, 4, 6, 7, 11, 1, 8, 10, 2, 9};
// Reading stops once the text reaches 16 MiB (16 << 20 bytes); the last chunk may carry it up to
// 64 KiB past that.
constexpr size_t taille_max = 16u << 20;

// Accepts one to eight hex digits, which a 32-bit value always holds, and rejects trailing
// characters, so a word such as "0A:" fails.
bool hex(std::string_view s, uint32_t& v) {
  if (s.empty() || s.size() > 8) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Keeps at most the first four words: slot, local address:port, remote address:port and state.
// Runs of spaces are skipped, and tabs count as word characters.
std::vector<std::string_view> mots(std::string_view ligne) {
  std::vector<std::string_view> v;
  size_t i = 0;
  while (i < ligne.size() && v.size() < 4) {
    while (i < ligne.size() && ligne[i] == ' ') ++i;
    size_t j = i;
    while (j < ligne.size() && ligne[j] != ' ') ++j;
    if (j > i) v.push_back(ligne.substr(i, j - i));
    i = j;
  }
  return v;
}

// The address is the network-order word printed as the machine's integer: its
// lowest byte is the first of the dotted address on a little-endian machine.
std::string pointee(uint32_t v) {
  if constexpr (std::endian::native == std::endian::big)
    v = ((v & 0xFFu) << 24) | ((v & 0xFF00u) << 8) | ((v >> 8) & 0xFF00u) | (v >> 24);
  return std::to_string(v & 0xFF) + "." + std::to_string((v >> 8) & 0xFF) + "." + std::to_string((v >> 16) & 0xFF) +
         "." + std::to_string(v >> 24);
}

}  // namespace

std::vector<TcpRow> parse_proc_net_tcp(std::string_view text) {
  std::vector<TcpRow> rows;
  while (!text.empty()) {
    const size_t fin = text.find('\n');
    const std::string_view ligne = text.substr(0, fin);
    text = fin == std::string_view::npos ? std::string_view() : text.substr(fin + 1);
    const std::vector<std::string_view> m = mots(ligne);
    // The header line's first word has no trailing ':', so it is dropped here.
    if (m.size() < 4 || m[0].empty() || m[0].back() != ':') continue;
    // The port follows the ':' in the local word: "0100007F:0016" gives address 0x0100007F and
    // port 0x16 = 22.
    const size_t deux_points = m[1].find(':');
    if (deux_points == std::string_view::npos) continue;
    uint32_t adresse = 0, port = 0, etat = 0;
    // State 0 and states of 12 or more have no entry in etats.
    if (!hex(m[1].substr(0, deux_points), adresse) || !hex(m[1].substr(deux_points + 1), port) || port > 0xFFFF ||
        !hex(m[3], etat) || etat == 0 || etat >= etats.size())
      continue;
    // Kernel state 10 becomes 2 (listen), and kernel state 1 becomes 5 (established).
    rows.push_back({pointee(adresse), static_cast<uint16_t>(port), etats[etat]});
  }
  return rows;
}

std::optional<std::vector<TcpRow>> tcp_table() {
  std::ifstream f("/proc/net/tcp", std::ios::binary);
  // An empty file gives an empty vector, not nullopt.
  if (!f) return std::nullopt;
  std::string texte;
  char tampon[65536];
  while (texte.size() < taille_max && f.read(tampon, sizeof tampon).gcount() > 0)
    texte.append(tampon, static_cast<size_t>(f.gcount()));
  return parse_proc_net_tcp(texte);
}

}  // namespace platform
