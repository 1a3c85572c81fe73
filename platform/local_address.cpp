/*
 * Lists the machine's IPv4 interfaces with getifaddrs, picks the first usable address, and checks
 * strict dotted-quad text. local_ipv4_address chains the first two. choose_local_ipv4 takes its
 * list as an argument.
 */
#include "platform/local_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform {

std::vector<Ipv4Interface> ipv4_interfaces() {
  std::vector<Ipv4Interface> list;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return list;
  for (const ifaddrs* i = first; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
    list.push_back({i->ifa_name ? i->ifa_name : "", text, (i->ifa_flags & IFF_UP) != 0,
                    (i->ifa_flags & IFF_LOOPBACK) != 0});
  }
  freeifaddrs(first);
  return list;
}

std::string choose_local_ipv4(const std::vector<Ipv4Interface>& interfaces) {
  for (const Ipv4Interface& i : interfaces)
    if (i.up && !i.loopback && !i.address.empty()) return i.address;
  return "127.0.0.1";
}

std::string local_ipv4_address() { return choose_local_ipv4(ipv4_interfaces()); }

bool is_dotted_ipv4(std::string_view text) {
  int parts = 0;
  size_t i = 0;
  while (true) {
    size_t digits = 0;
    int value = 0;
    // The digits < 4 limit stops at a fourth digit, so "1234" ends with digits 4 and is refused
    // below, and value stays small.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
      value = value * 10 + (text[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255) return false;
    ++parts;
    // Returns only when the text ends right after a number: "1.2.3" ends with parts 3 and is
    // refused, and "1.2.3.4." fails next because parts is already 4.
    if (i == text.size()) return parts == 4;
    if (text[i] != '.' || parts == 4) return false;
    ++i;
  }
}

}  // namespace platform
