/*
 * Checks the choice of the machine's local IPv4 address and the test for dotted-decimal text.
 */
#include <gtest/gtest.h>

#include "platform/local_address.h"

namespace {

TEST(LocalAddress, FirstUpInterfaceThatIsNotLoopback) {
  using platform::Ipv4Interface;
  struct cas {
    std::vector<Ipv4Interface> interfaces;
    std::string attendue;
  } cases[] = {
      {{}, "127.0.0.1"},
      {{{"lo", "127.0.0.1", true, true}}, "127.0.0.1"},
      {{{"lo", "127.0.0.1", true, true}, {"eth0", "10.0.0.5", false, false}, {"eth1", "192.168.1.7", true, false},
        {"wlan0", "172.16.0.2", true, false}},
       "192.168.1.7"},
  };
  for (const cas& c : cases) EXPECT_EQ(platform::choose_local_ipv4(c.interfaces), c.attendue);
}

TEST(LocalAddress, TheMachineGivesADottedAddress) {
  EXPECT_TRUE(platform::is_dotted_ipv4(platform::local_ipv4_address()));
}

TEST(LocalAddress, DottedDecimalTest) {
  // Up to three digits per part are accepted, zeros included. Four digits, a trailing space, empty
  // parts and values over 255 are refused.
  for (const char* bon : {"127.0.0.1", "0.0.0.0", "255.255.255.255", "192.168.001.010"})
    EXPECT_TRUE(platform::is_dotted_ipv4(bon)) << bon;
  for (const char* mauvais : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "a.b.c.d", "1.2.3.4 ", "1.2.3.", "0001.2.3.4"})
    EXPECT_FALSE(platform::is_dotted_ipv4(mauvais)) << mauvais;
}

}  // namespace
