#pragma once
// The IPv4 TCP connection table of the machine, as the system lists it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// TCP states with the usual management numbering: 1 closed, 2 listen, 3 SYN
// sent, 4 SYN received, 5 established, 6 FIN wait 1, 7 FIN wait 2, 8 close wait,
// 9 closing, 10 last ACK, 11 time wait, 12 delete TCB.
struct TcpRow {
  std::string local_address;  // dotted decimal, "0.0.0.0" for any
  uint16_t local_port = 0;
  int state = 0;
  bool operator==(const TcpRow&) const = default;
};

// The rows of the table; nullopt when the system offers none.
std::optional<std::vector<TcpRow>> tcp_table();
// The rows of a /proc/net/tcp text; lines that do not parse are skipped.
std::vector<TcpRow> parse_proc_net_tcp(std::string_view text);

}  // namespace platform
