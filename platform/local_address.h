#pragma once
// The machine's own IPv4 address, as the exchange settings show it.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Ipv4Interface {
  std::string name;
  std::string address;  // dotted decimal
  bool up = false;
  bool loopback = false;
};

// The IPv4 addresses of the machine's interfaces, in the system's order.
std::vector<Ipv4Interface> ipv4_interfaces();
// The address of the first interface that is up and not a loopback;
// "127.0.0.1" when there is none.
std::string choose_local_ipv4(const std::vector<Ipv4Interface>& interfaces);
std::string local_ipv4_address();
// True for four decimal numbers 0..255 separated by dots.
bool is_dotted_ipv4(std::string_view text);

}  // namespace platform
